/*
 * Builds a record row and animates its bars. Build creates the widgets on an inactive object; once
 * the row is active, SetInfo stores the unit, sets the icon and the level mark, and starts
 * RecordRoutine, which empties both bars, waits and then tweens them up through SetBar. If the row
 * is not active in the hierarchy when SetInfo runs, no routine starts and the bars stay as they
 * were. Disabling the row stops the animation and hides the level mark, and enabling it again
 * replays nothing, so SetInfo has to be called anew.
 */
#include "campaign/CharRecode.h"

#include "battle/BattleUnit.h"
#include "campaign/ResultRules.h"
#include "data/AmiscAssets.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include <cmath>

namespace campaign {

namespace {

constexpr engine::Color kDealtColor = PopupLook::kAccent;
constexpr engine::Color kTakenColor = engine::Color::FromHex(0xD9534F);
constexpr engine::Color kLevelUpColor = engine::Color::FromHex(0x3CB371);
constexpr float kIconSize = 84;
// The bars stand on this line, above the icon.
constexpr float kBarBase = 110;

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

CharRecode* CharRecode::Build(engine::Transform* holder) {
    engine::RectTransform* row = screenui::Box("CharRecode", holder, {0.5f, 0.5f}, {0, 0}, kSize);
    row->SetLocalPosition({0, 0, 0});
    // The row is switched off before the component is added, so OnEnable first runs when a caller
    // activates the row. By then `widgets` is filled; with a null `_Button`, OnEnable would skip
    // the click listener.
    row->gameObject()->SetActive(false);
    auto* recode = row->gameObject()->AddComponent<CharRecode>();
    Widgets& w = recode->widgets;

    engine::RectTransform* select = screenui::Panel("_ImageSelect", row, {0.5f, 0}, {0, kIconSize / 2 + 4},
                                                    {kIconSize + 10, kIconSize + 10}, PopupLook::kAccent);
    w._ImageSelect = select->gameObject()->GetComponent<engine::Image>();
    select->gameObject()->SetActive(false);
    w._ImageIcon = screenui::Picture("_ImageIcon", row, {0.5f, 0}, {0, kIconSize / 2 + 4}, {kIconSize, kIconSize});
    w._Button = w._ImageIcon->gameObject()->AddComponent<engine::Button>();
    // The button shares the icon's object, so the icon must take raycasts for taps to reach it.
    w._ImageIcon->SetRaycastTarget(true);

    engine::RectTransform* level = screenui::Panel("_RectLevelParent", row, {0.5f, 0}, {26, kIconSize - 6}, {40, 22},
                                                   kLevelUpColor);
    screenui::Label("Text", level, {0.5f, 0.5f}, {0, 0}, {40, 22}, 14)->SetText("UP");
    w._RectLevelParent = level->gameObject();
    level->gameObject()->SetActive(false);

    const engine::Color colors[kBars] = {kDealtColor, kTakenColor};
    // Index 0 is the dealt bar at x -16, index 1 the taken bar at x 16. Bars hang from the row's
    // bottom edge but the numbers from its centre, which is why half the row's height, 150, is
    // taken off the numbers' y.
    for (int i = 0; i < kBars; ++i) {
        const float x = i == 0 ? -16.0f : 16.0f;
        engine::RectTransform* bar = screenui::Panel(i == 0 ? "_ImageData0" : "_ImageData1", row, {0.5f, 0},
                                                     {x, kBarBase}, {kBarWidth, 0}, colors[i]);
        // With the pivot on the bottom edge, a new height in SetBar stretches the bar upward only
        // and its foot stays on kBarBase. The position is written again afterwards because it is
        // measured at the pivot.
        bar->SetPivot({0.5f, 0});
        bar->SetAnchoredPosition({x, kBarBase});
        w._ImageDatas[i] = bar;
        // The numbers stand above the bars' full height in two lines (dealt over taken), in their
        // bar's colour, so growth never covers them and they never run into each other.
        engine::Text* number = screenui::Label(i == 0 ? "_textData0" : "_textData1", row, {0.5f, 0.5f},
                                               {0, kBarBase + result::kBarFull + 10 + (1 - i) * 20 - kSize.y / 2},
                                               {kSize.x, 20}, 14);
        number->SetColor(colors[i]);
        number->SetText("");
        w._textDatas[i] = number;
    }
    return recode;
}

void CharRecode::OnEnable() {
    // Paired with the removal in OnDisable, so switching the row off and on leaves one listener
    // rather than one more each time.
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnClickButton(); });
}

