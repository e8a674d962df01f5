/*
 * Runs the team board: four team tabs, a row of member slots, and the swapping or releasing of a
 * member. Opening the board or a tab leads through SettingTeam to SetTeam, which reveals the slots
 * one after another; a server answer leads through ApplyTeamAnswer to ChangeTeam, which redraws
 * one slot. A slot must be clicked before a commander is picked in the list: the click sets slot
 * and fills Locate_Icon, the pick fills Change_Icon, and PlaceClick sends the slot and the pick.
 * Placing and releasing share request_, so one request runs at a time.
 */
#include "commanders/CharFormation.h"

#include "commanders/CharIconLook.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharListScrollView.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/effects/FlipBooks.h"

#include "data/AmiscAssets.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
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

namespace A = Define::Amisc;
namespace routes = net::routes;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Null when the icon has no cover object or the cover carries no Image, so callers test it before
// fading.
engine::Image* CoverOf(const Char_Icon& icon) {
    return icon._Image_Cover ? icon._Image_Cover->GetComponent<engine::Image>() : nullptr;
}

engine::Ref<UserTeam_Info> PreferredTeam() {
    const ServerData* store = ServerData::Instance;
    return store ? Define::Teams::FindTeam(*store, Define::Teams::SelectedTeam()) : nullptr;
}

void Write(engine::Text* t, float v) {
    if (t) t->SetText(engine::FormatValue(v, "N0"));
}

}  // namespace

