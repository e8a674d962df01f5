/*
 * Runs the team formation screen, which alternates between a view of the slot cards and a list for
 * filling one slot. Pressing a card sets curIndex, and from there SetCharScroll opens the list,
 * whose selection comes back through SetCharInfo and CellClick. Change and release requests go to
 * the server; their replies are written to ServerData before SetTeam redraws the cards from it.
 * isForm records which view is open and decides what Back does, while isInit keeps the tabs silent
 * during setup. Resume and ResetData frame each visit and put the shared state back to its start.
 */
#include "commanders/FormationPanel.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharLook.h"
#include "commanders/FormationItemInfo.h"
#include "commanders/FormationListScrollCon.h"
#include "commanders/FormationRules.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace routes = net::routes;

namespace {

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A new move replaces the one still running on the same widget.
engine::Tween Move(engine::RectTransform* rt, engine::Vec2 to, float seconds, engine::Ease ease) {
    engine::tween::Kill(rt);
    return engine::tween::AnchorPos(rt, to, seconds).SetEase(ease);
}

// Stays silent when no sound service is registered.
void PlaySE(const char* clip) {
    if (IPanelSound* sound = engine::Service<IPanelSound>::Get()) sound->PlaySE(clip, "Bullet", 0);
}

// Looks the team up afresh on each call, so callers see a new tab choice or a server update at
// once. The result is null without a store, and callers pass that on as a null team.
engine::Ref<UserTeam_Info> ShownTeam() {
    const ServerData* store = ServerData::Instance;
    return store ? Define::Teams::FindTeam(*store, Define::Teams::SelectedTeam()) : nullptr;
}

}  // namespace

// Null when there is no panel manager or when the panel found under that id is of another type.
FormationPanel* FormationPanel::Current() {
    PanelManager* pm = PanelManager::Instance;
    return pm ? dynamic_cast<FormationPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::Formation))) : nullptr;
}

void FormationPanel::Init() { UISetting(); }

void FormationPanel::UISetting() {
    // Listeners add up, so a second setup would make each press act twice; the flag lets only the
    // first call through.
    if (setUp_) return;
    setUp_ = true;
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    if (widgets._Button_Help) widgets._Button_Help->onClick.AddListener([this] { HelpClick(); });
    // Tabs count from 0 but teams from 1, so the tab at index 2 reports team 3. Capturing n by
    // value gives each listener its own number.
    for (int n = 0; n < 4; ++n)
        if (engine::Toggle* t = widgets._Toggle_Team[static_cast<size_t>(n)])
            t->onValueChanged.AddListener([this, n](bool on) { TeamClick(n + 1, on); });
    // Builds cards only if none were supplied. The card list and the three button lists grow
    // together, so one index means the same card in all of them.
    if (widgets.ItemInfo.empty() && widgets._FormationItem) {
        for (int i = 0; i < kSlots; ++i) {
            engine::RectTransform* anchor = widgets._Pos[static_cast<size_t>(i)];
            if (!anchor) continue;
            FormationItemInfo* card = FormationItemInfo::Build(anchor, "FormationItem" + std::to_string(i + 1));
            // Remembers where the slot sits before anything moves it; ToFormation and ResetData
            // bring the anchor back to this point.
            vecBasePos[static_cast<size_t>(i)] = anchor->anchoredPosition();
            widgets.ItemInfo.push_back(card);
            widgets._Button_Main.push_back(card->widgets._Button_Main);
            widgets._Button_Release.push_back(card->widgets._Button_Release);
            widgets._Button_TryChange.push_back(card->widgets._Button_TryChange);
        }
        widgets._FormationItem->SetActive(false);
    }
    for (size_t i = 0; i < widgets.ItemInfo.size(); ++i) {
        const int index = static_cast<int>(i);
        widgets._Button_Main[i]->onClick.AddListener([this, index] { ItemClick(index); });
        widgets._Button_TryChange[i]->onClick.AddListener([this, index] { TryChageButtonClick(index); });
        // Release takes no index and acts on curIndex, which ItemClick has set by the time it
        // opens this card's buttons.
        widgets._Button_Release[i]->onClick.AddListener([this] { ReleaseButtonClick(); });
    }
    if (widgets._Button_Change) widgets._Button_Change->onClick.AddListener([this] { ChangeClick(); });
}

