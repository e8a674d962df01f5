/*
 * Builds the team summary, fills it from the store and plays its reveal. Create assembles the
 * widgets on an inactive object and then activates it, which runs Awake (icons and toggle
 * listeners) and OnEnable (the first display). OnEnable and a toggle that turns on both lead to
 * SetInfo, which reads the chosen team into shownTeam_, sets icons and totals from ServerData, and
 * restarts the two routines that animate the icons and the bars. The choice lives in the prefs, so
 * it has to be written before SetInfo runs. A restart can cut a routine at a wait, so both
 * routines begin by killing old tweens and resetting their widgets.
 */
#include "campaign/StageTeamInfoBoard.h"

#include "commanders/CharIconLook.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/FormationRules.h"
#include "ui/PopupLook.h"

#include "data/AmiscAssets.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace {

namespace A = Define::Amisc;
using charshow::Show;

// Anchor at the top centre of the parent; y offsets from it are negative because y grows upwards.
constexpr engine::Vec2 kTop{0.5f, 1};
// Seconds before the first icon, between icons, and before the bars refill.
constexpr float kStep = 0.1f;
// The record bars' fills are part of the look: each row's longest bar is full.
constexpr float kAttackFills[StageTeamInfoBoard::kBars] = {1.0f, 0.72f, 0.55f, 0.84f};
// These fills are also the first targets of SetRecordRoutine, which reads them back from the bars,
// so a changed value here changes where the bars refill to.
constexpr float kDefenceFills[StageTeamInfoBoard::kBars] = {0.66f, 1.0f, 0.48f, 0.8f};
constexpr engine::Color kAttackBar = engine::Color::FromHex(0xE07A5F);
constexpr engine::Color kDefenceBar = engine::Color::FromHex(0x5FA8E0);

// The dark back plate is made first so that it lies behind the bar of the same size and place, and
// shows through where the fill is short. The returned image is the filled one, the part that the
// refill animates.
engine::Image* Bar(engine::Transform* parent, const std::string& name, engine::Vec2 pos, float fill, engine::Color color) {
    charui::Panel(name + "Back", parent, {0, 1}, pos, {90, 14}, engine::Color{0, 0, 0, 0.35f});
    engine::Image* bar = charui::Panel(name, parent, {0, 1}, pos, {90, 14}, color)->gameObject()->GetComponent<engine::Image>();
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(fill);
    return bar;
}

// A missing texture gives a null sprite, so a caller can assign the result without a check of its
// own.
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<engine::Texture2D>& texture) {
    return texture ? engine::Sprite::FromTexture(texture) : nullptr;
}

// Changes the opacity and keeps the colour; a null text is skipped.
void SetAlpha(engine::Text* t, float a) {
    if (t) t->SetColor({t->color().r, t->color().g, t->color().b, a});
}

}  // namespace

