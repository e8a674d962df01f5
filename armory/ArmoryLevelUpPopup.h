#pragma once
// The notice after an armory gained levels through growth: its icon, the level step, hit points,
// defence and evasion at the level before and after (base values scaled by level, hit points
// only), the base weapon values of both sides and the weapon table of the armory after growth.
// Hidden, it holds only dashes.
#include "armory/WeaponTableSetter.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <array>
#include <string>

namespace engine {
class Animator;
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ArmoryLevelUpPopup : public BasePopup, public ui::feed::ArmoryLevelUpPopup {
public:
    static constexpr const char* kTemplate = "ArmoryLevelUpPopup";
    static ArmoryLevelUpPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct WeaponInfo {
        engine::RawImage* _ImageType = nullptr;
        engine::Text* _Text_Name = nullptr;
        std::array<engine::Text*, 5> _Text_Value{};  // attack, critical, speed, hit, ammunition
    };
    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::RawImage* _ImageIcon = nullptr;
        engine::Text* _TextLevel = nullptr;
        std::array<engine::Text*, 3> _TextBeforeValue{};
        std::array<engine::Text*, 3> _TextAfterValue{};
        std::array<WeaponInfo, 3> _BeforeWeaponInfo{};
        std::array<WeaponInfo, 3> _AfterWeaponInfo{};
        WeaponTableSetter* _Table = nullptr;
        engine::Animator* _AnimLevelUp = nullptr;
    };
    Widgets widgets;

    // "LV.{0}▶{1}(+{2})", or "-" without a before row or its armory.
    static std::string LevelText(const UserArmoryInven_Info* before, const UserArmoryInven_Info* after);
    // Hit points at the row's level, defence, evasion ("N0"), or three "-".
    static std::array<std::string, 3> StatTexts(const UserArmoryInven_Info* row);

    void SetInfo(const ui::feed::Row<UserArmoryInven_Info>& BeforeInven,
                 const ui::feed::Row<UserArmoryInven_Info>& AfterInven) override;
    void BackClick();

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    void SetArmoryInfo(const UserArmoryInven_Info* side, std::array<engine::Text*, 3>& values, std::array<WeaponInfo, 3>& weapons);
};