void FormationPanel::Open() { gameObject()->SetActive(true); }
void FormationPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine FormationPanel::BackKey() {
    BackClick();
    co_await engine::NextFrame();
}

// isInit is still true here after an earlier Pause, so the tab changes made by InitTeam play no
// sound. It is cleared last, and from then on tabs answer as the player's own presses.
void FormationPanel::Resume() {
    curIndex = -1;
    isForm = true;
    InitTeam();
    isInit = false;
}

void FormationPanel::Pause() { ResetData(); }

void FormationPanel::InitTeam() {
    const int t = Define::Teams::SelectedTeam();
    for (int n = 1; n <= 4; ++n)
        if (engine::Toggle* toggle = widgets._Toggle_Team[static_cast<size_t>(n - 1)]) toggle->SetIsOn(n == t);
    // Called directly so the cards are filled even if no tab changes state and TeamClick is never
    // reached.
    SetTeam();
}

void FormationPanel::TeamClick(int team, bool active) {
    if (!active) {
        // The shown team's tab stays on: the four tabs always name one team.
        if (team == Define::Teams::SelectedTeam() && !isInit)
            if (engine::Toggle* t = widgets._Toggle_Team[static_cast<size_t>(team - 1)]) t->SetIsOnWithoutNotify(true);
        return;
    }
    if (!isInit) PlaySE("000se");
    // SetTeam takes no team number and asks for the selected one, so the choice has to be stored
    // before it runs.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SelectTeam, team);
    // Turning the other tabs off without notice keeps them from calling back into this method
    // through its inactive branch.
    for (int n = 1; n <= 4; ++n)
        if (engine::Toggle* t = widgets._Toggle_Team[static_cast<size_t>(n - 1)]; t && n != team) t->SetIsOnWithoutNotify(false);
    if (widgets._Text_Team) widgets._Text_Team->SetText(engine::Composite("TEAM {0:D2}", {team}));
    SetTeam();
    // The selected slot belonged to the team shown before, so the selection is dropped with the
    // switch.
    ResetSelectImage();
}

int FormationPanel::TeamPower() const {
    const ServerData* store = ServerData::Instance;
    return store ? commanders::TeamPower(*store, ShownTeam().get()) : 0;
}

// Animates the power figure and keeps the number currently visible in countShown_, so a later
// count can start from there instead of jumping. The target is stored even when there is no text
// to animate.
void FormationPanel::CountTo(int from, int to) {
    engine::Text* text = widgets._Text_BPCount;
    countTarget_ = to;
    if (!text) return;
    // The text follows the count started last.
    engine::tween::Kill(text);
    text->SetText(engine::FormatValue(from, "N0"));
    countShown_ = from;
    engine::tween::Count(text, from, to, kCountSeconds, [this, text](int v) {
        countShown_ = v;
        text->SetText(engine::FormatValue(v, "N0"));
    });
}

// Redraws the whole team from the store: the power counts up from 0 and each card gets the seq of
// its slot, where 0 gives an empty card. The loop stops at the shorter of cards and slots.
void FormationPanel::SetTeam() {
    const auto team = ShownTeam();
    CountTo(0, TeamPower());
    const std::array<int, 6> slots = commanders::TeamSlots(team.get());
    for (size_t k = 0; k < widgets.ItemInfo.size() && k < slots.size(); ++k) widgets.ItemInfo[k]->SetInfo(slots[k]);
}