CharFormation* CharFormation::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Panel("CharFormation", parent, {0.5f, 1}, {0, -90}, {720, 700}, PopupLook::kPanel);
    // Switched off before the component is added, so the board isn't live while its widgets are
    // still null. UISetting wires the listeners once and passes over null buttons, so running it
    // too early would leave them dead for good.
    root->gameObject()->SetActive(false);
    CharFormation* b = root->gameObject()->AddComponent<CharFormation>();
    Widgets& w = b->widgets;
    w._Button_Back = charui::Button("_Button_Back", root, {0, 1}, {10, -10}, {120, 56}, "뒤로", false);
    w._Text_Taem = charui::Label("_Text_Taem", root, {0.5f, 1}, {0, -10}, {240, 56}, PopupLook::kTitleSize);
    for (int n = 0; n < 4; ++n) {
        // The tabs are spread evenly about the centre: n from 0 to 3 gives x -255, -85, 85 and
        // 255.
        engine::RectTransform* tab = charui::Panel("_Toggle_Team" + std::to_string(n + 1), root, {0.5f, 1},
                                                   {-255.0f + 170.0f * static_cast<float>(n), -76}, {160, 50}, PopupLook::kBorder);
        tab->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        w._Toggle_Team[static_cast<size_t>(n)] = tab->gameObject()->AddComponent<engine::Toggle>();
        w._Image_Arrow[static_cast<size_t>(n)] = charui::Panel("_Image_Arrow", tab, {0, 0.5f}, {104.5f, 0}, {20, 20}, PopupLook::kAccent)
                                                     ->gameObject()
                                                     ->GetComponent<engine::Image>();
    }
    for (int i = 0; i < kSlots; ++i) {
        const float x = -250.0f + 100.0f * static_cast<float>(i);
        engine::RectTransform* slotBox = charui::Panel("_Button_Formation" + std::to_string(i), root, {0.5f, 1}, {x, -150},
                                                       {96, 120}, PopupLook::kBorder);
        // A plain panel must be made a raycast target, or the button added to it would get no
        // clicks.
        slotBox->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        w._Button_Formation[static_cast<size_t>(i)] = slotBox->gameObject()->AddComponent<engine::Button>();
        w.Formation_Icon[static_cast<size_t>(i)] = commanders::MakeCharIcon(slotBox);
        SelectMark& mark = w._SelectMark[static_cast<size_t>(i)];
        mark._Image_Select = charui::Panel("_Image_Select", slotBox, kCentre, {0, 0}, {100, 124}, {0.95f, 0.55f, 0.16f, 0.4f})
                                 ->gameObject()
                                 ->GetComponent<engine::Image>();
        mark._Button_Release = charui::Button("_Button_Release", slotBox, {0.5f, 0}, {0, -40}, {90, 36}, "해제", false);
        mark._Obj_ChangeEffect = charui::Panel("_Obj_ChangeEffect", slotBox, kCentre, {-195, 171}, {30, 120}, {1, 1, 1, 0.3f})->gameObject();
        Show(mark._Image_Select, false);
        Show(mark._Button_Release, false);
        engine::Image* flash = charui::Panel("_Image_Effect", slotBox, kCentre, {0, 0}, {96, 120}, {1, 1, 1, 0.5f})
                                   ->gameObject()
                                   ->GetComponent<engine::Image>();
        flash->gameObject()->AddComponent<BaseEffect>();
        flash->gameObject()->SetActive(false);
        w._Image_Effect[static_cast<size_t>(i)] = flash;
    }
    w._Text_Line_1 = charui::Label("_Text_Line_1", root, {0, 1}, {20, -300}, {300, 36}, PopupLook::kBodySize);
    w._Text_Line_1->SetText("ATK");
    w._Text_Line_2 = charui::Label("_Text_Line_2", root, {0, 1}, {20, -350}, {300, 36}, PopupLook::kBodySize);
    w._Text_Line_2->SetText("DEF");
    // Before and after are both placed at the centre and would overlap. CalculateChangeStat moves
    // the before text to -300 when the after text is shown, which leaves the arrow at -150 midway
    // between them.
    const auto row = [&](const char* name, float y, engine::Text** before, engine::Text** after, engine::Image** arrow) {
        engine::RectTransform* box = charui::Box(name, root, {0.5f, 1}, {100, y}, {500, 40});
        *before = charui::Label("_Text_Before", box, kCentre, {0, 0}, {160, 40}, PopupLook::kBodySize);
        *arrow = charui::Panel("_Image_Arrow", box, kCentre, {-150, 0}, {24, 16}, PopupLook::kAccent)->gameObject()->GetComponent<engine::Image>();
        *after = charui::Label("_Text_After", box, kCentre, {0, 0}, {160, 40}, PopupLook::kBodySize);
    };
    row("ATK", -300, &w._Text_Before_ATK, &w._Text_After_ATK, &w._Image_Arrow_ATK);
    row("DEF", -350, &w._Text_Before_DEF, &w._Text_After_DEF, &w._Image_Arrow_DEF);
    w._Button_Locate = charui::Button("_Button_Locate", root, {0, 0}, {100, 120}, {110, 130}, "", false);
    w._Button_Change = charui::Button("_Button_Change", root, {0, 0}, {260, 120}, {110, 130}, "", false);
    b->Locate_Icon.icon = commanders::MakeCharIcon(w._Button_Locate->transform());
    b->Change_Icon.icon = commanders::MakeCharIcon(w._Button_Change->transform());
    w._Button_Place = charui::Button("_Button_Place", root, {1, 0}, {-20, 40}, {200, 64}, "배치", true);
    return b;
}

// Climbs from the board's parent until a CharacterPanel is found and keeps it. If none is found
// the result is null and the next call searches again, so callers test it.
CharacterPanel* CharFormation::Parent() {
    if (!parentPanel)
        for (engine::Transform* t = transform()->parent(); t && !parentPanel; t = t->parent())
            parentPanel = t->gameObject()->GetComponent<CharacterPanel>();
    return parentPanel;
}

void CharFormation::Start() { UISetting(); }

// Reached from both Start and OnEnable, and OnEnable again at each opening. The flag keeps the
// listeners from being added twice, which would make one click act twice.
void CharFormation::UISetting() {
    if (setUp_) return;
    setUp_ = true;
    Parent();
    Widgets& w = widgets;
    if (w._Button_Back) w._Button_Back->onClick.AddListener([this] { BackClick(); });
    for (int i = 0; i < kSlots; ++i) {
        if (auto* b = w._Button_Formation[static_cast<size_t>(i)]) b->onClick.AddListener([this, i] { CharacterClick(i); });
        if (auto* r = w._SelectMark[static_cast<size_t>(i)]._Button_Release) r->onClick.AddListener([this, i] { ReleaseClick(i); });
    }
    // Both icons start hidden with a transparent cover; PlaceEffect later fades that cover in to
    // white them out.
    for (PlaceChar_Info* p : {&Locate_Icon, &Change_Icon}) {
        Show(p->icon._Parent, false);
        if (engine::Image* cover = CoverOf(p->icon)) cover->SetColor({1, 1, 1, 0});
        Show(p->icon._Image_Cover, true);
    }
    if (w._Button_Locate) w._Button_Locate->onClick.AddListener([this] { LocateIconClick(); });
    if (w._Button_Change) w._Button_Change->onClick.AddListener([this] { ChangeIconClick(); });
    if (w._Button_Place) w._Button_Place->onClick.AddListener([this] { PlaceClick(); });
    for (int n = 0; n < 4; ++n)
        if (engine::Toggle* t = w._Toggle_Team[static_cast<size_t>(n)])
            t->onValueChanged.AddListener([this, n](bool on) { TeamClick(n + 1, on); });
}