// Returns the finished board already awake: by the time the caller gets it under an active parent,
// the chosen team has been filled in and the routines started. A listener the caller adds to
// OnChangeTeam therefore misses whatever was raised during creation.
StageTeamInfoBoard* StageTeamInfoBoard::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* root = charui::Panel("StageTeamInfoBoard", parent, kTop, pos, {680, 270}, PopupLook::kPanel);
    // Built whole before it wakes: set-up binds the toggles and makes the icons.
    root->gameObject()->SetActive(false);
    auto* board = root->gameObject()->AddComponent<StageTeamInfoBoard>();
    Widgets& w = board->widgets;
    w._TextTeamNum = charui::Label("_TextTeamNum", root, {0, 1}, {20, -12}, {200, 40}, PopupLook::kTitleSize);
    w._TextTeamNum->SetAlignment(engine::TextAnchor::MiddleLeft);
    for (int n = 0; n < 4; ++n) {
        engine::RectTransform* tab = charui::Panel("_ToggleTeam0" + std::to_string(n + 1), root, {1, 1},
                                                   {-300.0f + 90.0f * static_cast<float>(n), -12}, {84, 40}, PopupLook::kBorder);
        // The tab's own image takes the taps. The check mark covers it completely and merely shows
        // the state, so it is kept out of the hit test.
        tab->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        engine::RectTransform* mark = charui::Panel("Checkmark", tab, {0.5f, 0.5f}, {0, 0}, {84, 40}, PopupLook::kAccent);
        mark->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
        charui::Label("Label", tab, {0.5f, 0.5f}, {0, 0}, {84, 40}, PopupLook::kSmallSize)->SetText(std::to_string(n + 1));
        auto* toggle = tab->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetGraphic(mark->gameObject()->GetComponent<engine::Image>());
        // Every toggle starts off, so the SetIsOn(true) in OnEnable is a real change for the
        // chosen team.
        toggle->SetIsOnWithoutNotify(false);
        w._ToggleTeam[static_cast<size_t>(n)] = toggle;
    }
    for (int i = 0; i < kSlots; ++i) {
        // The centres run from -250 to 250 in steps of 100, symmetrical about the middle; holders
        // 88 wide leave gaps of 12.
        engine::RectTransform* holder = charui::Box("_IconHolder" + std::to_string(i + 1), root, kTop,
                                                    {-250.0f + 100.0f * static_cast<float>(i), -62}, {88, 88});
        w._IconHolder.push_back(holder);
    }
    w._TextLine01 = charui::Label("_TextLine01", root, {0, 1}, {20, -176}, {90, 30}, PopupLook::kSmallSize);
    w._TextLine01->SetText("공격력");
    w._TextLine02 = charui::Label("_TextLine02", root, {0, 1}, {20, -220}, {90, 30}, PopupLook::kSmallSize);
    w._TextLine02->SetText("방어력");
    w._TextTotalAttack = charui::Label("_TextTotalAttack", root, {0, 1}, {110, -176}, {140, 30}, PopupLook::kBodySize);
    w._TextTotalDefence = charui::Label("_TextTotalDefence", root, {0, 1}, {110, -220}, {140, 30}, PopupLook::kBodySize);
    for (engine::Text* t : {w._TextLine01, w._TextLine02, w._TextTotalAttack, w._TextTotalDefence})
        t->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextTotalAttack->SetColor(PopupLook::kAccent);
    w._TextTotalDefence->SetColor(PopupLook::kAccent);
    for (int i = 0; i < kBars; ++i) {
        // Left edges at 262, 362, 462 and 562: the last bar ends at 652, inside the board's 680.
        const float x = 262.0f + 100.0f * static_cast<float>(i);
        w._ImageAttack.push_back(Bar(root, "_ImageAttack" + std::to_string(i + 1), {x, -184}, kAttackFills[i], kAttackBar));
        w._ImageDefence.push_back(Bar(root, "_ImageDefence" + std::to_string(i + 1), {x, -228}, kDefenceFills[i], kDefenceBar));
    }
    root->gameObject()->SetActive(true);
    return board;
}

// The icons have to exist before OnEnable follows, because SetIcon ignores an index without an
// icon. The listeners capture n by value and pass on the team number, 1 to 4, not the array index.
void StageTeamInfoBoard::Awake() {
    InitIcon();
    for (int n = 0; n < 4; ++n) {
        if (engine::Toggle* t = widgets._ToggleTeam[static_cast<size_t>(n)])
            t->onValueChanged.AddListener([this, n](bool on) { OnTeamValueChange(n + 1, on); });
    }
}

// Keeps m_CharIcon the same length as _IconHolder, which SetFormationRoutine relies on when it
// indexes both with one counter. An entry that already has its _Parent is left alone, so a
// repeated call makes no second icon.
void StageTeamInfoBoard::InitIcon() {
    m_CharIcon.resize(widgets._IconHolder.size());
    for (size_t i = 0; i < widgets._IconHolder.size(); ++i) {
        if (m_CharIcon[i]._Parent) continue;
        m_CharIcon[i] = commanders::MakeCharIcon(widgets._IconHolder[i], 84);
    }
}

// Fills the board before touching the toggles, because on a later show the chosen toggle may
// already be on and then no handler would run. If it was off, SetInfo runs twice in this call,
// once from here and once through OnTeamValueChange. The team must be 1 to 4, since team - 1
// indexes the toggles.
void StageTeamInfoBoard::OnEnable() {
    const int team = Define::Teams::SelectedTeam();
    shownTeam_ = team;
    SetInfo();
    // Only the chosen team's toggle is on; one that turns on by this runs its handler.
    for (int n = 1; n <= 4; ++n) {
        if (engine::Toggle* t = widgets._ToggleTeam[static_cast<size_t>(n - 1)]; t && n != team) t->SetIsOnWithoutNotify(false);
    }
    if (engine::Toggle* t = widgets._ToggleTeam[static_cast<size_t>(team - 1)]) t->SetIsOn(true);
}

