#pragma once
// One owned armory shown read-only: name box, hit points, defence and evasion with its
// reinforcement and ability bonuses, and its weapon table. Opened with the armory's seq; a
// negative or unknown seq shows dashes.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include "data/ArmoryTables.h"
#include "engine/json/Types.h"

#include <array>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class WeaponTableSetter;

class ArmoryDetailPopup : public BasePopup, public ui::feed::ArmoryDetailPopup {
public:
    static constexpr const char* kTemplate = "ArmoryDetailPopup";
    static ArmoryDetailPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        ArmoryBaseInfo* _ArmoryInfo = nullptr;
        std::array<engine::Text*, 3> _TextValue{};
        WeaponTableSetter* _WeaponTable = nullptr;
    };
    Widgets widgets;
    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;

    void SetInfo(int armory_Seq) override;
    void SetType(const Armory_Info* armoryInfo);
    void BackClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
