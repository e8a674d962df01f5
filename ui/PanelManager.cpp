/*
 * Keeps one slot per panel and switches the screen between them. An opener goes through OpenPanel,
 * which dismisses the current panel and records the new one in Cur_Panel, or through OpenOverlay,
 * which leaves the current one in place. It then hands its data over through the feed interface
 * found by FeedOf, and some openers also ask for a help page. SetPanel must have filled a slot
 * before its panel can open, and that includes Main, which Start opens.
 */
#include "ui/PanelManager.h"

#include "net/Server.h"

#include "ui/BasePanel.h"
#include "ui/PanelServices.h"

#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/ui/EventSystem.h"

void PanelManager::Awake() {
    Instance = this;
    engine::Application::SetTargetFrameRate(40);
    engine::Application::SetKeepScreenOn(true);
    if (engine::EventSystem* events = eventSystem.Get()) {
        // The threshold is kept as a length and turned into pixels through the screen's dpi, so a
        // drag needs similar finger travel on dense and coarse screens. The cast drops the
        // fraction.
        events->SetPixelDragThreshold(static_cast<int>(dragThresholdCM * engine::Application::dpi() / inchToCm));
    }
}

void PanelManager::Start() { OpenMain(2); }

void PanelManager::OnDestroy() {
    // Cleared only if it still points here, so an old manager destroyed after a newer one's Awake
    // leaves the newer in place.
    if (Instance == this) Instance = nullptr;
}

void PanelManager::SetPanel(Define::Panel panel, BasePanel* object) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= kPanelCount) return;
    Panels[static_cast<size_t>(i)] = object;
}

// Gives null for an index out of range, logged as an error each time, and for an empty slot,
// logged as a warning once per panel through reportedMissing_.
BasePanel* PanelManager::Existing(Define::Panel panel) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= kPanelCount) {
        engine::Log::Error("PanelManager: no panel {}", i);
        return nullptr;
    }
    BasePanel* p = Panels[static_cast<size_t>(i)].Get();
    if (!p && !reportedMissing_.test(static_cast<size_t>(i))) {
        reportedMissing_.set(static_cast<size_t>(i));
        engine::Log::Warning("PanelManager: panel {} has no screen yet", i);
    }
    return p;
}

// The next panel is looked up first, so a missing screen returns false and leaves the current one
// open. Opening the current panel again dismisses and reopens it.
bool PanelManager::OpenPanel(Define::Panel panel) {
    BasePanel* next = Existing(panel);
    if (!next) return false;
    if (Cur_Panel != -1) {
        BasePanel* cur = GetPanel();
        // Cleared before Dismiss, so code run by the closing panel finds no current panel instead
        // of the one on its way out.
        Cur_Panel = -1;
        if (cur) cur->Dismiss();
    }
    Cur_Panel = static_cast<int>(panel);
    next->Open();
    return true;
}

// Dismisses nothing and leaves Cur_Panel alone, so the panel beneath remains the current one.
bool PanelManager::OpenOverlay(Define::Panel panel) {
    BasePanel* overlay = Existing(panel);
    if (!overlay) return false;
    overlay->Open();
    return true;
}

BasePanel* PanelManager::GetPanel() const { return GetPanel(Cur_Panel); }

BasePanel* PanelManager::GetPanel(int idx) const {
    if (idx < 0 || idx >= kPanelCount) return nullptr;
    return Panels[static_cast<size_t>(idx)].Get();
}

engine::GameObject* PanelManager::EventSystem() const {
    engine::EventSystem* events = eventSystem.Get();
    return events ? events->gameObject() : nullptr;
}

// Null, with a warning, when the slot is empty or the panel's class does not implement Feed. The
// openers then skip the feeding, but the panel stays open.
template <typename Feed>
Feed* PanelManager::FeedOf(Define::Panel panel) {
    auto* feed = dynamic_cast<Feed*>(GetPanel(static_cast<int>(panel)));
    if (!feed) engine::Log::Warning("PanelManager: panel {} takes no feed", static_cast<int>(panel));
    return feed;
}

