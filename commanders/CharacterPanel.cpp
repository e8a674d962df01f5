/*
 * Runs the commander screen around one selected commander and one list that the boards take turns
 * using. A Set… call swaps the boards, records the category, lets SetScrollUI size the list for
 * that category and has the scroll controller fill it; the category has to be stored before
 * SetScrollUI, which switches on it. Selection comes back through SetInfo, which passes the
 * controller's row to CharacterEffect for the picture, the top line, the detail board and the
 * armory buttons. Taking an armory off runs as routines: leave the teams if there are any, send
 * the request, then refresh from the store in ResetFromArmoryEquip.
 */
#include "commanders/CharacterPanel.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharCompose.h"
#include "commanders/CharEquip.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharSubBoard.h"
#include "commanders/CharTacticalTraining.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/AmiscVoices.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace A = Define::Amisc;
namespace routes = net::routes;

namespace {

// One arrangement of the screen. mask and scroll are sizes, while back and list are anchored
// positions.
struct Layout {
    engine::Vec2 mask;
    engine::Vec2 back;
    engine::Vec2 grade;
    engine::Vec2 list;
    engine::Vec2 scroll;
};
constexpr Layout kTall{CharacterPanel::kTallMask, {-42, 50}, {-295, 490}, {125, 59.75f}, {470, 785}};
// The short list sits under the boards and over the detail board.
constexpr Layout kShort{CharacterPanel::kShortMask, {-42, -250}, {-295, 161}, {125, -110}, {470, 470}};

// Both overloads accept null, so callers can pass optional widgets untested. The Behaviour one
// switches the whole object the component sits on, not just the component.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Behaviour* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Only dims the text (alpha 0.4 against 1); whether the button takes clicks is set separately
// through SetInteractable.
void SetLabelAlpha(engine::Button* button, bool usable) {
    engine::Text* label = button ? charui::LabelOf(button) : nullptr;
    if (label) label->SetColor({0, 1, 1, usable ? 1.0f : 0.4f});
}

}  // namespace

void CharacterPanel::Init() {
    // Missing buttons are skipped. The handlers hold a raw this, so the buttons must not outlive
    // the panel.
    auto bind = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(widgets._Button_Illu, [this] { IlluClick(); });
    bind(widgets._Button_Armory, [this] { ArmoryClick(); });
    bind(widgets._Button_ArmoryDetail, [this] { ArmoryDetailClick(); });
    bind(widgets._Button_ChangeArmroy, [this] { ChangeArmroyClick(); });
    bind(widgets._Button_EquipArmory, [this] { EquipArmroyClick(); });
    bind(widgets._Button_UnequipArmory, [this] { UnequipArmoryClick(); });
    bind(widgets._Button_OutSide, [this] { OutSideClick(); });
}

// Rebuilds the team list that Pause emptied and puts the index back to 0 before asking the
// controller for its row, so the selection is not read with the index of the last visit.
void CharacterPanel::Resume() {
    SetPlaceCharList();
    if (widgets._ScrollController) {
        widgets._ScrollController->SelectIndex = 0;
        Select_UserChar = widgets._ScrollController->Select_Char_Info();
    }
}

// SetCharList hides no board but the equip one, so compose, growth, union and training boards left
// open here would not be closed by it on the next visit.
void CharacterPanel::Pause() {
    Show(widgets._Obj_Option, false);
    listUseChar_.clear();
    ShowBoard(widgets._CharCompose, false);
    ShowBoard(widgets._CharGrowth, false);
    ShowBoard(widgets._CharEquip, false);
    ShowBoard(widgets._CharUnion, false);
    ShowBoard(widgets._CharTT, false);
}

void CharacterPanel::Open() { gameObject()->SetActive(true); }
void CharacterPanel::Dismiss() { gameObject()->SetActive(false); }

void CharacterPanel::ShowBoard(engine::Behaviour* board, bool on) { Show(board, on); }

engine::Routine CharacterPanel::BackKey() {
    // Each board shown at the moment of its test gets its back button's handlers.
    auto press = [](engine::Behaviour* board, engine::Button* back) {
        if (board && board->gameObject()->activeSelf() && back) back->onClick.Invoke();
    };
    // The order matters because each handler runs before the next board is tested. If the compose
    // board's back button shows the list again, the list's own back is not pressed by the same
    // key, since the list was tested first; a handler that opened a board further down would have
    // that one pressed too.
    if (widgets._CharList) press(widgets._CharList, widgets._CharList->widgets._Button_Back);
    if (widgets._CharCompose) press(widgets._CharCompose, widgets._CharCompose->widgets._Button_Back);
    if (widgets._CharGrowth) press(widgets._CharGrowth, widgets._CharGrowth->widgets._Button_Back);
    if (widgets._CharEquip) press(widgets._CharEquip, widgets._CharEquip->widgets._Button_Back);
    if (widgets._CharUnion) press(widgets._CharUnion, widgets._CharUnion->widgets._Button_Back);
    if (widgets._CharTT) press(widgets._CharTT, widgets._CharTT->widgets._Button_Back);
    co_await engine::NextFrame();
}

