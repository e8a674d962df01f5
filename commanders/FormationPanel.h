#pragma once
// The formation screen (panel Formation): the four attack teams that battles use, one shown at a
// time with its six slot cards and its battle power. Pressing a slot opens the commander list
// beside a preview card and the detail board; the change button puts the selected commander in,
// a card's release button empties its slot. The chosen team is kept in "PP_SELECTTEAM".
#include "commanders/CharRules.h"
#include "ui/BasePanel.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class CharBotInfo;
class FormationItemInfo;
class FormationListScrollCon;
class TopGoods;

class FormationPanel : public BasePanel {
public:
    static constexpr int kSlots = 6;
    static constexpr engine::Vec2 vecChangePos{-143, 270};
    static constexpr float kScrollShownX = 215;
    static constexpr float kScrollHiddenX = 550;
    static constexpr float kScrollY = -17;
    static constexpr float kBottomListY = -123;
    static constexpr float kCharBotHiddenY = -246;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kCountSeconds = 1;
    static constexpr engine::Color kChangeOn{1, 0.9215686f, 0.0156863f, 1};
    static constexpr engine::Color kChangeOff{1, 1, 0, 0.5f};

    static FormationPanel* Create(engine::Transform* parent);
    // The screen when it is the current panel's, else null.
    static FormationPanel* Current();

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Button* _Button_Help = nullptr;
        TopGoods* _TopGoods = nullptr;
        engine::RectTransform* _FormBottom = nullptr;
        engine::GameObject* _FormationItem = nullptr;
        std::array<engine::RectTransform*, kSlots> _Pos{};
        std::vector<FormationItemInfo*> ItemInfo;
        std::vector<engine::Button*> _Button_Main, _Button_Release, _Button_TryChange;
        engine::Text* _Text_Team = nullptr;
        engine::Text* _Text_BPCount = nullptr;
        engine::Text* _Text_BPChange = nullptr;
        std::array<engine::Toggle*, 4> _Toggle_Team{};
        FormationItemInfo* _ChangeInfo = nullptr;
        CharBotInfo* _CharBotInfo = nullptr;
        engine::RectTransform* _Rect_CharBot = nullptr;
        engine::RectTransform* _CharScroll = nullptr;
        engine::Text* _Text_Count = nullptr;
        FormationListScrollCon* _ScrollController = nullptr;
        engine::Button* _Button_Change = nullptr;
    };
    Widgets widgets;

    int curIndex = -1;
    bool isForm = true;
    bool isInit = true;
    engine::Ref<UserCharInven_Info> Select_UserChar;

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // Handlers (the tutorial calls ItemClick and ChangeClick by name).
    void ItemClick(int index);
    void TryChageButtonClick(int index);
    void ReleaseButtonClick();
    void ChangeClick();
    void BackClick();
    void HelpClick();
    void TeamClick(int team, bool active);

    // Called by the list when a cell is selected.
    void SetCharInfo(int char_seq);
    void CellClick();

    void InitData() { Resume(); }
    void InitTeam();
    void SetTeam();
    void ResetSelectImage();
    void SetCharScroll(int index, bool isChange);
    void SetButtonActive(bool active);
    void SetBPChange();

    // The shown team's power as step 4 counts it.
    int TeamPower() const;
    // The last value the power count was given (its animation ends there).
    int countTarget() const { return countTarget_; }
    bool transitionRunning() const { return IsRunning(TransitionsEffect); }

private:
    void UISetting();
    void CountTo(int from, int to);
    void SetArrowOfEmpties(bool bounce);
    void CloseCard(int i);
    engine::Routine ToCharList(int index);
    engine::Routine ToFormation();
    engine::Routine RequestChange(int team, int slot, engine::Ref<UserCharInven_Info> commander);
    engine::Routine RequestRelease(int team, int slot);
    bool IsEligible(const UserCharInven_Info* row) const;
    void StopTransition();
    void ResetData();

    std::array<engine::Vec2, kSlots> vecBasePos{};
    engine::RoutineHandle TransitionsEffect;
    engine::RoutineHandle request_;
    int countShown_ = 0;
    int countTarget_ = 0;
    bool setUp_ = false;
};