void PanelManager::Help(const char* page) {
    if (IPanelPopups* popups = engine::Service<IPanelPopups>::Get()) popups->OpenHelp(page, false, false);
}

void PanelManager::OpenMain(int bgm) {
    if (!OpenPanel(Define::Panel::Main)) return;
    if (bgm != 0) {
        // A bgm of 2 plays "M02"; 0 leaves the music as it is.
        if (IPanelSound* sound = engine::Service<IPanelSound>::Get()) sound->PlayBGM("M0" + std::to_string(bgm), 0);
    }
}

void PanelManager::OpenStart() { OpenPanel(Define::Panel::Start); }
void PanelManager::OpenCharacterList() { OpenPanel(Define::Panel::CharacterList); }

void PanelManager::OpenArmory(ARMORY_STATE state, const engine::Ref<UserCharInven_Info>& charInven) {
    if (!OpenPanel(Define::Panel::Armory)) return;
    auto* feed = FeedOf<IArmoryFeed>(Define::Panel::Armory);
    if (!feed) return;
    // A given commander takes precedence: the screen goes to Equip and the state argument is
    // ignored. Otherwise the list is reset and filled first, and a state other than Main is
    // applied on top.
    if (charInven) {
        feed->SetState(ARMORY_STATE::Equip, charInven);
        return;
    }
    feed->ResetList();
    feed->SetInfo();
    if (state != ARMORY_STATE::Main) feed->SetArmoryState(state);
}

void PanelManager::OpenCharComposeResult() { OpenPanel(Define::Panel::CharComposeResult); }

void PanelManager::OpenHarvest(const engine::Ref<Country_Info>& countryInfo, int index) {
    // Tested ahead of OpenPanel so that RefrashTime does not run for a screen that cannot open.
    if (!Existing(Define::Panel::Harvest)) return;
    if (ServerData* store = ServerData::Instance) store->RefrashTime(true);
    if (!OpenPanel(Define::Panel::Harvest)) return;
    if (auto* feed = FeedOf<IHarvestFeed>(Define::Panel::Harvest)) {
        // The feed gets the stored row with the caller's id, not the caller's own object; when no
        // row matches it gets null.
        engine::Ref<Country_Info> row;
        if (ServerData* store = ServerData::Instance; store && store->List_Country && countryInfo) {
            for (const auto& c : store->List_Country) {
                if (c && c->id == countryInfo->id) {
                    row = c;
                    break;
                }
            }
        }
        feed->SetCountryInfo(row);
        if (index != -1) feed->SetSelectIndex(index);
    }
    Help("pt0009");
}

void PanelManager::OpenStage(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo) {
    if (!OpenPanel(Define::Panel::Stage)) return;
    if (auto* feed = FeedOf<IStageFeed>(Define::Panel::Stage)) feed->SetInfo(countryID, stageInfo);
    const int map = Define::StageRules::MapNumber(countryID);
    if (map < 0) {
        engine::Log::Warning("PanelManager: country id {} has no map number", countryID);
        return;
    }
    // Map 99 asks for no help page and map 100 does. The panel is already open and fed by now, so
    // an id without a map number loses only the help.
    if (map > 99) Help("pt0012");
}

void PanelManager::OpenUnionBattle() { OpenPanel(Define::Panel::UnionBattle); }

void PanelManager::OpenNews(const engine::Ref<NoticeList_Rp>& data) {
    if (!OpenPanel(Define::Panel::News)) return;
    if (auto* feed = FeedOf<INewsFeed>(Define::Panel::News)) feed->SetInfo(data);
}

void PanelManager::OpenCraft() {
    if (OpenPanel(Define::Panel::Craft)) Help("pt0007");
}

void PanelManager::OpenArmoryBook() { OpenPanel(Define::Panel::ArmoryBook); }
void PanelManager::OpenCharacterBook() { OpenPanel(Define::Panel::CharacterBook); }

void PanelManager::OpenArmoryEnhance(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    if (!OpenPanel(Define::Panel::ArmoryEnhance)) return;
    if (auto* feed = FeedOf<IArmoryEnhanceFeed>(Define::Panel::ArmoryEnhance)) feed->SetInfo(armoryInven);
}

