#pragma once
// The list board of the commander screen: the actions for the selected commander (growth,
// compose, tactical training, medals, lock, representative), each enabled by his state, the lock
// and representative marks, the training notice and the commander count with the slot button.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class CharacterPanel;
class DisableButton;
struct UserCharInven_Info;
class ServerData;

class CharList : public engine::Behaviour {
public:
    static CharList* Build(engine::Transform* parent, CharacterPanel* panel);

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        engine::GameObject* _ButtonBox = nullptr;
        engine::Button* _Button_Medal = nullptr;
        engine::Button* _Button_Lock = nullptr;
        engine::GameObject* _Image_LockOn = nullptr;
        engine::Button* _Button_Representation = nullptr;
        engine::GameObject* _Image_RepresentOn = nullptr;
        engine::Button* _Button_Growth = nullptr;
        DisableButton* _Button_Compose = nullptr;
        engine::Button* _Button_TT = nullptr;
        engine::GameObject* _Imager_TTIssue = nullptr;
        engine::Button* _Button_SlotAdd = nullptr;
    };
    Widgets widgets;

    // The checks on a commander, each reading the store afresh.
    static bool CheckMaxLv(const ServerData& store, const UserCharInven_Info& c);
    static bool CheckMaxTTPoint(const ServerData& store, const UserCharInven_Info& c);
    static bool CheckMaterial(const ServerData& store, const UserCharInven_Info& c);
    static bool CheckEquipArmory(const UserCharInven_Info& c);
    static bool CheckEquipMedal(const UserCharInven_Info& c);
    static bool CheckRepresentation(const ServerData& store, const UserCharInven_Info& c);

    void SetPlaceChar();
    void SetCharSlotAddButon();
    void SetButton();
    void ActiveMedalCheck();
    void ActiveGrowthCheck();
    void ActiveComposeCheck();
    void ActiveTTCheck();
    void ActiveTTIssue();

    void BackClick();
    void OnHelpClick();
    void SlotAddClick();
    void ComposeClick();
    void ComposeDisableClick();
    void GrowthClick();
    void MedalClick();
    void LockClick();
    void RepresentationClick();
    void TacticalTrainingClick();

    const std::vector<int>& List_UseChar() const { return listUseChar_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UISetting();
    const UserCharInven_Info* Selected() const;
    engine::Routine LockRoutine(int seq);
    engine::Routine RepresentRoutine(int seq);
    void Redraw();

    CharacterPanel* panel_ = nullptr;
    std::vector<int> listUseChar_;
    engine::RoutineHandle lockRoutine_;
    engine::RoutineHandle representRoutine_;
};