// Keeps the four toggles exclusive by hand. Going from team 2 to team 3, toggle 3 reports true, 3
// is stored, and toggle 2 is put out silently, so it doesn't report back here.
void StageTeamInfoBoard::OnTeamValueChange(int team, bool value) {
    if (!value) {
        // A tap on the team already chosen changes nothing, and its toggle stays lit.
        if (team == Define::Teams::SelectedTeam())
            widgets._ToggleTeam[static_cast<size_t>(team - 1)]->SetIsOnWithoutNotify(true);
        return;
    }
    // Stored first: SetInfo takes no team and asks SelectedTeam() again, as a listener of
    // OnChangeTeam may do too.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SelectTeam, team);
    for (int n = 1; n <= 4; ++n) {
        if (engine::Toggle* t = widgets._ToggleTeam[static_cast<size_t>(n - 1)]; t && n != team) t->SetIsOnWithoutNotify(false);
    }
    SetInfo();
    if (OnChangeTeam.hasListeners()) OnChangeTeam.Invoke();
}

// Safe to repeat at any moment: a routine still running is stopped before its successor starts,
// otherwise two runs would hide and reveal the same icons against each other.
void StageTeamInfoBoard::SetInfo() {
    // Read before the two setters below, which both look up the team by shownTeam_.
    shownTeam_ = Define::Teams::SelectedTeam();
    SetTeamFormation();
    SetTeamInfo();
    if (m_FormationRoutine.valid()) StopRoutine(m_FormationRoutine);
    m_FormationRoutine = StartRoutine(SetFormationRoutine(), "StageTeamInfoBoard.SetFormationRoutine");
    if (m_RecordRoutine.valid()) StopRoutine(m_RecordRoutine);
    m_RecordRoutine = StartRoutine(SetRecordRoutine(), "StageTeamInfoBoard.SetRecordRoutine");
}

// Without a store or a row for the team, TeamSlots gets null. For team 3 the title reads "Team03".
void StageTeamInfoBoard::SetTeamFormation() {
    const ServerData* store = ServerData::Instance;
    const auto row = store ? Define::Teams::FindTeam(*store, shownTeam_) : nullptr;
    widgets._TextTeamNum->SetText(engine::Composite("Team0{0}", {shownTeam_}));
    const std::array<int, 6> slots = commanders::TeamSlots(row.get());
    for (int i = 0; i < kSlots; ++i) SetIcon(i, slots[static_cast<size_t>(i)]);
}

// A seq of 0 stands for an empty slot and isn't looked up. Hiding acts on the icon's _Parent,
// while SetFormationRoutine switches the holder, so an empty slot still takes its step in the
// reveal.
void StageTeamInfoBoard::SetIcon(int index, int char_seq) {
    if (index < 0 || index >= static_cast<int>(m_CharIcon.size())) return;
    Char_Icon& icon = m_CharIcon[static_cast<size_t>(index)];
    const ServerData* store = ServerData::Instance;
    const commanders::CharRef c = char_seq != 0 && store ? commanders::FindOwned(*store, char_seq) : nullptr;
    if (!c) {
        Show(icon._Parent, false);
        return;
    }
    Show(icon._Parent, true);
    const Character_Info* info = commanders::CharacterOf(*store, c->cha_id);
    icon._Image_Char->SetSprite(A::GetCharaterIconSprite(c->cha_id));
    icon._Text_Lv->SetText("LV." + std::to_string(c->level));
    // Without a character row both sprites are cleared, so the slot doesn't keep the badges of the
    // commander shown before.
    icon._Image_Grade->SetSprite(info ? SpriteOf(A::GetRatingTexture(info->rating_id)) : nullptr);
    icon._Image_Property->SetSprite(info ? SpriteOf(A::GetPropertyTexture(info->property_id)) : nullptr);
}

void StageTeamInfoBoard::SetTeamInfo() {
    // The team board's own totals, so both screens show the same figures for a team.
    const ServerData* store = ServerData::Instance;
    const auto row = store ? Define::Teams::FindTeam(*store, shownTeam_) : nullptr;
    const commanders::TeamStat sum =
        store ? commanders::SumTeamStat(*store, commanders::TeamMembers(*store, row.get())) : commanders::TeamStat{};
    // The fields hold the final totals at once, while the labels are still counting towards them.
    _TotalAtk = sum.atk;
    _TotalDef = sum.def;
    for (auto [text, total] : {std::pair{widgets._TextTotalAttack, _TotalAtk}, std::pair{widgets._TextTotalDefence, _TotalDef}}) {
        // A count still running from the last team would go on writing to the same label, so it is
        // killed before the new one starts. The format rounds and groups: 12345.4 shows as 12,345.
        engine::tween::Kill(text);
        text->SetText("0");
        engine::tween::Value(text, 0.0f, total, 0.5f, [text](float v) { text->SetText(engine::Composite("{0:N0}", {v})); });
    }
}