void PanelManager::OpenStorage() { OpenPanel(Define::Panel::Strorage); }
void PanelManager::OpenMission() { OpenPanel(Define::Panel::Mission); }
void PanelManager::OpenAchievements() { OpenPanel(Define::Panel::Achievements); }
void PanelManager::OpenFormation() { OpenPanel(Define::Panel::Formation); }

void PanelManager::OpenSpecialShop() {
    if (OpenPanel(Define::Panel::SpecialShop)) Help("pt0010");
}

void PanelManager::OpenDispatch(const engine::Ref<Building_Info>& info, int index) {
    if (!OpenPanel(Define::Panel::Dispatch)) return;
    if (auto* feed = FeedOf<IDispatchFeed>(Define::Panel::Dispatch)) feed->SetBuilding(info, index);
}

void PanelManager::OpenGachaEff(const std::vector<std::string>& result_id, const std::string& id) {
    if (!OpenOverlay(Define::Panel::GachaEff)) return;
    if (auto* feed = FeedOf<IGachaEffFeed>(Define::Panel::GachaEff)) feed->SetInfo(result_id, id);
}

void PanelManager::OpenEventStage(const std::string& m_id) {
    if (!OpenPanel(Define::Panel::EventStage)) return;
    if (auto* feed = FeedOf<IEventStageFeed>(Define::Panel::EventStage)) feed->SetInfo(m_id);
}

void PanelManager::OpenGachaShop() { OpenPanel(Define::Panel::GachaShop); }

void PanelManager::OpenGoodsShop(int index) {
    if (!Existing(Define::Panel::GoodsShop)) return;
    auto* feed = FeedOf<IGoodsShopFeed>(Define::Panel::GoodsShop);
    // Told before the overlay opens which panel lies beneath it; the resource index follows once
    // it is open.
    if (feed) feed->SetCurPanel(Cur_Panel);
    OpenOverlay(Define::Panel::GoodsShop);
    if (feed) feed->SetResource(index);
}

void PanelManager::OpenPvpMain(bool needLoading) {
    if (!OpenPanel(Define::Panel::PvpMain)) return;
    if (!needLoading) return;
    if (auto* feed = FeedOf<IPvpMainFeed>(Define::Panel::PvpMain)) feed->SetLoadingImage();
}

void PanelManager::OpenPvPLoad() { OpenPanel(Define::Panel::PvPLoad); }

void PanelManager::OpenPvpInfo(bool isLeague) {
    if (!OpenPanel(Define::Panel::PvpInfo)) return;
    if (auto* feed = FeedOf<IPvpInfoFeed>(Define::Panel::PvpInfo)) feed->ShowLeague(isLeague);
}

void PanelManager::OpenPvpFormation() { OpenPanel(Define::Panel::PvpFormation); }

void PanelManager::OpenNewsToPanel(int idx) {
    // The goods shop is an overlay and the news panel needs its notices, so these two cannot take
    // the plain OpenPanel at the end.
    if (idx == static_cast<int>(Define::Panel::GoodsShop)) {
        OpenGoodsShop(4);
        return;
    }
    if (idx == static_cast<int>(Define::Panel::News)) {
        Server* server = Server::Instance;
        if (!server) {
            engine::Log::Warning("PanelManager: no server to ask for the notice list");
            return;
        }
        // The answer may come after this manager has gone, so the callback tests a handle and then
        // opens nothing.
        engine::Handle<PanelManager> self = this;
        server->RequestNoticeList([self](const NoticeList_Rp& rp) {
            if (PanelManager* pm = self.Get()) pm->OpenNews(engine::MakeRef<NoticeList_Rp>(rp));
        });
        return;
    }
    if (idx < 0 || idx >= kPanelCount) {
        engine::Log::Error("PanelManager: no panel {}", idx);
        return;
    }
    // No feed is filled on this path: Stage, for instance, opens without being given a country.
    OpenPanel(static_cast<Define::Panel>(idx));
}
