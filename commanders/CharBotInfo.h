#pragma once
// The detail board under a commander picture: three commander and three armory stats with their
// bonus over the base, the skill, two medals, the armory's grade and icon, and up to nine learnt
// training abilities. It keeps nothing but its widgets: every call redraws from the store.
#include "engine/core/Behaviour.h"

#include <array>
#include <string>
#include <vector>

#include "data/CharacterTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ServerData;

class CharBotInfo : public engine::Behaviour {
public:
    static constexpr int kTrainingCells = 9;

    static CharBotInfo* Build(engine::Transform* parent);

    struct ValueText {
        engine::Text* SumVal = nullptr;
        engine::Text* PlusVal = nullptr;
    };
    struct SkillItem {
        engine::RawImage* _Image_Skill = nullptr;
        engine::Button* _Button_Skill = nullptr;
        std::string sk_id = "0";
    };
    struct MedalItem {
        engine::GameObject* _Obj_None = nullptr;
        engine::RawImage* _Image_Medal = nullptr;
        engine::Button* _Button_Medal = nullptr;
        std::string md_id;
    };
    struct TacticalTraining {
        engine::GameObject* _parent = nullptr;
        engine::GameObject* _None = nullptr;
        engine::GameObject* _Info = nullptr;
        engine::RawImage* _Image_TTA = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Button* _Button_TTA = nullptr;
        engine::Ref<CharacterTacticalTrainingAbility_Info> TTAInfo;
    };
    struct Widgets {
        std::array<ValueText, 3> _Text_CharStat;
        SkillItem _Skill;
        std::array<MedalItem, 2> _Medal;
        std::array<TacticalTraining, kTrainingCells> TT;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Armory = nullptr;
        std::array<ValueText, 3> _Text_ArmoryStat;
    };
    Widgets widgets;

    // The six stat rows as texts, for a commander or none.
    struct StatTexts {
        std::array<std::string, 3> charSum, charPlus, armorySum, armoryPlus;
    };
    static StatTexts ComputeStats(const ServerData& store, const engine::Ref<UserCharInven_Info>& inven);
    // The abilities the cells show, in cell order (rows top down, columns 1, 0, 2), at most nine,
    // and how many cells the grade opens.
    struct TrainingCells {
        std::vector<engine::Ref<CharacterTacticalTrainingAbility_Info>> learnt;
        int open = 0;
    };
    static TrainingCells ComputeTraining(const ServerData& store, const UserCharInven_Info& inven);

    void SetInfo(const engine::Ref<UserCharInven_Info>& char_inven);
    void SetStat(const engine::Ref<UserCharInven_Info>& char_inven);
    void SetArmoryImage(int ar_seq);
    void SetMedal(int md_seq_1, int md_seq_2);
    void SetTTAImage(const engine::Ref<UserCharInven_Info>& char_inven);
    void SetSkill(const std::string& sk_id);

private:
    void WireCells();
    static void Explain(const std::string& id);
    bool wired_ = false;
};
