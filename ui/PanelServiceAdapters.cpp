#include "ui/PanelServiceAdapters.h"

#include "ui/B_SoundManager.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include "data/ServerData.h"
#include "engine/core/Service.h"
#include "net/Server.h"

void PanelServiceAdapters::Awake() {
    engine::Service<IPanelPopups>::Register(this);
    engine::Service<IPanelSound>::Register(this);
    engine::Service<IPanelTutorial>::Register(this);
    engine::Service<IPanelClock>::Register(this);
    engine::Service<IPanelNotices>::Register(this);
}

void PanelServiceAdapters::OnDestroy() {
    engine::Service<IPanelPopups>::Unregister(this);
    engine::Service<IPanelSound>::Unregister(this);
    engine::Service<IPanelTutorial>::Unregister(this);
    engine::Service<IPanelClock>::Unregister(this);
    engine::Service<IPanelNotices>::Unregister(this);
}

void PanelServiceAdapters::OpenHelp(const std::string& page, bool isClick, bool isForce) {
    if (PopupManager* popups = PopupManager::Instance) popups->OpenHelp(page, isClick, isForce);
}

void PanelServiceAdapters::PlaySE(const std::string& clip, const std::string& mixerGroup, float delay) {
    if (B_SoundManager* sound = B_SoundManager::Instance) {
        sound->PlaySE(B_SoundManager::SFX_Type::Effect, clip, mixerGroup, delay);
    }
}

void PanelServiceAdapters::PlayBGM(const std::string& name, float startTime) {
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->PlayBGM(name, startTime);
}

bool PanelServiceAdapters::IsGoToIng() const {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return guides && guides->IsGoToIng();
}

bool PanelServiceAdapters::IsTriggerIng() const {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return guides && guides->IsTriggerIng();
}

void PanelServiceAdapters::RefrashTime(bool showLoading) {
    if (ServerData* store = ServerData::Instance) store->RefrashTime(showLoading);
}

void PanelServiceAdapters::RequestNoticeList(std::function<void(engine::Ref<NoticeList_Rp>)> done) {
    Server* server = Server::Instance;
    if (!server) return;
    server->RequestNoticeList(
        [done = std::move(done)](const NoticeList_Rp& rp) { done(engine::MakeRef<NoticeList_Rp>(rp)); });
}