void CharacterPanel::SetCharList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect) {
    ShowBoard(widgets._CharList, true);
    ShowBoard(widgets._CharEquip, false);
    Char_Category = Category::CharList;
    SetScrollUI();
    if (widgets._ScrollController) widgets._ScrollController->SetList(inven, initeffect);
}

// The controller gets Select_UserChar as the commander to compose for, so the selection must be
// made before this call.
void CharacterPanel::SetCharCompose(int index) {
    ShowBoard(widgets._CharList, false);
    ShowBoard(widgets._CharCompose, true);
    Char_Category = Category::CharCompose;
    SetScrollUI();
    if (widgets._ScrollController) widgets._ScrollController->SetComposeList(Select_UserChar, index);
}

void CharacterPanel::SetCharGrowth(int index) {
    ShowBoard(widgets._CharList, false);
    ShowBoard(widgets._CharGrowth, true);
    Char_Category = Category::CharGrowth;
    SetScrollUI();
    if (widgets._ScrollController) widgets._ScrollController->SetGrowthList(index);
}

// Uses the same board as SetCharGrowth but a different category, so the list is filled by
// SetGrowthTTList, SetScrollUI shrinks the layout at once instead of over 0.3 seconds, and
// SetArmoryOption does not block changing the armory.
void CharacterPanel::SetCharGrowthTT(int index) {
    ShowBoard(widgets._CharList, false);
    ShowBoard(widgets._CharGrowth, true);
    Char_Category = Category::CharGrowthTT;
    SetScrollUI();
    if (widgets._ScrollController) widgets._ScrollController->SetGrowthTTList(index);
}

void CharacterPanel::SetCharEquip(const engine::Ref<UserArmoryInven_Info>& armory, int index) {
    ShowBoard(widgets._CharList, false);
    ShowBoard(widgets._CharEquip, true);
    // The board gets its armory before the list is filled and before its SetInfo runs at the end,
    // so neither step works with the armory of an earlier visit.
    if (widgets._CharEquip) widgets._CharEquip->Select_Armory = armory;
    Char_Category = Category::CharEquip;
    SetScrollUI();
    if (widgets._ScrollController) widgets._ScrollController->SetEquipList(armory, index);
    if (widgets._CharEquip) widgets._CharEquip->SetInfo();
}

void CharacterPanel::SetUnionChar(const engine::Ref<UBTile_Info>& info) {
    ShowBoard(widgets._CharList, false);
    ShowBoard(widgets._CharEquip, false);
    ShowBoard(widgets._CharUnion, true);
    Char_Category = Category::CharUnion;
    SetScrollUI();
    // Here the board is set up before the list, the reverse of SetCharEquip, and the list is
    // filled with index 0.
    if (widgets._CharUnion) widgets._CharUnion->SetInfo(info);
    if (widgets._ScrollController) widgets._ScrollController->SetUnionList(info, 0);
}

// Moves the widgets to one of the two layouts, tweened when seconds is above 0 and placed directly
// otherwise. The back picture gets half the stored offset: the tall layout's {-42, 50} becomes
// {-21, 25}, the short one's {-42, -250} becomes {-21, -125}.
void CharacterPanel::ApplyLayout(bool tall, float seconds) {
    const Layout& l = tall ? kTall : kShort;
    const auto pos = [&](engine::RectTransform* rt, engine::Vec2 to) {
        if (!rt) return;
        if (seconds > 0) {
            engine::tween::AnchorPos(rt, to, seconds);
        } else {
            rt->SetAnchoredPosition(to);
        }
    };
    const auto size = [&](engine::RectTransform* rt, engine::Vec2 to) {
        if (!rt) return;
        if (seconds > 0) {
            engine::tween::SizeDelta(rt, to, seconds);
        } else {
            rt->SetSizeDelta(to);
        }
    };
    size(widgets._Mask, l.mask);
    // The pictures sit in a column at half the layout's scale; the grade badge keeps its place on
    // the top line.
    pos(widgets._Image_CharacterBack ? engine::RectTransform::Of(widgets._Image_CharacterBack->gameObject()) : nullptr,
        {l.back.x * 0.5f, l.back.y * 0.5f});
    pos(widgets._ListScroll, l.list);
    size(widgets._ScrollMask, l.scroll);
}