// Returns a card to its unselected look. The index is not checked, so callers pass only a valid
// one. The pulse is killed before the scale is reset, or it would write its own scale over it.
void FormationPanel::CloseCard(int i) {
    FormationItemInfo* card = widgets.ItemInfo[static_cast<size_t>(i)];
    Show(card->widgets._FormButton, false);
    Show(card->widgets._Image_Default ? card->widgets._Image_Default->gameObject() : nullptr, true);
    if (card->widgets._Image_Select) {
        engine::tween::Kill(card->widgets._Image_Select->transform());
        card->widgets._Image_Select->transform()->SetLocalScale({1, 1, 1});
        card->widgets._Image_Select->gameObject()->SetActive(false);
    }
}

void FormationPanel::ItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(widgets.ItemInfo.size())) return;
    PlaySE("formation_change");
    curIndex = index;
    FormationItemInfo* pressed = widgets.ItemInfo[static_cast<size_t>(index)];
    if (pressed->IsEmpty()) {
        // An empty slot leads straight to the list. All empty cards restart their arrows together
        // so they bounce in step, and filled cards close their buttons.
        for (FormationItemInfo* card : widgets.ItemInfo) {
            if (card->IsEmpty()) {
                card->ArrowPingpong();
            } else {
                Show(card->widgets._FormButton, false);
            }
        }
        SetCharScroll(index, false);
        return;
    }
    for (int i = 0; i < static_cast<int>(widgets.ItemInfo.size()); ++i) {
        FormationItemInfo* card = widgets.ItemInfo[static_cast<size_t>(i)];
        if (i == index) {
            // The button group's visibility serves as the toggle: the first press on a filled card
            // opens it, a second press on the same card closes it. curIndex keeps pointing at the
            // card in both cases.
            if (card->widgets._FormButton && !card->widgets._FormButton->activeSelf()) {
                Show(card->widgets._FormButton, true);
                if (card->widgets._Image_Select) {
                    engine::Transform* select = card->widgets._Image_Select->transform();
                    card->widgets._Image_Select->gameObject()->SetActive(true);
                    engine::tween::Kill(select);
                    select->SetLocalScale({1, 1, 1});
                    // The frame swells by 2 percent over one second and back, for as long as the
                    // card stays selected.
                    engine::tween::Scale(select, 1.02f, 1).SetLoops(-1, engine::LoopType::Yoyo);
                }
            } else {
                CloseCard(i);
            }
        } else if (card->IsEmpty()) {
            card->SetArrowInitPos();
        } else {
            CloseCard(i);
        }
    }
}

// False for a null row and when there is no list. The list matches by object, so the row must be
// the one it holds.
bool FormationPanel::IsEligible(const UserCharInven_Info* row) const {
    return row && widgets._ScrollController && widgets._ScrollController->IsPossible(*row);
}

// Opens the list for one slot. SetFormationList reads curIndex to learn which slot is edited and
// selects the first cell, which also sets Select_UserChar; the power change and the button state
// are therefore worked out only after it.
void FormationPanel::SetCharScroll(int index, bool isChange) {
    StopTransition();
    TransitionsEffect = StartRoutine(ToCharList(index), "FormationPanel.ToCharList");
    FormationListScrollCon* list = widgets._ScrollController;
    if (!list) return;
    list->SetFormationList(0, isChange);
    if (!list->List_PossibleChar().empty()) SetBPChange();
    // The change button follows whoever the list shows selected, also when its selected index
    // did not change since the last opening.
    SetButtonActive(IsEligible(Select_UserChar.get()));
    // Shows eligible against all listed commanders, for example 5/8 when three of eight cannot
    // take the slot.
    if (widgets._Text_Count)
        widgets._Text_Count->SetText(engine::Composite(
            "{0}/{1}", {static_cast<int>(list->List_PossibleChar().size()), static_cast<int>(list->List_UserChar().size())}));
    // From here on Back returns to the cards instead of leaving the screen.
    isForm = false;
}