void CharRecode::OnDisable() {
    // The routine goes first: one still in its delay could otherwise start new tweens after the
    // bars' tweens were killed.
    StopAllRoutines();
    for (engine::RectTransform* bar : widgets._ImageDatas)
        if (bar) engine::tween::Kill(bar);
    if (widgets._Button) widgets._Button->onClick.RemoveAllListeners();
    Show(widgets._RectLevelParent, false);
}

void CharRecode::SetInfo(battle::BattleUnit* cmd, const Totals& dataMaxs, bool isLvUp) {
    _Cmd = cmd;
    Show(widgets._RectLevelParent, isLvUp);
    if (widgets._ImageIcon) {
        // Any missing link of the chain hides the icon, so a row reused for an empty slot does not
        // keep the previous unit's face.
        const bool withUnit = cmd && cmd->command_info && cmd->command_info->char_info;
        if (withUnit) widgets._ImageIcon->SetTexture(Define::Amisc::GetCharacterIconTexture(cmd->command_info->char_info->id.view()));
        widgets._ImageIcon->gameObject()->SetActive(withUnit);
    }
    // A previous run may still be waiting out its delay and would then grow the bars to the old
    // unit's values.
    if (IsRunning(m_RecordRoutine)) StopRoutine(m_RecordRoutine);
    if (gameObject()->activeInHierarchy()) {
        m_RecordRoutine = StartRoutine(RecordRoutine(cmd, dataMaxs), "CharRecode.RecordRoutine");
    }
}

void CharRecode::SetSelect(bool isSelect) { Show(widgets._ImageSelect ? widgets._ImageSelect->gameObject() : nullptr, isSelect); }

void CharRecode::OnClickButton() {
    if (OnClick) OnClick(_Cmd, this);
}

void CharRecode::SetBar(int i, float height, const std::string& text) {
    if (widgets._ImageDatas[i]) widgets._ImageDatas[i]->SetSizeDelta({kBarWidth, height});
    if (widgets._textDatas[i]) widgets._textDatas[i]->SetText(text);
}

// `dataMaxs` is taken by value because the routine outlives the call that passed the reference.
// The unit is read only before the first wait; the tweens work on the copied `values`.
engine::Routine CharRecode::RecordRoutine(battle::BattleUnit* cmd, Totals dataMaxs) {
    if (!cmd) {
        for (int i = 0; i < kBars; ++i) SetBar(i, 0, "");
        co_return;
    }
    const std::array<float, kBars> values = {static_cast<float>(cmd->attack_Amount),
                                             static_cast<float>(result::HitAmount(*cmd))};
    for (int i = 0; i < kBars; ++i) {
        // A tween left from an earlier unit would keep writing heights and numbers over the zeros
        // set here.
        if (widgets._ImageDatas[i]) engine::tween::Kill(widgets._ImageDatas[i]);
        SetBar(i, 0, "0");
    }
    auto pause = engine::WaitForSeconds(kGrowDelay);
    co_await pause;
    for (int i = 0; i < kBars; ++i) {
        engine::RectTransform* bar = widgets._ImageDatas[i];
        if (!bar) continue;
        const float total = dataMaxs[i];
        // The tweens are started without being awaited, so both bars grow together. Each step
        // derives the height and the number from the same v: at 1234.6 the number is rounded to
        // 1235, while the height uses the unrounded value.
        engine::tween::Value(bar, 0.0f, values[i], kGrowSeconds, [this, i, total](float v) {
            SetBar(i, result::BarHeight(v, total), engine::FormatValue(static_cast<int>(std::round(v)), "N0"));
        });
    }
}

}  // namespace campaign
