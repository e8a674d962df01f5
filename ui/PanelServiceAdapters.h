#pragma once
// Serves the panels' service interfaces from the menu scene's own managers while the scene is
// loaded: help pages from PopupManager, sound from B_SoundManager. The tutorial does not steer the menus yet; a registered
// guide manager is asked when there is one.
#include "ui/PanelServices.h"

#include "engine/core/Behaviour.h"

class PanelServiceAdapters final : public engine::Behaviour,
                                   public IPanelPopups,
                                   public IPanelSound,
                                   public IPanelTutorial {
public:
    void OpenHelp(const std::string& page, bool isClick, bool isForce) override;

    void PlaySE(const std::string& clip, const std::string& mixerGroup, float delay) override;
    void PlayBGM(const std::string& name, float startTime) override;

    bool IsGoToIng() const override;
    bool IsTriggerIng() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
