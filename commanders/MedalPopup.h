#pragma once
// The medal popup over the commander screen: the commander's two worn slots beside the recycled
// list of the medals nobody wears. Take-on fills the chosen (or the first empty) slot, or swaps
// the medal a chosen full slot holds; take-off empties the chosen slot. Each is one
// "user/user_medal_equip_state" whose answer carries nothing: the store is patched here and the
// commander screen redrawn.
#include "commanders/WearMedalItem.h"
#include "ui/BaseListItem.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include "engine/core/Routine.h"

#include <array>

class InfiniteScroll;
class ItemControllerLimited;
class MedalPopup;

// One free medal of the list. The selection is the popup's medal seq, so a recycled row marks
// whichever medal it shows now.
class MedalListItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "MedalListItem";
    static void RegisterTemplate();

    struct Widgets {
        engine::RawImage* _Image_Medal = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Stat_01 = nullptr;
        engine::Text* _Text_Stat_02 = nullptr;
        engine::Text* _Text_Info = nullptr;
        engine::GameObject* _Image_Select = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;
    engine::Ref<UserMedal_Info> inven;

    void UpdateItem(int index) override;
    void ButtonClick();
    // The mark follows the popup's selected seq.
    void RefreshMark();

protected:
    void Start() override;

private:
    MedalPopup* Popup() const;
    bool wired_ = false;
};

class MedalPopup : public BasePopup, public ui::feed::MedalPopup {
public:
    static constexpr const char* kTemplate = "MedalPopup";
    static MedalPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Button* _Button_TakeOff = nullptr;
        engine::Button* _Button_TakeOn = nullptr;
        engine::Button* _Button_Cancel = nullptr;
        std::array<WearMedalItem*, 2> _Medal{};
        InfiniteScroll* _Scroll = nullptr;
        ItemControllerLimited* _ItemController = nullptr;
    };
    Widgets widgets;

    engine::List<UserMedal_Info> List_UnEquipMedal;
    // The chosen free medal by its seq (0 none), and the chosen worn slot.
    int Select_MedalSeq = 0;
    WearMedalItem* Select_WearMedal = nullptr;
    engine::Ref<UserCharInven_Info> Select_Char;

    void SetWearMedal(const ui::feed::Row<UserCharInven_Info>& char_inven) override;
    void SetMedal(const UserCharInven_Info& c);
    void SetHaveMedalList();
    void SelectMedal(int seq);
    void UserMedalClick(WearMedalItem* slot);
    void TakeOnClick();
    void TakeOffClick();
    void CancelClick();

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;

protected:
    void Update() override;

private:
    enum class Change { Equip, Swap, TakeOff };
    engine::Routine Request(Change kind, int medalSeq, int slot);
    void RefreshMarks();
    void RefreshCommanderScreen(bool redrawList);
    static void Alert(const char* key);
    engine::RoutineHandle request_;
    bool listDirty_ = false;
};