// The order matters. InitData clears isPlace, so SettingTeam picks the full reveal, and set_team
// must be all false before InitTeam, which reads from it whether a toggle has already started that
// reveal.
void CharFormation::OnEnable() {
    UISetting();
    InitData();
    set_team.fill(false);
    InitTeam();
    StartArrow();
}

// SetPlaceChar only adds to listUseChar_, so it is emptied here and gathered afresh at the next
// opening. The arrow's tween loops endlessly and has to be killed by hand.
void CharFormation::OnDisable() {
    slot = 0;
    listUseChar_.clear();
    ResetChangeIcon();
    StopArrow();
}

void CharFormation::InitData() {
    char_seq.fill(0);
    isPlace = false;
    SetPlaceChar();
}

// Collects the members of the first four teams, each seq once: teams holding 7, 9 and 9, 12 add 7,
// 9, 12. The teams are read from the store, so it must be current before the call.
void CharFormation::SetPlaceChar() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    for (size_t r = 0; r < store->List_User_Team.size() && r < 4; ++r)
        for (int seq : Define::Teams::Slots(*store->List_User_Team[r]))
            if (std::find(listUseChar_.begin(), listUseChar_.end(), seq) == listUseChar_.end()) listUseChar_.push_back(seq);
}

// Turning on the selected team's toggle runs TeamClick, which marks set_team and starts the
// reveal. A toggle that was already on raises no event; set_team then stays all false and the
// reveal is started here instead.
void CharFormation::InitTeam() {
    const int t = Define::Teams::SelectedTeam();
    for (int n = 1; n <= 4; ++n)
        if (engine::Toggle* toggle = widgets._Toggle_Team[static_cast<size_t>(n - 1)]) toggle->SetIsOn(n == t);
    if (std::none_of(set_team.begin(), set_team.end(), [](bool b) { return b; })) SettingTeam();
}

