#pragma once
// Serves the panels' service interfaces from the menu scene's own managers while the scene is
// loaded: popups and alerts from PopupManager, sound from B_SoundManager, the clock from the store,
// the notice list from the server client. The tutorial does not steer the menus yet; a registered
// guide manager is asked when there is one.
#include "ui/PanelServices.h"

#include "engine/core/Behaviour.h"

class PanelServiceAdapters final : public engine::Behaviour,
                                   public IPanelPopups,
                                   public IPanelSound,
                                   public IPanelTutorial,
                                   public IPanelClock,
                                   public IPanelNotices {
public:
    void OpenHelp(const std::string& page, bool isClick, bool isForce) override;

    void PlaySE(const std::string& clip, const std::string& mixerGroup, float delay) override;
    void PlayBGM(const std::string& name, float startTime) override;

    bool IsGoToIng() const override;
    bool IsTriggerIng() const override;

    void RefrashTime(bool showLoading) override;

    void RequestNoticeList(std::function<void(engine::Ref<NoticeList_Rp>)> done) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
