#pragma once
// The team board under the commander screen: one attack team at a time as six slot icons with
// the team's static ATK and DEF sums, and, while a candidate from the commander screen's list is
// considered for a slot, the sums the team would have after the change. It puts the candidate in
// or empties a slot with the two team requests. Nothing on the commander screen shows it: it runs
// whenever its object is made active, and PlaceClick, CellClick and StopCell are for the layout
// to bind (PlaceClick has a button of its own here; CellClick and StopCell follow the shared
// list's press and settle while the board is active).
#include "commanders/CharRules.h"
#include "commanders/FormationRules.h"
#include "ui/widgets/Char_Icon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class CharacterPanel;

class CharFormation : public engine::Behaviour {
public:
    static constexpr int kSlots = 6;
    static constexpr float kRevealStep = 0.1f;

    struct PlaceChar_Info {
        Char_Icon icon;
        int char_seq = 0;
    };
    struct SelectMark {
        engine::Image* _Image_Select = nullptr;
        engine::Button* _Button_Release = nullptr;
        engine::GameObject* _Obj_ChangeEffect = nullptr;
    };

    // The board under parent, inactive.
    static CharFormation* Build(engine::Transform* parent);

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        std::array<Char_Icon, kSlots> Formation_Icon{};
        std::array<engine::Button*, kSlots> _Button_Formation{};
        std::array<SelectMark, kSlots> _SelectMark{};
        std::array<engine::Image*, kSlots> _Image_Effect{};
        engine::Text* _Text_Line_1 = nullptr;
        engine::Text* _Text_Line_2 = nullptr;
        engine::Text* _Text_Taem = nullptr;
        engine::Button* _Button_Locate = nullptr;
        engine::Button* _Button_Change = nullptr;
        engine::Button* _Button_Place = nullptr;
        engine::Text* _Text_Before_ATK = nullptr;
        engine::Text* _Text_After_ATK = nullptr;
        engine::Image* _Image_Arrow_ATK = nullptr;
        engine::Text* _Text_Before_DEF = nullptr;
        engine::Text* _Text_After_DEF = nullptr;
        engine::Image* _Image_Arrow_DEF = nullptr;
        std::array<engine::Toggle*, 4> _Toggle_Team{};
        std::array<engine::Image*, 4> _Image_Arrow{};
    };
    Widgets widgets;
    PlaceChar_Info Locate_Icon;
    PlaceChar_Info Change_Icon;

    int slot = -1;
    bool isPlace = false;
    float atk = 0;
    float def = 0;
    std::array<int, kSlots> char_seq{};
    std::array<bool, 4> set_team{};
    const std::vector<int>& List_UseChar() const { return listUseChar_; }

    void PlaceClick();
    void CellClick();
    void StopCell();
    void CharacterClick(int i);
    void ReleaseClick(int i);
    void LocateIconClick();
    void ChangeIconClick();
    void TeamClick(int team, bool active);
    void BackClick();

    void CalculateTeamStat(const UserTeam_Info* row);
    void CalculateChangeStat(const engine::Ref<UserCharInven_Info>& c);
    void ResetChangeIcon();
    bool revealRunning() const { return IsRunning(SetTeamRoutine); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UISetting();
    CharacterPanel* Parent();
    void InitData();
    void SetPlaceChar();
    void InitTeam();
    void SettingTeam();
    void StartArrow();
    void StopArrow();
    void SetCharacter(int index, int seq);
    void SetChangeIcon(PlaceChar_Info& icon, int seq);
    void ClearCandidate();
    void HidePreview();
    void RebuildList();
    // A change or release answer: the store patched, the changed slot refreshed, the list rebuilt.
    void ApplyTeamAnswer(const engine::List<UserTeam_Info>& rows);
    engine::Routine SetTeam();
    engine::Routine ChangeTeam();
    engine::Routine SelectEffect(int index);
    engine::Routine PlaceEffect();
    engine::Routine RequestPlace(int team, int slotNum, int cha_seq);
    engine::Routine RequestRelease(int team, int slotNum);

    CharacterPanel* parentPanel = nullptr;
    std::vector<int> listUseChar_;
    engine::RoutineHandle SetTeamRoutine;
    engine::RoutineHandle request_;
    bool setUp_ = false;
};