// Only starts the moves and then waits one frame; the tweens run on by themselves. Each move reads
// the widget's current position for the axis it does not change.
engine::Routine FormationPanel::ToCharList(int index) {
    curIndex = index;
    const engine::Ease quint = engine::Ease::InQuint;
    if (widgets._CharScroll) Move(widgets._CharScroll, {kScrollShownX, widgets._CharScroll->anchoredPosition().y}, kMoveSeconds, quint);
    if (widgets._FormBottom) Move(widgets._FormBottom, {widgets._FormBottom->anchoredPosition().x, kBottomListY}, kMoveSeconds, quint);
    if (widgets._Rect_CharBot) Move(widgets._Rect_CharBot, {widgets._Rect_CharBot->anchoredPosition().x, 0}, kMoveSeconds, quint);
    if (widgets._ChangeInfo) widgets._ChangeInfo->gameObject()->SetActive(true);
    for (int i = 0; i < kSlots; ++i) {
        engine::RectTransform* anchor = widgets._Pos[static_cast<size_t>(i)];
        if (!anchor) continue;
        if (i == index) {
            // The edited slot glides to its place beside the list while the other slots are
            // hidden. Its main button is switched off so that pressing it cannot open the list
            // again.
            Move(anchor, vecChangePos, kMoveSeconds, engine::Ease::InQuad);
            if (i < static_cast<int>(widgets._Button_Main.size())) widgets._Button_Main[static_cast<size_t>(i)]->SetInteractable(false);
        } else {
            anchor->gameObject()->SetActive(false);
        }
    }
    co_await engine::NextFrame();
}

// Undoes ToCharList. The cards are refilled first, so the slots that reappear already show the
// team as the store now has it.
engine::Routine FormationPanel::ToFormation() {
    SetTeam();
    const engine::Ease quint = engine::Ease::InQuint;
    if (widgets._CharScroll) Move(widgets._CharScroll, {kScrollHiddenX, widgets._CharScroll->anchoredPosition().y}, kMoveSeconds, quint);
    if (widgets._FormBottom) Move(widgets._FormBottom, {widgets._FormBottom->anchoredPosition().x, 0}, kMoveSeconds, quint);
    if (widgets._Rect_CharBot) Move(widgets._Rect_CharBot, {widgets._Rect_CharBot->anchoredPosition().x, kCharBotHiddenY}, kMoveSeconds, quint);
    if (widgets._ChangeInfo) widgets._ChangeInfo->gameObject()->SetActive(false);
    for (int i = 0; i < kSlots; ++i) {
        engine::RectTransform* anchor = widgets._Pos[static_cast<size_t>(i)];
        if (!anchor) continue;
        if (i == curIndex) {
            Move(anchor, vecBasePos[static_cast<size_t>(i)], kMoveSeconds, engine::Ease::InQuad);
            if (i < static_cast<int>(widgets._Button_Main.size())) widgets._Button_Main[static_cast<size_t>(i)]->SetInteractable(true);
        }
        anchor->gameObject()->SetActive(true);
    }
    // Must follow the loop, which needs curIndex to find the slot that was moved; this call sets
    // it to -1.
    ResetSelectImage();
    co_await engine::NextFrame();
}

void FormationPanel::TryChageButtonClick(int index) {
    if (index < 0 || index >= static_cast<int>(widgets.ItemInfo.size())) return;
    PlaySE("formation_change");
    SetCharScroll(index, true);
    SetButtonActive(widgets._ScrollController && !widgets._ScrollController->List_PossibleChar().empty());
    // The card stays visible beside the list, so its own release and change buttons are closed.
    Show(widgets.ItemInfo[static_cast<size_t>(index)]->widgets._FormButton, false);
}

// An ineligible commander leaves the preview card empty, since he could not stand in the slot, but
// the bottom panel still describes him. The same lookup result serves both, so an unknown seq
// reaches the bottom panel as null.
void FormationPanel::SetCharInfo(int char_seq) {
    const ServerData* store = ServerData::Instance;
    const commanders::CharRef c = store ? commanders::FindOwned(*store, char_seq) : nullptr;
    if (widgets._ChangeInfo) widgets._ChangeInfo->SetInfo(IsEligible(c.get()) ? char_seq : 0);
    if (widgets._CharBotInfo) widgets._CharBotInfo->SetInfo(c);
}