// The mask's current height tells which layout is in place, so a layout already reached is not
// applied again. Tall is 1600 and short 975: the list category grows the screen below 1000, the
// others shrink it above 1500, and a height in between, as during a tween, starts nothing. New
// layout sizes must stay on the right side of these limits.
void CharacterPanel::SetScrollUI() {
    const float height = widgets._Mask ? widgets._Mask->sizeDelta().y : 0;
    switch (Char_Category) {
        case Category::CharList:
            if (height < 1000) ApplyLayout(true, 0.3f);
            break;
        case Category::CharCompose:
        case Category::CharGrowth:
            if (height > 1500) ApplyLayout(false, 0.3f);
            break;
        default:
            // Equip, union and the training categories switch without a tween.
            if (height > 1500) ApplyLayout(false, 0);
            break;
    }
}

void CharacterPanel::SetInfo(bool initeffect) {
    if (widgets._ScrollController) Select_UserChar = widgets._ScrollController->Select_Char_Info();
    CharacterEffect(Select_UserChar, initeffect);
}

// Shows the given commander, or with null hides the picture area and grade badge and clears the
// detail board. With initeffect a picture routine still running is stopped first, so two fade
// sequences do not interleave.
void CharacterPanel::CharacterEffect(const engine::Ref<UserCharInven_Info>& char_inven, bool initeffect) {
    if (initeffect && IsRunning(routine_character_)) StopRoutine(routine_character_);
    // Must come before SetCharInfo, which takes the top line from its argument but hands
    // Select_UserChar to the detail board and the armory buttons.
    Select_UserChar = char_inven;
    if (char_inven) {
        Show(widgets._Mask ? widgets._Mask->gameObject() : nullptr, true);
        Show(widgets._Rect_Grade ? widgets._Rect_Grade->gameObject() : nullptr, true);
        routine_character_ = StartRoutine(SetCharacterImage(char_inven->cha_id, initeffect), "SetCharacterImage");
        SetCharInfo(*char_inven);
    } else {
        Show(widgets._Mask ? widgets._Mask->gameObject() : nullptr, false);
        Show(widgets._Rect_Grade ? widgets._Rect_Grade->gameObject() : nullptr, false);
        if (widgets._CharBotInfo) widgets._CharBotInfo->SetInfo(nullptr);
    }
}

// Takes the id by value because the routine goes on after the caller has returned. Without
// initeffect the textures are left alone and only the slow scaling at the end is started.
engine::Routine CharacterPanel::SetCharacterImage(std::string char_id, bool initeffect) {
    engine::RawImage* illu = widgets._Image_Character;
    engine::RawImage* back = widgets._Image_CharacterBack;
    if (!illu || !back) co_return;
    if (initeffect) {
        // Tweens on the picture are ended before its scale, alpha and place are reset, so an older
        // one does not write over the starting values.
        engine::tween::Kill(illu);
        illu->transform()->SetLocalScale({1, 1, 1});
        illu->SetTexture(A::GetCharacterIlluTexture(char_id));
        back->SetTexture(A::GetCharacterIlluTexture(char_id));
        illu->gameObject()->SetActive(false);
        illu->SetColor({1, 1, 1, 0});
        engine::RectTransform* place = engine::RectTransform::Of(illu->gameObject());
        if (place) place->SetAnchoredPosition({0, 0});
        // Down to half in 0.2 s and back up in 0.2 s, which fills the 0.4 s wait before the
        // portrait appears.
        engine::tween::Fade(back, 0.5f, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.2f); });
        co_await engine::WaitForSeconds(0.4);
        illu->gameObject()->SetActive(true);
        engine::tween::Fade(illu, 1, 0.15f);
        // The slide starts after 0.1 s and takes 0.05 s, so it ends together with the portrait's
        // 0.15 s fade. The back picture's 0.2 s out and 0.3 s in fill the 0.5 s wait that follows.
        if (place) engine::tween::AnchorPosX(place, -13, 0.05f).SetDelay(0.1f);
        engine::tween::Fade(back, 0, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.3f); });
        co_await engine::WaitForSeconds(0.5);
    }
    // Loops without end between the current scale and 1.02, two seconds each way.
    engine::tween::Scale(illu->transform(), 1.02f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::NextFrame();
}