// Uncovers the icons one by one: the icon at index i appears about 0.1 * (i + 1) seconds after the
// start, so the sixth comes at 0.6, and its cover then takes one more second to fade.
engine::Routine StageTeamInfoBoard::SetFormationRoutine() {
    for (size_t i = 0; i < m_CharIcon.size(); ++i) {
        if (auto* cover = m_CharIcon[i]._Image_Cover ? m_CharIcon[i]._Image_Cover->GetComponent<engine::Image>() : nullptr) {
            // A fade left over from a stopped run would keep lowering the alpha that is set to 1
            // here.
            engine::tween::Kill(cover);
            cover->SetColor({cover->color().r, cover->color().g, cover->color().b, 1});
        }
        widgets._IconHolder[i]->gameObject()->SetActive(false);
    }
    for (engine::Text* line : {widgets._TextLine01, widgets._TextLine02}) {
        engine::tween::Kill(line);
        SetAlpha(line, 0);
    }
    auto first = engine::WaitForSeconds(kStep);
    co_await first;
    for (size_t i = 0; i < m_CharIcon.size(); ++i) {
        widgets._IconHolder[i]->gameObject()->SetActive(true);
        if (auto* cover = m_CharIcon[i]._Image_Cover ? m_CharIcon[i]._Image_Cover->GetComponent<engine::Image>() : nullptr)
            engine::tween::Fade(cover, 0, 1);
        // The captions fade in along with the icons, attack with the second (about 0.2 seconds)
        // and defence with the fifth (about 0.5).
        if (i == 1) engine::tween::Fade(widgets._TextLine01, 1, 0.5f);
        if (i == 4) engine::tween::Fade(widgets._TextLine02, 1, 0.5f);
        auto step = engine::WaitForSeconds(kStep);
        co_await step;
    }
}

// Empties both rows, waits one step and refills them. On the first run the targets are the fills
// set by Bar, such as 1, 0.72, 0.55 and 0.84 for attack.
engine::Routine StageTeamInfoBoard::SetRecordRoutine() {
    // What the bars hold now is where they refill to, so a run cut short while filling leaves
    // shorter targets. A run cut short in its pause has emptied the bars itself: its targets stand,
    // or a show that runs the set-up twice in one frame would leave every bar empty for good.
    if (!barsPaused_) {
        barTargets_[0].clear();
        barTargets_[1].clear();
        for (engine::Image* bar : widgets._ImageAttack) barTargets_[0].push_back(bar->fillAmount());
        for (engine::Image* bar : widgets._ImageDefence) barTargets_[1].push_back(bar->fillAmount());
    }
    for (std::vector<engine::Image*>* bars : {&widgets._ImageAttack, &widgets._ImageDefence}) {
        for (engine::Image* bar : *bars) {
            engine::tween::Kill(bar);
            bar->SetFillAmount(0);
        }
    }
    // Raised before the wait and lowered after it: a run stopped in between never reaches the
    // second line, so the next run finds the flag still true and keeps the targets.
    barsPaused_ = true;
    auto wait = engine::WaitForSeconds(kStep);
    co_await wait;
    barsPaused_ = false;
    RefillBars(widgets._ImageAttack, barTargets_[0]);
    RefillBars(widgets._ImageDefence, barTargets_[1]);
}

// With attack targets of 1, 0.72, 0.55 and 0.84 the bars take 0.5, 0.36, 0.275 and 0.42 seconds,
// so a row fills at one average speed and its shorter bars finish earlier. The empty check matters
// because max_element would return end(), which can't be read.
void StageTeamInfoBoard::RefillBars(const std::vector<engine::Image*>& bars, const std::vector<float>& fills) {
    // The fullest bar of a row takes half a second, the others their share of it.
    const float most = fills.empty() ? 0 : *std::max_element(fills.begin(), fills.end());
    // Stops at the shorter of the two lists, so a bar without a target is left as it is.
    for (size_t i = 0; i < bars.size() && i < fills.size(); ++i) {
        engine::Image* bar = bars[i];
        // An all-empty row has nothing to refill: it stays at zero at once.
        const float seconds = most > 0 ? fills[i] / most * 0.5f : 0;
        engine::tween::Value(bar, 0.0f, fills[i], seconds, [bar](float v) { bar->SetFillAmount(v); });
    }
}
