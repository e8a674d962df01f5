#pragma once
// The growth board of the armory screen: up to six owned armories fed into the armory shown when
// the board opened, picked from the list or chosen automatically. It projects the level reached
// and the money it costs, confirms, checks the money against the cost shown, sends
// "game/armory_growth", plays the growth presentation, takes the answer's list and opens the
// level-up popup when the level rose. At the target's maximum level only copies of it are taken,
// each one a random-ability point.
#include "armory/ArmoryWorkRules.h"
#include "ui/widgets/MaterialInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Image;
class Text;
class Texture2D;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class ArmoryPanel;
class ArmoryScrollItem;
class GrowthEffect;

class ArmoryGrowUp : public engine::Behaviour {
public:
    static ArmoryGrowUp* Build(engine::Transform* parent, ArmoryPanel* panel);

    struct Widgets {
        ArmoryBaseInfo* _ArmoryInfo = nullptr;
        engine::Text* _TextGage = nullptr;
        engine::Image* _ImageFill = nullptr;
        engine::Button* _ButtonTryGrowUp = nullptr;
        engine::Text* _TextCost = nullptr;
        engine::Text* _Count = nullptr;
        engine::Button* _Button_Auto = nullptr;
        std::array<MaterialArmIcon, armory::kMaxMaterials> _MatArmIcon{};
        GrowthEffect* _GrowthEffect = nullptr;
    };
    Widgets widgets;
    std::shared_ptr<engine::Texture2D> _TextureDefault, _TextureSame;

    armory::Owned _SelectedInven;
    armory::OwnedList _MatArmInven;
    int m_GainExp = 0;
    int m_Cost = 0;

    void SetInfo(const armory::Owned& armoryInven);
    void SetMatListInfo();
    void SetMatInfo(MaterialArmIcon& slot, const armory::Owned& material);
    void SetExpGageCost();
    bool CheckMaxLv() const;
    void OnSelectedItem(const armory::Owned& item, ArmoryScrollItem* cell);
    void OnUnselectItem(int index);
    void AutoClick();
    void OnTryGrowUpClick();
    // Whether the list frames this armory: the target and the chosen.
    bool Frames(const UserArmoryInven_Info& row) const;
    // A run (confirmation to popup) is under way.
    bool Running() const { return IsRunning(run_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UISetting();
    void Refresh();
    void SetReady(bool ready);
    engine::Routine WaitAgree();
    engine::Routine GrowUpComplete();

    ArmoryPanel* m_ArmoryPanel = nullptr;
    engine::RoutineHandle run_;
};