// Team counts from 1, the arrays from 0. The choice is stored before SettingTeam and RebuildList
// run, because the routines take no team argument and look the selected one up again.
void CharFormation::TeamClick(int team, bool active) {
    engine::Image* arrow = widgets._Image_Arrow[static_cast<size_t>(team - 1)];
    if (!active) {
        if (arrow) engine::tween::Kill(arrow->transform());
        return;
    }
    set_team[static_cast<size_t>(team - 1)] = true;
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SelectTeam, team);
    // Switched off without notice, so that the other tabs don't call back into TeamClick while it
    // is still at work.
    for (int n = 1; n <= 4; ++n)
        if (engine::Toggle* t = widgets._Toggle_Team[static_cast<size_t>(n - 1)]; t && n != team) t->SetIsOnWithoutNotify(false);
    if (widgets._Text_Taem) widgets._Text_Taem->SetText(engine::Composite("Team {0:D2}", {team}));
    SettingTeam();
    ResetChangeIcon();
    RebuildList();
    for (SelectMark& m : widgets._SelectMark) {
        Show(m._Button_Release, false);
        Show(m._Image_Select, false);
    }
    if (arrow) {
        engine::tween::Kill(arrow->transform());
        // The tween is relative to where the arrow stands, so it is put back to its start first;
        // otherwise a restart halfway would swing over a shorter way than 104.5 to 120.
        arrow->transform()->SetLocalPosition({104.5f, 0, 0});
        engine::tween::LocalMoveX(arrow->transform(), 120, 0.7f).SetEase(engine::Ease::InCubic).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void CharFormation::RebuildList() {
    if (CharacterPanel* panel = Parent(); panel && panel->widgets._ScrollController) panel->widgets._ScrollController->SetFormationList(0);
}

// SelectedTeam must lie in 1 to 4, since n - 1 indexes the arrows.
void CharFormation::StartArrow() {
    const int n = Define::Teams::SelectedTeam();
    if (engine::Image* arrow = widgets._Image_Arrow[static_cast<size_t>(n - 1)])
        engine::tween::LocalMoveX(arrow->transform(), 120, 0.7f).SetEase(engine::Ease::InCubic).SetLoops(-1, engine::LoopType::Yoyo);
}

void CharFormation::StopArrow() {
    for (engine::Image* arrow : widgets._Image_Arrow)
        if (arrow) engine::tween::Kill(arrow->transform());
}

// A reveal still under way is stopped first, so two routines don't write to the same slots.
// isPlace is used up by one call: ApplyTeamAnswer sets it to have only the changed slot redrawn,
// and any later call gets the full reveal.
void CharFormation::SettingTeam() {
    if (IsRunning(SetTeamRoutine)) StopRoutine(SetTeamRoutine);
    if (isPlace) {
        isPlace = false;
        SetTeamRoutine = StartRoutine(ChangeTeam(), "CharFormation.ChangeTeam");
    } else {
        SetTeamRoutine = StartRoutine(SetTeam(), "CharFormation.SetTeam");
    }
}

void CharFormation::CalculateTeamStat(const UserTeam_Info* row) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const commanders::TeamStat s = commanders::SumTeamStat(*store, commanders::TeamMembers(*store, row));
    atk = s.atk;
    def = s.def;
}

// First hides the slots, whitens their covers and makes the two line labels transparent, then
// shows one slot every kRevealStep while its cover fades. Row and slots are read before the first
// wait, so the whole reveal works from one state of the team.
engine::Routine CharFormation::SetTeam() {
    const auto row = PreferredTeam();
    const std::array<int, 6> slots = commanders::TeamSlots(row.get());
    for (int i = 0; i < kSlots; ++i) {
        Char_Icon& icon = widgets.Formation_Icon[static_cast<size_t>(i)];
        if (engine::Image* cover = CoverOf(icon)) {
            // A fade left over from a stopped reveal would go on lowering the alpha set on the
            // next line.
            engine::tween::Kill(cover);
            cover->SetColor({1, 1, 1, 1});
        }
        Show(widgets._Button_Formation[static_cast<size_t>(i)], false);
    }
    for (engine::Text* line : {widgets._Text_Line_1, widgets._Text_Line_2}) {
        if (!line) continue;
        engine::tween::Kill(line);
        line->SetColor({line->color().r, line->color().g, line->color().b, 0});
    }
    // Stopping the routine doesn't stop its tweens, so an old count could go on writing over the
    // new team's figures.
    engine::tween::Kill(widgets._Text_Before_ATK);
    engine::tween::Kill(widgets._Text_Before_DEF);
    CalculateTeamStat(row.get());
    auto first = engine::WaitForSeconds(kRevealStep);
    co_await first;
    // The count runs in whole numbers from 0 over one second. The cast drops the fraction, so an
    // atk of 1234.7 ends at 1,234.
    if (widgets._Text_Before_ATK)
        engine::tween::Count(widgets._Text_Before_ATK, 0, static_cast<int>(atk), 1, [t = widgets._Text_Before_ATK](int v) { Write(t, static_cast<float>(v)); });
    if (widgets._Text_Before_DEF)
        engine::tween::Count(widgets._Text_Before_DEF, 0, static_cast<int>(def), 1, [t = widgets._Text_Before_DEF](int v) { Write(t, static_cast<float>(v)); });
    for (int i = 0; i < kSlots; ++i) {
        Show(widgets._Button_Formation[static_cast<size_t>(i)], true);
        if (engine::Image* cover = CoverOf(widgets.Formation_Icon[static_cast<size_t>(i)])) engine::tween::Fade(cover, 0, 1);
        SetCharacter(i, slots[static_cast<size_t>(i)]);
        // The ATK label comes in with the second slot and the DEF label with the fifth, so the
        // labels follow the reveal across the row.
        if (i == 1 && widgets._Text_Line_1) engine::tween::Fade(widgets._Text_Line_1, 1, 0.5f);
        if (i == 4 && widgets._Text_Line_2) engine::tween::Fade(widgets._Text_Line_2, 1, 0.5f);
        auto step = engine::WaitForSeconds(kRevealStep);
        co_await step;
    }
}