// Level comes from the owned row, grade, branch and name from the table row. When the table lacks
// the commander, the two pictures keep their last texture and the name reads "-".
void CharacterPanel::SetCharInfo(const UserCharInven_Info& inven) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const Character_Info* info = commanders::CharacterOf(*store, inven.cha_id);
    if (widgets._CharList && widgets._CharList->gameObject()->activeSelf()) widgets._CharList->SetButton();
    if (info) {
        if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
        if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
    }
    if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {inven.level}));
    if (widgets._Text_name) {
        if (info) {
            std::string name = A::GetLocalizedString(Define::Localized::CHA, info->id, false);
            if (Define::Localizing::IsJapanese()) {
                // Swaps the horizontal long-vowel mark for an upright stroke. The replacement does
                // not contain the mark, so the search can resume at the same position and the loop
                // ends.
                for (auto at = name.find("ー"); at != std::string::npos; at = name.find("ー", at))
                    name.replace(at, std::string("ー").size(), "丨");
            }
            A::SetLocalizedText(widgets._Text_name, name);
        } else {
            widgets._Text_name->SetText("-");
        }
    }
    if (widgets._CharBotInfo) widgets._CharBotInfo->SetInfo(Select_UserChar);
    SetArmoryOption();
}

// Matches the armory buttons to the selected commander and the category; it has to run again
// whenever either the selection or his armory changes.
void CharacterPanel::SetArmoryOption() {
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_UserChar) return;
    const Character_Info* info = commanders::CharacterOf(*store, Select_UserChar->cha_id);
    // A rating number of 1000 or more locks the armory button. The menu's own buttons are then
    // left as they were, since that button is what opens the menu.
    if (info && commanders::IdNumber(info->rating_id) > 999) {
        if (widgets._Button_Armory) widgets._Button_Armory->SetInteractable(false);
        return;
    }
    if (widgets._Button_Armory) widgets._Button_Armory->SetInteractable(true);
    // An armory_seq of 0 means nothing is equipped. The equip and unequip buttons share one place
    // in the menu, so exactly one of them is shown.
    const bool armed = Select_UserChar->armory_seq != 0;
    Show(widgets._Button_UnequipArmory ? widgets._Button_UnequipArmory->gameObject() : nullptr, armed);
    Show(widgets._Button_EquipArmory ? widgets._Button_EquipArmory->gameObject() : nullptr, !armed);
    const bool change = armed && Char_Category != Category::CharGrowth;
    if (widgets._Button_ArmoryDetail) widgets._Button_ArmoryDetail->SetInteractable(armed);
    if (widgets._Button_ChangeArmroy) widgets._Button_ChangeArmroy->SetInteractable(change);
    SetLabelAlpha(widgets._Button_ArmoryDetail, armed);
    SetLabelAlpha(widgets._Button_ChangeArmroy, change);
    SetLabelAlpha(widgets._Button_EquipArmory, true);
    SetLabelAlpha(widgets._Button_UnequipArmory, true);
}

// Brings the screen up to date after an armory change. The selected commander is looked up again
// by seq, because the row held here may be older than the store's; if he is not found, the old row
// stays selected.
void CharacterPanel::ResetFromArmoryEquip() {
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_UserChar) return;
    if (auto fresh = commanders::FindOwned(*store, Select_UserChar->seq)) {
        // The list's own entry may be a row of the list the answer replaced.
        if (widgets._ScrollController)
            for (const auto& e : widgets._ScrollController->List_UserChar())
                if (e && e->seq == fresh->seq) e->armory_seq = fresh->armory_seq;
        Select_UserChar = fresh;
    }
    // An index of -1 becomes 0 before the view is refreshed. The refresh itself comes after the
    // list rows got their new armory_seq, so the cells are not redrawn from the old value.
    if (widgets._ScrollController && widgets._ScrollController->SelectIndex == -1) widgets._ScrollController->SelectIndex = 0;
    SetArmoryOption();
    if (widgets._ScrollController && widgets._ScrollController->widgets.scrollView) widgets._ScrollController->widgets.scrollView->UpdataSameIndex();
    if (Char_Category == Category::CharList && widgets._CharList) widgets._CharList->SetButton();
    if (widgets._CharBotInfo) {
        // Only the parts of the detail board that depend on the armory are redrawn, the image and
        // the stats.
        widgets._CharBotInfo->SetArmoryImage(Select_UserChar->armory_seq);
        widgets._CharBotInfo->SetStat(Select_UserChar);
    }
}

