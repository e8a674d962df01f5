#pragma once
// The enhancement screen of one owned armory (panel ArmoryEnhance): its info board, the three
// reinforce rows and the ten special-ability slots. Every enhancement rebuilds the whole screen
// from the store; the back button returns to the armory screen on this armory.
#include "armory/ArmoryEnhanceTables.h"
#include "armory/ArmoryInfoBoard.h"
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"

#include <array>

namespace engine {
class Button;
class Transform;
}  // namespace engine

class TopGoods;

class ArmoryEnhancePanel : public BasePanel, public IArmoryEnhanceFeed {
public:
    static ArmoryEnhancePanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        TopGoods* _TopGoods = nullptr;
        armory::InfoBoard _Info;
        std::array<ArmoryReinforceTableItemSetter*, 3> _ReinforceTableItems{};
        engine::Button* _ButtonReinforceHelp = nullptr;
        SpecialTableSetter* _SpecialTable = nullptr;
        engine::Button* _ButtonSpecialHelp = nullptr;
    };
    Widgets widgets;
    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) override;
    void SetArmoryInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven);
    void OnBackClick();
    void OnReinforceHelpClick();
    void OnSpecialHelpClick();

private:
    bool initialised_ = false;
};