void FormationPanel::CellClick() {
    if (IsEligible(Select_UserChar.get())) {
        SetBPChange();
        SetButtonActive(true);
        return;
    }
    // An ineligible choice has no power change to show, so a white dash replaces it. The total
    // then counts from whatever number is visible back to the team's present power, undoing the
    // preview of an earlier candidate.
    if (widgets._Text_BPChange) {
        widgets._Text_BPChange->SetText("-");
        widgets._Text_BPChange->SetColor({1, 1, 1, 1});
    }
    CountTo(countShown_, TeamPower());
    SetButtonActive(false);
}

// Previews the team's power with the selected commander in the edited slot. It needs three
// figures: the present total, the power of whoever holds the slot, and the candidate's power.
void FormationPanel::SetBPChange() {
    if (widgets._Text_BPChange) widgets._Text_BPChange->gameObject()->SetActive(true);
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const auto team = ShownTeam();
    const int total = commanders::TeamPower(*store, team.get());
    const std::array<int, 6> slots = commanders::TeamSlots(team.get());
    // The range test comes before the array access, as curIndex is -1 when no slot is selected.
    // That case and an empty slot both count as an occupant with power 0.
    const int occupant = curIndex >= 0 && curIndex < kSlots && slots[static_cast<size_t>(curIndex)] != 0
                             ? commanders::RoundedPower(commanders::FindOwned(*store, slots[static_cast<size_t>(curIndex)]))
                             : 0;
    const int candidate = commanders::RoundedPower(Select_UserChar);
    const commanders::PowerChange change = commanders::BPChange(total, occupant, candidate);
    if (widgets._Text_BPChange) {
        widgets._Text_BPChange->SetText(change.text);
        widgets._Text_BPChange->SetColor(change.color);
    }
    CountTo(total, change.after);
}

// Colours the label along with the state, so a disabled button also reads as disabled.
void FormationPanel::SetButtonActive(bool active) {
    if (!widgets._Button_Change) return;
    widgets._Button_Change->SetInteractable(active);
    if (engine::Text* label = charui::LabelOf(widgets._Button_Change)) label->SetColor(active ? kChangeOn : kChangeOff);
}

void FormationPanel::ChangeClick() {
    // Change and release share request_, so neither can start while the other still waits for its
    // reply.
    if (!IsEligible(Select_UserChar.get()) || IsRunning(request_)) return;
    // Slots are numbered from 1 for the server, so curIndex 2 is sent as slot 3. Team, slot and
    // commander are passed as they are at the press, and later selections do not alter the
    // request.
    request_ = StartRoutine(RequestChange(Define::Teams::SelectedTeam(), curIndex + 1, Select_UserChar), "FormationPanel.Change");
}

// The parameters live in the coroutine's frame, so the commander is still held when the reply
// arrives, even if Select_UserChar has changed or been cleared by then.
engine::Routine FormationPanel::RequestChange(int team, int slot, engine::Ref<UserCharInven_Info> commander) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_user_team_change, {store->User->user_id, std::to_string(team),
                                                                        std::to_string(slot), std::to_string(commander->seq)});
    std::optional<UserTeamChange_Rp> rp = co_await reply;
    // Without a reply nothing has been changed yet: the list stays open and the player can press
    // again.
    if (!rp) co_return;
    // The store is updated before ToFormation starts, because its SetTeam draws the cards from the
    // store.
    store->ModifyUserTeamInfo(rp->data);
    StopTransition();
    TransitionsEffect = StartRoutine(ToFormation(), "FormationPanel.ToFormation");
    Show(widgets._Text_BPChange ? widgets._Text_BPChange->gameObject() : nullptr, false);
    isForm = true;
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlayVoice(commander->cha_id, Define::VoiceType::Deploy, 0);
}