// Collects the commanders placed in attack teams 1 to kAttackTeams and in the arena team, each seq
// once in order of first appearance. Slots 12, 0, 7 followed by 7, 0, 30 give 12, 0, 7, 30.
// Without a store the list stays empty.
void CharacterPanel::SetPlaceCharList() {
    listUseChar_.clear();
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const auto add = [this](int seq) {
        if (std::find(listUseChar_.begin(), listUseChar_.end(), seq) == listUseChar_.end()) listUseChar_.push_back(seq);
    };
    for (int n = 1; n <= Define::Teams::kAttackTeams; ++n)
        if (const auto team = Define::Teams::FindTeam(*store, n))
            for (int seq : Define::Teams::Slots(*team)) add(seq);
    if (store->UserPvpInfo)
        for (int seq : Define::Teams::Slots(*store->UserPvpInfo)) add(seq);
}

void CharacterPanel::IlluClick() {
    if (Select_UserChar && B_SoundManager::Instance)
        B_SoundManager::Instance->PlayVoice(Select_UserChar->cha_id, Define::VoiceType::Select, 0);
}

// The click sounds in any category, but the menu opens only over the commander list.
void CharacterPanel::ArmoryClick() {
    B_SoundManager::PlayClick();
    if (Char_Category == Category::CharList) Show(widgets._Obj_Option, true);
}

void CharacterPanel::OutSideClick() { Show(widgets._Obj_Option, false); }

void CharacterPanel::ArmoryDetailClick() {
    B_SoundManager::PlayClick();
    Show(widgets._Obj_Option, false);
    // Relies on SetArmoryOption having disabled this button when armory_seq is 0, as the seq is
    // passed on untested.
    if (charui::PopupBuilt(static_cast<int>(Define::Popup::ArmoryDetail)) && Select_UserChar)
        PopupManager::Instance->OpenArmoryDetail(Select_UserChar->armory_seq);
}

void CharacterPanel::ChangeArmroyClick() {
    B_SoundManager::PlayClick();
    // Set before OpenArmory, so the flag already holds while the other panel is being opened.
    isPreservation = true;
    Show(widgets._Obj_Option, false);
    if (PanelManager::Instance) PanelManager::Instance->OpenArmory(ARMORY_STATE::Equip, Select_UserChar);
}

// Equipping and changing go through the same armory screen in its Equip state; the commander
// passed along is the same in both cases.
void CharacterPanel::EquipArmroyClick() { ChangeArmroyClick(); }

void CharacterPanel::UnequipArmoryClick() {
    B_SoundManager::PlayClick();
    Show(widgets._Obj_Option, false);
    const ServerData* store = ServerData::Instance;
    // A second press is ignored while a release or a request is still running, so the same armory
    // is not taken off twice.
    if (!store || !Select_UserChar || IsRunning(routine_release_) || IsRunning(routine_unequip_)) return;
    wearer::TeamPlaces places = wearer::CollectPlaces(*store, Select_UserChar->seq);
    // A commander in no team goes straight to the request; otherwise IETeamRelease has to empty
    // his places first.
    if (places.empty()) {
        routine_unequip_ = StartRoutine(RequestUnEquip(Select_UserChar), "RequestUnEquip");
    } else {
        routine_release_ = StartRoutine(IETeamRelease(std::move(places), Select_UserChar), "IETeamRelease");
    }
}

// Both arguments are held by value, so the routine stays with the commander chosen at the click
// even if the selection moves on meanwhile. released lives in the routine's frame, which keeps the
// pointer valid across the wait.
engine::Routine CharacterPanel::IETeamRelease(wearer::TeamPlaces places, engine::Ref<UserCharInven_Info> commander) {
    bool released = false;
    auto leave = wearer::ConfirmAndLeaveTeams(std::move(places), &released);
    co_await leave;
    // If the teams were not left, it ends here and the armory stays on.
    if (!released) co_return;
    // The places have changed, so the team list is rebuilt before the request goes out.
    SetPlaceCharList();
    // Started as a routine of its own under routine_unequip_, so the check in UnequipArmoryClick
    // still holds presses back after this one has ended.
    routine_unequip_ = StartRoutine(RequestUnEquip(commander), "RequestUnEquip");
}

engine::Routine CharacterPanel::RequestUnEquip(engine::Ref<UserCharInven_Info> commander) {
    bool done = false;
    auto takeOff = wearer::UnequipArmory(std::move(commander), &done);
    co_await takeOff;
    // The screen is refreshed only when the request reports success; otherwise it keeps showing
    // the armory.
    if (done) ResetFromArmoryEquip();
}