// Redraws only the slot that was placed or released. The slot is copied at the start because
// clicks during the wait can change the field; if it names no slot, only the team figures are
// counted again.
engine::Routine CharFormation::ChangeTeam() {
    const int s = slot;
    const auto row = PreferredTeam();
    const bool valid = s >= 0 && s < kSlots;
    if (valid) {
        if (engine::Image* cover = CoverOf(widgets.Formation_Icon[static_cast<size_t>(s)])) engine::tween::Kill(cover);
        Show(widgets._Button_Formation[static_cast<size_t>(s)], false);
        if (engine::GameObject* fx = widgets._SelectMark[static_cast<size_t>(s)]._Obj_ChangeEffect) {
            engine::tween::Kill(fx->transform());
            fx->transform()->SetLocalPosition({-195, 171, 0});
        }
    }
    engine::tween::Kill(widgets._Text_Before_ATK);
    engine::tween::Kill(widgets._Text_Before_DEF);
    CalculateTeamStat(row.get());
    auto wait = engine::WaitForSeconds(kRevealStep);
    co_await wait;
    if (widgets._Text_Before_ATK)
        engine::tween::Count(widgets._Text_Before_ATK, 0, static_cast<int>(atk), 1, [t = widgets._Text_Before_ATK](int v) { Write(t, static_cast<float>(v)); });
    if (widgets._Text_Before_DEF)
        engine::tween::Count(widgets._Text_Before_DEF, 0, static_cast<int>(def), 1, [t = widgets._Text_Before_DEF](int v) { Write(t, static_cast<float>(v)); });
    if (valid) {
        Show(widgets._Button_Formation[static_cast<size_t>(s)], true);
        Show(widgets._SelectMark[static_cast<size_t>(s)]._Button_Release, false);
        Show(widgets._SelectMark[static_cast<size_t>(s)]._Image_Select, false);
        // From its start at (-195, 171) the strip travels 427 to the right and 427 down, so it
        // crosses the slot at 45 degrees.
        if (engine::GameObject* fx = widgets._SelectMark[static_cast<size_t>(s)]._Obj_ChangeEffect)
            engine::tween::LocalMove(fx->transform(), {232, -256, 0}, 0.4f);
        SetCharacter(s, commanders::TeamSlots(row.get())[static_cast<size_t>(s)]);
    }
    slot = -1;
}

// Slots and the two large icons share the painting in SetChangeIcon. The holder is a throwaway
// wrapper around the slot's icon; the number that lasts is the one in char_seq, which
// CharacterClick and ReleaseClick read.
void CharFormation::SetCharacter(int index, int seq) {
    Char_Icon& icon = widgets.Formation_Icon[static_cast<size_t>(index)];
    char_seq[static_cast<size_t>(index)] = seq;
    PlaceChar_Info holder{icon, 0};
    SetChangeIcon(holder, seq);
}

// A seq of 0 means empty and hides the icon. A seq with no owned commander hides it too but stays
// in p.char_seq, so a hidden icon alone doesn't prove that the number is 0.
void CharFormation::SetChangeIcon(PlaceChar_Info& p, int seq) {
    p.char_seq = seq;
    const ServerData* store = ServerData::Instance;
    const commanders::CharRef c = seq != 0 && store ? commanders::FindOwned(*store, seq) : nullptr;
    if (!c) {
        Show(p.icon._Parent, false);
        return;
    }
    Show(p.icon._Parent, true);
    if (p.icon._Image_Char) p.icon._Image_Char->SetSprite(A::GetCharaterIconSprite(c->cha_id));
    if (p.icon._Text_Lv) p.icon._Text_Lv->SetText("LV." + std::to_string(c->level));
}

