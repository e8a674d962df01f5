#pragma once
// The equip board of the commander screen: the armory chosen on the armory screen against the
// selected commander's present one (power, hp, def, avoid before and after), and the equip or
// change request, after which the armory screen comes back with that armory selected.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

#include "data/UserRecords.h"
#include "engine/json/Types.h"

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;
class ServerData;

class CharEquip : public engine::Behaviour {
public:
    static CharEquip* Build(engine::Transform* parent, CharacterPanel* panel);

    struct CharEquip_Stat {
        engine::Text* _Text_Before = nullptr;
        engine::Text* _Text_After = nullptr;
        engine::Text* _Text_Change = nullptr;
    };
    struct CharEquip_ArmoryStat {
        int hp = 0;
        int def = 0;
        int avo = 0;
    };
    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Button* _Button_Equip = nullptr;
        engine::RawImage* _Image_Bf = nullptr;
        engine::RawImage* _Image_BfRating = nullptr;
        engine::Text* _Text_BfLV = nullptr;
        engine::RawImage* _Image_Af = nullptr;
        engine::RawImage* _Image_AfRating = nullptr;
        engine::Text* _Text_AfLV = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_Name = nullptr;
        CharEquip_Stat BP, HP, DEF, AVO;
    };
    Widgets widgets;

    engine::Ref<UserArmoryInven_Info> Select_Armory;

    // The four rows' texts before, after and the change, with whether each change is down.
    struct Comparison {
        std::string before[4], after[4], change[4];
        bool down[4] = {false, false, false, false};
    };
    static Comparison Compare(const ServerData& store, const UserCharInven_Info& commander,
                              const UserArmoryInven_Info& chosen);
    static CharEquip_ArmoryStat CalculateArmoryState(const ServerData& store, const UserArmoryInven_Info* armory);

    void SetInfo();
    void CellClick() { SetStat(); }
    void SetStat();
    void EquipClick();
    void BackClick();

private:
    engine::Routine EquipRoutine(engine::Ref<UserCharInven_Info> commander, engine::Ref<UserArmoryInven_Info> armory);
    CharacterPanel* panel_ = nullptr;
    engine::RoutineHandle equipRoutine_;
};
