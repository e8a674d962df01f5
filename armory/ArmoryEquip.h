#pragma once
// The armory screen's equip board: the commander being equipped, the armory he wears, the one
// picked in the list, and hit points, defence, evasion and power with each and their gap. Its one
// button equips (no armory worn) or changes (one worn), then leaves the equip mode.
#include "armory/ArmoryRules.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ArmoryPanel;

class ArmoryEquip : public engine::Behaviour {
public:
    static ArmoryEquip* Build(engine::Transform* parent, ArmoryPanel* panel);

    struct Widgets {
        engine::RawImage* _ImageSelectIcon = nullptr;
        engine::RawImage* _ImageSelectGrade = nullptr;
        engine::Text* _TextSelectLevel = nullptr;
        engine::RawImage* _ImageEquipIcon = nullptr;
        engine::RawImage* _ImageEquipGrade = nullptr;
        engine::Text* _TextEquipLevel = nullptr;
        engine::RawImage* _ImageCharIcon = nullptr;
        engine::RawImage* _ImageCharGrade = nullptr;
        engine::Text* _TextCharLevel = nullptr;
        engine::Text* _TextCharName = nullptr;
        std::array<engine::Text*, 4> _TextBeforeVal{};
        std::array<engine::Text*, 4> _TextAfterVal{};
        std::array<engine::Text*, 4> _TextGapVal{};
        engine::Button* _ButtonTryEquip = nullptr;
    };
    Widgets widgets;

    void OnTryEquipClick();
    // The same press, by the name the tutorial calls.
    void OnTryEquipClickToPublic() { OnTryEquipClick(); }
    void OnSelectedItem(const armory::Owned& armoryInven);

    const engine::Ref<UserCharInven_Info>& charInven() const { return m_CharInven; }
    const armory::Owned& equipArmInven() const { return m_EquipArmInven; }
    const armory::Owned& selectArmInven() const { return m_SelectArmInven; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCharInfo(const engine::Ref<UserCharInven_Info>& charInven);
    void SetEquipInfo(const armory::Owned& armoryInven);
    void SetSelectArmInfo(const armory::Owned& armoryInven);
    void SetCharValInfo();
    void SetToggles(bool interactable);
    engine::Routine TryEquip(bool change);

    ArmoryPanel* m_ArmoryPanel = nullptr;
    engine::Ref<UserCharInven_Info> m_CharInven;
    armory::Owned m_EquipArmInven;
    armory::Owned m_SelectArmInven;
    engine::RoutineHandle routine_;
};