// Slot is set before the highlight is tested, because a second click on the highlighted slot is
// passed to LocateIconClick, which acts on slot and takes the choice back.
void CharFormation::CharacterClick(int i) {
    slot = i;
    SelectMark& chosen = widgets._SelectMark[static_cast<size_t>(i)];
    if (chosen._Image_Select && chosen._Image_Select->gameObject()->activeSelf()) {
        LocateIconClick();
        return;
    }
    for (int k = 0; k < kSlots; ++k) {
        SelectMark& m = widgets._SelectMark[static_cast<size_t>(k)];
        const bool on = k == i;
        Show(m._Image_Select, on);
        // Release is offered only where the slot's icon is showing, that is, where there is a
        // commander to take out.
        Show(m._Button_Release, on && widgets.Formation_Icon[static_cast<size_t>(k)]._Parent &&
                                    widgets.Formation_Icon[static_cast<size_t>(k)]._Parent->activeSelf());
    }
    SetChangeIcon(Locate_Icon, char_seq[static_cast<size_t>(i)]);
    StartRoutine(SelectEffect(i), "CharFormation.SelectEffect");
    // With a candidate already on show, a new slot means another member would leave, so the
    // preview is worked out again.
    if (Change_Icon.icon._Parent && Change_Icon.icon._Parent->activeSelf() && Parent()) CalculateChangeStat(Parent()->Select_UserChar);
}

engine::Routine CharFormation::SelectEffect(int index) {
    engine::Image* flash = widgets._Image_Effect[static_cast<size_t>(index)];
    if (!flash) co_return;
    flash->gameObject()->SetActive(true);
    const BaseEffect* effect = flash->gameObject()->GetComponent<BaseEffect>();
    const double seconds = effect ? effect->repeatSpeed * static_cast<double>(effect->_Effect.size()) : 0;
    auto wait = engine::WaitForSeconds(seconds);
    co_await wait;
    flash->gameObject()->SetActive(false);
}

// Takes the slot choice back. The candidate goes with it, since its preview was worked out against
// that slot, and slot becomes -1, which PlaceClick refuses.
void CharFormation::LocateIconClick() {
    if (slot == -1) return;
    if (slot >= 0 && slot < kSlots) {
        SelectMark& m = widgets._SelectMark[static_cast<size_t>(slot)];
        if (m._Image_Select && m._Image_Select->gameObject()->activeSelf()) {
            Show(Locate_Icon.icon._Parent, false);
            Locate_Icon.char_seq = 0;
            if (Change_Icon.icon._Parent && Change_Icon.icon._Parent->activeSelf()) ClearCandidate();
        }
    }
    for (SelectMark& m : widgets._SelectMark) {
        Show(m._Button_Release, false);
        Show(m._Image_Select, false);
    }
    slot = -1;
}

// The highlight is the test here rather than slot, because OnDisable leaves slot at 0 with nothing
// highlighted.
static bool AnySlotSelected(const std::array<CharFormation::SelectMark, CharFormation::kSlots>& marks) {
    return std::any_of(marks.begin(), marks.end(),
                       [](const CharFormation::SelectMark& m) { return m._Image_Select && m._Image_Select->gameObject()->activeSelf(); });
}

// Picking works as a switch: a commander not yet the candidate becomes it, and picking the same
// one again clears him. Without a highlighted slot nothing happens, as there would be no member to
// compare against.
void CharFormation::CellClick() {
    CharacterPanel* panel = Parent();
    if (!panel || !AnySlotSelected(widgets._SelectMark) || !panel->Select_UserChar) return;
    if (Change_Icon.char_seq == panel->Select_UserChar->seq) {
        ClearCandidate();
        return;
    }
    SetChangeIcon(Change_Icon, panel->Select_UserChar->seq);
    CalculateChangeStat(panel->Select_UserChar);
}

// Differs from CellClick in one case: when the commander is already the candidate he stays,
// instead of being cleared.
void CharFormation::StopCell() {
    CharacterPanel* panel = Parent();
    if (!panel || !AnySlotSelected(widgets._SelectMark) || !panel->Select_UserChar) return;
    if (Change_Icon.char_seq == panel->Select_UserChar->seq) return;
    SetChangeIcon(Change_Icon, panel->Select_UserChar->seq);
    CalculateChangeStat(panel->Select_UserChar);
}

void CharFormation::ChangeIconClick() {
    if (Change_Icon.icon._Parent && Change_Icon.icon._Parent->activeSelf()) ClearCandidate();
}