void FormationPanel::ReleaseButtonClick() {
    // Needs a selected slot; after a team switch curIndex is -1 and the press does nothing.
    if (curIndex < 0 || curIndex >= kSlots || IsRunning(request_)) return;
    request_ = StartRoutine(RequestRelease(Define::Teams::SelectedTeam(), curIndex + 1), "FormationPanel.Release");
}

engine::Routine FormationPanel::RequestRelease(int team, int slot) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_user_team_unequip,
                                        {store->User->user_id, std::to_string(team), std::to_string(slot)});
    std::optional<UserTeamUnequip_Rp> rp = co_await reply;
    if (!rp) co_return;
    PlaySE("formation_release");
    // curIndex is tested again because the player may have switched teams during the wait, which
    // clears it. The request itself used the slot number fixed at the start.
    if (curIndex >= 0 && curIndex < static_cast<int>(widgets.ItemInfo.size())) CloseCard(curIndex);
    store->ModifyUserTeamInfo(rp->data);
    SetTeam();
    StopTransition();
}

// Works in two steps: from the list it goes back to the cards without sending anything, and only
// from the cards does it leave for the main screen.
void FormationPanel::BackClick() {
    PlaySE("000se");
    if (isForm) {
        if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
        return;
    }
    StopTransition();
    TransitionsEffect = StartRoutine(ToFormation(), "FormationPanel.ToFormation");
    Show(widgets._Text_BPChange ? widgets._Text_BPChange->gameObject() : nullptr, false);
    isForm = true;
}

void FormationPanel::HelpClick() {
    PlaySE("000se");
    charui::OpenHelp("pt0015", true);
}

// Clears the selection frame and forgets the slot. Unlike CloseCard it leaves the button group and
// the frame's scale alone; ItemClick sets the scale to 1 before it starts a new pulse.
void FormationPanel::ResetSelectImage() {
    if (curIndex >= 0 && curIndex < static_cast<int>(widgets.ItemInfo.size())) {
        FormationItemInfo* card = widgets.ItemInfo[static_cast<size_t>(curIndex)];
        Show(card->widgets._Image_Default ? card->widgets._Image_Default->gameObject() : nullptr, true);
        if (card->widgets._Image_Select) {
            engine::tween::Kill(card->widgets._Image_Select->transform());
            card->widgets._Image_Select->gameObject()->SetActive(false);
        }
    }
    curIndex = -1;
}

// Ends only the routine. Moves it has already started keep running until a new Move on the same
// widget or ResetData kills them.
void FormationPanel::StopTransition() {
    if (IsRunning(TransitionsEffect)) StopRoutine(TransitionsEffect);
}

// Puts the screen into its resting layout at once, without animation, so the next visit starts
// from the cards even if this one ended in the list.
void FormationPanel::ResetData() {
    StopTransition();
    const auto place = [](engine::RectTransform* rt, engine::Vec2 at) {
        if (!rt) return;
        // A move still under way would otherwise pull the widget off the position set on the next
        // line.
        engine::tween::Kill(rt);
        rt->SetAnchoredPosition(at);
    };
    place(widgets._FormBottom, {0, 0});
    place(widgets._CharScroll, {kScrollHiddenX, kScrollY});
    place(widgets._Rect_CharBot, {0, kCharBotHiddenY});
    Select_UserChar = nullptr;
    for (int i = 0; i < kSlots; ++i) {
        engine::RectTransform* anchor = widgets._Pos[static_cast<size_t>(i)];
        if (!anchor) continue;
        place(anchor, vecBasePos[static_cast<size_t>(i)]);
        anchor->gameObject()->SetActive(true);
        if (i < static_cast<int>(widgets._Button_Main.size())) widgets._Button_Main[static_cast<size_t>(i)]->SetInteractable(true);
    }
    if (widgets._ChangeInfo) widgets._ChangeInfo->gameObject()->SetActive(false);
    // Keeps the tabs silent until the next Resume has set them.
    isInit = true;
}