void CharFormation::HidePreview() {
    Show(widgets._Text_After_ATK, false);
    Show(widgets._Text_After_DEF, false);
    Show(widgets._Image_Arrow_ATK, false);
    Show(widgets._Image_Arrow_DEF, false);
    for (engine::Text* t : {widgets._Text_Before_ATK, widgets._Text_Before_DEF})
        if (t) engine::RectTransform::Of(t->gameObject())->SetAnchoredPosition({0, 0});
}

// The number must go to 0 along with the hidden icon, because PlaceClick looks at the number and
// not at the icon.
void CharFormation::ClearCandidate() {
    Show(Change_Icon.icon._Parent, false);
    Change_Icon.char_seq = 0;
    HidePreview();
}

// One entry is kept per slot, null for an empty one, so slot indexes the list directly. The
// present total is summed first; then the slot's entry is removed and the candidate added at the
// end. With seqs 5, 0, 8, 0, 0, 0, slot 2 and candidate 9, the second sum runs over 5, 0, 0, 0, 0,
// 9.
void CharFormation::CalculateChangeStat(const engine::Ref<UserCharInven_Info>& c) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const auto row = PreferredTeam();
    std::vector<commanders::CharRef> entries;
    for (int seq : commanders::TeamSlots(row.get())) entries.push_back(seq != 0 ? commanders::FindOwned(*store, seq) : nullptr);
    const commanders::TeamStat before = commanders::SumTeamStat(*store, entries);
    if (slot >= 0 && slot < static_cast<int>(entries.size())) entries.erase(entries.begin() + slot);
    if (c) entries.push_back(commanders::FindOwned(*store, c->seq));
    const commanders::TeamStat after = commanders::SumTeamStat(*store, entries);
    Show(widgets._Text_After_ATK, true);
    Show(widgets._Text_After_DEF, true);
    Show(widgets._Image_Arrow_ATK, true);
    Show(widgets._Image_Arrow_DEF, true);
    for (engine::Text* t : {widgets._Text_Before_ATK, widgets._Text_Before_DEF})
        if (t) engine::RectTransform::Of(t->gameObject())->SetAnchoredPosition({-300, 0});
    const auto paint = [](engine::Text* t, float value, float was) {
        if (!t) return;
        Write(t, value);
        // Only a lower value turns red; an equal one is painted green like a gain.
        t->SetColor(value < was ? engine::Color{1, 0.176f, 0.1f, 1} : engine::Color{0.13f, 1, 0.1f, 1});
    };
    paint(widgets._Text_After_ATK, after.atk, before.atk);
    paint(widgets._Text_After_DEF, after.def, before.def);
}

void CharFormation::PlaceClick() {
    // A slot must be chosen: after a change the board holds none, and a slot number of 0 names
    // no slot of a team.
    if (Change_Icon.char_seq == 0 || slot < 0 || slot >= kSlots || IsRunning(request_)) return;
    // Slots count from 0 on the board and from 1 in the request, so slot 0 is sent as 1. The
    // values are copied at the click, and later choices don't change what is sent.
    request_ = StartRoutine(RequestPlace(Define::Teams::SelectedTeam(), slot + 1, Change_Icon.char_seq), "CharFormation.Place");
}

// Without an answer the routine ends early, leaving the team, the candidate and the preview in
// place, so the player can press the button again.
engine::Routine CharFormation::RequestPlace(int team, int slotNum, int cha_seq) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_user_team_change,
                                        {store->User->user_id, std::to_string(team), std::to_string(slotNum), std::to_string(cha_seq)});
    std::optional<UserTeamChange_Rp> rp = co_await reply;
    if (!rp) co_return;
    ApplyTeamAnswer(rp->data);
    StartRoutine(PlaceEffect(), "CharFormation.PlaceEffect");
    HidePreview();
    // The candidate is in: nothing is left to place until the next choice.
    Change_Icon.char_seq = 0;
}

// The store takes the new rows first, because everything after it reads the teams from there.
// isPlace must be set before SettingTeam, which would otherwise replay the whole reveal.
void CharFormation::ApplyTeamAnswer(const engine::List<UserTeam_Info>& rows) {
    if (ServerData* store = ServerData::Instance) store->ModifyUserTeamInfo(rows);
    isPlace = true;
    SetPlaceChar();
    SettingTeam();
    RebuildList();
}

// Lets the two large icons trade places, whitens them and puts them back hidden. Positions are
// read before the tweens start, since both are needed as targets and again for the return. Across
// takes 0.5 seconds with easing and down 0.4, so the paths bend.
engine::Routine CharFormation::PlaceEffect() {
    engine::Transform* a = Locate_Icon.icon._Parent ? Locate_Icon.icon._Parent->transform() : nullptr;
    engine::Transform* b = Change_Icon.icon._Parent ? Change_Icon.icon._Parent->transform() : nullptr;
    if (!a || !b) co_return;
    const engine::Vec3 pa = a->position();
    const engine::Vec3 pb = b->position();
    engine::tween::MoveX(a, pb.x, 0.5f).SetEase(engine::Ease::InCubic);
    engine::tween::MoveY(a, pb.y, 0.4f);
    engine::tween::MoveX(b, pa.x, 0.5f).SetEase(engine::Ease::InCubic);
    engine::tween::MoveY(b, pa.y, 0.4f);
    // Slightly longer than the 0.5 second move, so the fade begins once both icons have arrived.
    auto swap = engine::WaitForSeconds(0.55);
    co_await swap;
    engine::Image* ca = CoverOf(Locate_Icon.icon);
    engine::Image* cb = CoverOf(Change_Icon.icon);
    if (ca) engine::tween::Fade(ca, 1, 0.4f);
    if (cb) engine::tween::Fade(cb, 1, 0.4f);
    auto fade = engine::WaitForSeconds(0.4);
    co_await fade;
    // The same icons serve the next choice, so their places and transparent covers are restored
    // before they are hidden; left as they are, they would reappear swapped and white.
    engine::tween::Kill(a);
    engine::tween::Kill(b);
    a->SetPosition(pa);
    b->SetPosition(pb);
    if (ca) ca->SetColor({1, 1, 1, 0});
    if (cb) cb->SetColor({1, 1, 1, 0});
    Show(Locate_Icon.icon._Parent, false);
    Show(Change_Icon.icon._Parent, false);
}

// The running request is tested before slot is touched, so a refused click leaves the choice
// alone. Slot then has to be set, because ChangeTeam redraws the slot it names after the answer.
void CharFormation::ReleaseClick(int i) {
    if (IsRunning(request_)) return;
    slot = i;
    for (int k = 0; k < kSlots; ++k) {
        Show(widgets._SelectMark[static_cast<size_t>(k)]._Button_Release, k == i);
        Show(widgets._SelectMark[static_cast<size_t>(k)]._Image_Select, k == i);
    }
    SetChangeIcon(Locate_Icon, char_seq[static_cast<size_t>(i)]);
    if (Parent()) CalculateChangeStat(Parent()->Select_UserChar);
    request_ = StartRoutine(RequestRelease(Define::Teams::SelectedTeam(), i + 1), "CharFormation.Release");
}

// Follows the same path as RequestPlace but without the trading of icons, so both are simply
// hidden. Without an answer the slot stays highlighted and the team unchanged.
engine::Routine CharFormation::RequestRelease(int team, int slotNum) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_user_team_unequip, {store->User->user_id, std::to_string(team), std::to_string(slotNum)});
    std::optional<UserTeamUnequip_Rp> rp = co_await reply;
    if (!rp) co_return;
    ApplyTeamAnswer(rp->data);
    Show(Locate_Icon.icon._Parent, false);
    Show(Change_Icon.icon._Parent, false);
    HidePreview();
    Change_Icon.char_seq = 0;
}

// Clears highlights, both large icons and the preview but leaves slot as it is. PlaceClick still
// refuses afterwards, because the candidate's number is 0.
void CharFormation::ResetChangeIcon() {
    for (SelectMark& m : widgets._SelectMark) {
        Show(m._Button_Release, false);
        Show(m._Image_Select, false);
    }
    Show(Locate_Icon.icon._Parent, false);
    Show(Change_Icon.icon._Parent, false);
    Locate_Icon.char_seq = 0;
    Change_Icon.char_seq = 0;
    HidePreview();
}

void CharFormation::BackClick() {
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}
