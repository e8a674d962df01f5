/*
 * Builds and runs a pause popup with a settings page and a give-up page, a question with two
 * answers, and the look of a toggle. Each popup's Build fills the widget pointers that its Awake
 * binds, so Awake has to run after them. In the pause popup stored values flow into the switches,
 * and a change of a switch bound here goes through Switched to the store and then to the marks.
 * Showing either popup turns the battle effects off and hiding it turns them on. The pause popup
 * also stops time, which its click handlers, not OnDisable, start again.
 */
#include "battle/BattlePopups.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/TopInfo.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupEffect.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

namespace battle {

using Key = Define::PlayerPrefsKey;
using engine::RectTransform;

namespace {

// Has to hold the rows and the buttons below them: five rows of 64 with gaps of 12 end at kMargin
// + 64 + 4 × 76 + 64 = kMargin + 432. Another row takes 76 more.
constexpr float kPauseHeight = 600;
constexpr float kRowWidth = 540;
constexpr float kRowHeight = 64;
constexpr float kRowGap = 12;
constexpr float kSwitchWidth = 128;

// Does nothing without a battle UI, so the popups can still be shown and hidden then.
void SetEffects(bool active) {
    if (B_UIManager* ui = BattleUI()) ui->SetEffectActive(active);
}

// A labelled switch row of the pause popup, in the given state, its marks showing that state.
OnOffToggle SwitchRow(const std::string& name, engine::Transform* page, const std::string& labelKey, int row, bool on) {
    // Counted down from the page's top edge, hence the minus sign in the position: row 2 starts at
    // kMargin + 64 + 2 × 76 = kMargin + 216.
    const float top = PopupLook::kMargin + 64 + static_cast<float>(row) * (kRowHeight + kRowGap);
    RectTransform* rt = screenui::Box(name, page, {0.5f, 1}, {0, -top}, {kRowWidth, kRowHeight});
    engine::Text* label = screenui::Label("Text", rt, {0, 0.5f}, {0, 0}, {kRowWidth - kSwitchWidth - 12, kRowHeight},
                                          PopupLook::kBodySize);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetText(ui::LabelText(labelKey));

    RectTransform* sw = screenui::Panel("_Toggle", rt, {1, 0.5f}, {0, 0}, {kSwitchWidth, kRowHeight}, PopupLook::kBorder);
    sw->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    OnOffToggle result;
    result._toggle = sw->gameObject()->AddComponent<engine::Toggle>();
    // Set without notifying, so the marks don't follow by themselves; ShowState at the end brings
    // them in line.
    result._toggle->SetIsOnWithoutNotify(on);
    RectTransform* onMark = screenui::Panel("_on", sw, {0.5f, 0.5f}, {0, 0}, {kSwitchWidth, kRowHeight}, PopupLook::kAccent);
    screenui::Label("Text", onMark, {0.5f, 0.5f}, {0, 0}, {kSwitchWidth, kRowHeight}, PopupLook::kBodySize)->SetText("ON");
    RectTransform* offMark = screenui::Box("_off", sw, {0.5f, 0.5f}, {0, 0}, {kSwitchWidth, kRowHeight});
    engine::Text* offText = screenui::Label("Text", offMark, {0.5f, 0.5f}, {0, 0}, {kSwitchWidth, kRowHeight}, PopupLook::kBodySize);
    offText->SetColor(PopupLook::kMuted);
    offText->SetText("OFF");
    result._on = onMark->gameObject();
    result._off = offMark->gameObject();
    result.ShowState(on);
    return result;
}

// A switch without a toggle is skipped, as in SetFromStore, so a partly built popup still works.
void Bind(const OnOffToggle& t, std::function<void(bool)> handler) {
    if (t._toggle) t._toggle->onValueChanged.AddListener(std::move(handler));
}

// Notifies on purpose: when the stored value differs from the built one, the bound handler runs
// and redraws the marks. Bind therefore has to come first.
void SetFromStore(const OnOffToggle& t, bool on) {
    if (t._toggle) t._toggle->SetIsOn(on);
}

// Music and effects are read and stored through the sound manager, which also stops or resumes
// them; without one, the preference alone.
using SoundGetter = int (B_SoundManager::*)() const;
using SoundSetter = void (B_SoundManager::*)(int);

// Without a sound manager a missing key reads as 1, which matches the "on" state the two sound
// rows are built in.
int StoredSound(SoundGetter get, std::string_view key) {
    if (B_SoundManager* sound = B_SoundManager::Instance) return (sound->*get)();
    return engine::Prefs::GetInt(key, 1);
}

// Takes the same route as StoredSound. Writing the preference directly while a sound manager
// exists would leave the playing sound as it was.
void StoreSound(SoundSetter set, std::string_view key, int value) {
    if (B_SoundManager* sound = B_SoundManager::Instance) {
        (sound->*set)(value);
    } else {
        engine::Prefs::SetInt(key, value);
    }
}

// A switch's handler: the click first (silent when effects were off), the value, then its marks.
void Switched(const OnOffToggle& t, bool on, const std::function<void(int)>& store) {
    B_SoundManager::PlayClick();
    store(on ? 1 : 0);
    t.ShowState(on);
}

}  // namespace

// ---------------------------------------------------------------- pause popup

PausePop* PausePop::Build(engine::Transform* canvas) {
    PopupLook::Frame frame = PopupLook::MakeFrame("_PausePop", canvas, kPauseHeight);
    // OnEnable sets the time scale to 0; an opening effect that followed the scaled clock would
    // stand still.
    frame.root->GetComponent<PopupEffect>()->_IgnoreTimeScale = true;
    auto* pop = frame.root->AddComponent<PausePop>();
    Widgets& w = pop->widgets;

    RectTransform* main = RectTransform::Create("_Pop01_Parent", frame.box);
    main->StretchToParent();
    w._Pop01_Parent = main->gameObject();
    // A second frame with the same root but the page as its box, so the PopupLook helpers put
    // titles and buttons on this page. Hiding the page then hides them all.
    PopupLook::Frame page{frame.root, main};
    PopupLook::Title(page, ui::LabelText("일시 정지"));
    // Built in the state of the defaults, so a player with the defaults sees no handler run.
    w._Toggle_bgm = SwitchRow("_Toggle_bgm", main, "배경음", 0, true);
    w._Toggle_se = SwitchRow("_Toggle_se", main, "효과음", 1, true);
    w._Toggle_SkillSkip = SwitchRow("_Toggle_SkillSkip", main, "스킬 연출 생략", 2, false);
    w._Toggle_AutoDeploy = SwitchRow("_Toggle_AutoDeploy", main, "자동 배치 바로 진행", 3, false);
    w._Toggle_EffectiveTile = SwitchRow("_Toggle_EffectiveTile", main, "지형 효과 표시", 4, true);
    w._Button_Quit = PopupLook::BottomButton(page, "_Button_Quit", "나가기", -130, false);
    w._Button_Resume = PopupLook::BottomButton(page, "_Button_Resume", "계속하기", 130, true);

    // Fills the same box as the first page, so just one of the two may be active at a time;
    // OnEnable, QuitClick and NoClick keep to that.
    RectTransform* confirm = RectTransform::Create("_Pop02_Parent", frame.box);
    confirm->StretchToParent();
    w._Pop02_Parent = confirm->gameObject();
    PopupLook::Frame ask{frame.root, confirm};
    PopupLook::Title(ask, ui::LabelText("전투 포기"));
    PopupLook::Body(ask, "_Text", true)->SetText(ui::LabelText("전투를 포기하고 나가시겠습니까?"));
    w._Button_No = PopupLook::BottomButton(ask, "_Button_No", "아니오", -130, false);
    w._Button_Yes = PopupLook::BottomButton(ask, "_Button_Yes", "예", 130, true);
    w._Pop02_Parent->SetActive(false);

    pop->_EffectiveTileSetter = frame.root->AddComponent<EffectiveTileSetter>();
    // The setter gets the switch only once its row exists; handed over earlier it would hold an
    // empty one.
    pop->_EffectiveTileSetter->_ToggleShow = w._Toggle_EffectiveTile;
    return pop;
}

void PausePop::Awake() {
    UISetting();
    RegisterHandler("ResumeClick", [this] { ResumeClick(); });
}

// Binding comes before loading, because a loaded value reaches the marks only through its handler.
// With SkillSkip stored as 1 the row, built off, is switched on; SkillCutSkipClick(true) then
// stores 1 once more and shows the "on" mark. With 0 stored nothing changes and no handler runs.
void PausePop::UISetting() {
    Widgets& w = widgets;
    Bind(w._Toggle_bgm, [this](bool on) { BGMClick(on); });
    Bind(w._Toggle_se, [this](bool on) { SEClick(on); });
    Bind(w._Toggle_SkillSkip, [this](bool on) { SkillCutSkipClick(on); });
    Bind(w._Toggle_AutoDeploy, [this](bool on) { AutoDeployClick(on); });
    // The tile-art switch is bound and set by its own setter.
    SetFromStore(w._Toggle_bgm, StoredSound(&B_SoundManager::BGM, Key::BGM) == 1);
    SetFromStore(w._Toggle_se, StoredSound(&B_SoundManager::SE, Key::SE) == 1);
    // The defaults given here must stay equal to the states passed to SwitchRow in Build: 0 for a
    // row built off.
    SetFromStore(w._Toggle_SkillSkip, engine::Prefs::GetInt(Key::SkillSkip, 0) == 1);
    SetFromStore(w._Toggle_AutoDeploy, engine::Prefs::GetInt(Key::AutoDeploy, 0) == 1);
    if (w._Button_Resume) w._Button_Resume->onClick.AddListener([this] { ResumeClick(); });
    if (w._Button_Quit) w._Button_Quit->onClick.AddListener([this] { QuitClick(); });
    if (w._Button_No) w._Button_No->onClick.AddListener([this] { NoClick(); });
    if (w._Button_Yes) w._Button_Yes->onClick.AddListener([this] { YesClick(); });
}

// Resets the pages at every showing, since the popup may last have been hidden from the give-up
// page. Time stops here, so any new way of closing the popup must also set the clock going, as
// OnDisable doesn't.
void PausePop::OnEnable() {
    SetEffects(false);
    if (widgets._Pop01_Parent) widgets._Pop01_Parent->SetActive(true);
    if (widgets._Pop02_Parent) widgets._Pop02_Parent->SetActive(false);
    engine::Time::SetTimeScale(0);
}

// Runs however the popup gets hidden, so ResumeClick and YesClick needn't undo these two
// themselves.
void PausePop::OnDisable() {
    SetEffects(true);
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->ReleaseBGMLowpass();
}

void PausePop::BGMClick(bool on) {
    Switched(widgets._Toggle_bgm, on, [](int v) { StoreSound(&B_SoundManager::SetBGM, Key::BGM, v); });
}

void PausePop::SEClick(bool on) {
    Switched(widgets._Toggle_se, on, [](int v) { StoreSound(&B_SoundManager::SetSE, Key::SE, v); });
}

// Only the preference changes; unlike the sound switches, this one and AutoDeployClick tell no
// running object.
void PausePop::SkillCutSkipClick(bool on) {
    Switched(widgets._Toggle_SkillSkip, on, [](int v) { engine::Prefs::SetInt(Key::SkillSkip, v); });
}

void PausePop::AutoDeployClick(bool on) {
    Switched(widgets._Toggle_AutoDeploy, on, [](int v) { engine::Prefs::SetInt(Key::AutoDeploy, v); });
}

void PausePop::EffectiveClick(bool on) {
    if (_EffectiveTileSetter) _EffectiveTileSetter->ShowClick(on);
}

void PausePop::ResumeClick() {
    B_SoundManager::PlayClick();
    // Must stay ahead of the hiding: it brings back the player's speed after the stop in OnEnable,
    // with 0 as the setting when none is stored.
    TopInfo::SetSpeed(engine::Prefs::GetInt(Key::BattleSpeed, 0));
    gameObject()->SetActive(false);
}

// Only swaps the pages: time stays stopped and nothing is given up until YesClick, so NoClick can
// simply swap them back.
void PausePop::QuitClick() {
    B_SoundManager::PlayClick();
    if (widgets._Pop01_Parent) widgets._Pop01_Parent->SetActive(false);
    if (widgets._Pop02_Parent) widgets._Pop02_Parent->SetActive(true);
}

void PausePop::NoClick() {
    B_SoundManager::PlayClick();
    if (widgets._Pop02_Parent) widgets._Pop02_Parent->SetActive(false);
    if (widgets._Pop01_Parent) widgets._Pop01_Parent->SetActive(true);
}

void PausePop::YesClick() {
    // The click and everything after it run on a clock that moves again.
    engine::Time::SetTimeScale(1);
    B_SoundManager::PlayClick();
    B_Controller* c = B_Controller::instance();
    // Once the battle has its outcome there is nothing left to give up.
    if (!c || !c->PauseAllowed()) {
        // The clock already runs at this point, so hiding the popup is enough to let the battle
        // finish.
        gameObject()->SetActive(false);
        return;
    }
    if (c->cur_type == B_Controller::Type::PVP) {
        // Stops the manager's routines before GiveUp, so that none of them carries on with the
        // turn while the battle is being ended.
        if (c->_BattleManager) c->_BattleManager->StopAllRoutines();
        if (B_SoundManager* sound = B_SoundManager::Instance) sound->FadeOutBGM();
        c->GiveUp();
        if (widgets._Pop02_Parent) widgets._Pop02_Parent->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    // A stage battle goes back to the menus; the popup stays until the battle scene goes.
    c->GiveUp();
}

// ---------------------------------------------------------------- automatic-deployment question

AutoPop* AutoPop::Build(engine::Transform* canvas) {
    PopupLook::Frame frame = PopupLook::MakeFrame("_AutoPop", canvas, 300);
    auto* pop = frame.root->AddComponent<AutoPop>();
    PopupLook::Title(frame, ui::LabelText("자동 배치"));
    PopupLook::Body(frame, "_Text", true)->SetText(ui::LabelText("자동 배치를 마쳤습니다. 이대로 전투를 시작할까요?"));
    pop->widgets._Button_Cancel = PopupLook::BottomButton(frame, "_Button_Cancel", "직접 배치", -130, false);
    pop->widgets._Button_OK = PopupLook::BottomButton(frame, "_Button_OK", "확인", 130, true);
    return pop;
}

// The back key's handler and the button share one method, so both ways of answering behave alike.
void AutoPop::Awake() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
    RegisterHandler("OKClick", [this] { OKClick(); });
    RegisterHandler("CancelClick", [this] { CancelClick(); });
}

// Replaces the answers of an earlier call. They are stored before the popup is shown, so a click
// can't meet old ones; an empty function makes its button just close the popup.
void AutoPop::Open(std::function<void()> onOk, std::function<void()> onCancel) {
    OnOK = std::move(onOk);
    OnCancel = std::move(onCancel);
    gameObject()->SetActive(true);
}

// Unlike the pause popup, this one leaves the time scale alone.
void AutoPop::OnEnable() { SetEffects(false); }

void AutoPop::OnDisable() { SetEffects(true); }

void AutoPop::OKClick() {
    B_SoundManager::PlayClick();
    // Hidden before the answer runs: OnDisable has then turned the effects back on, and whatever
    // the answer shows comes up without this popup over it.
    gameObject()->SetActive(false);
    if (OnOK) OnOK();
}

void AutoPop::CancelClick() {
    B_SoundManager::PlayClick();
    gameObject()->SetActive(false);
    if (OnCancel) OnCancel();
}

// ---------------------------------------------------------------- the automatic toggle's look

RectTransform* AutoToggleUI::Build(engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    RectTransform* rt = screenui::Panel("_Toggle_Auto", parent, {1, 0.5f}, pos, size, PopupLook::kBorder);
    rt->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // Added before AutoToggleUI, whose Awake looks for the Toggle on its own object and binds
    // nothing if there is none.
    rt->gameObject()->AddComponent<engine::Toggle>();
    auto* look = rt->gameObject()->AddComponent<AutoToggleUI>();
    RectTransform* off = screenui::Box("_OffParent", rt, {0.5f, 0.5f}, {0, 0}, size);
    engine::Text* offText = screenui::Label("Text", off, {0.5f, 0.5f}, {0, 0}, size, PopupLook::kBodySize);
    offText->SetColor(PopupLook::kMuted);
    offText->SetText("AUTO");
    // Created after the "off" look and of the same size, so it covers it; its own Image is the one
    // that pulses.
    RectTransform* on = screenui::Panel("_OnParent", rt, {0.5f, 0.5f}, {0, 0}, size, PopupLook::kAccent);
    screenui::Label("Text", on, {0.5f, 0.5f}, {0, 0}, size, PopupLook::kBodySize)->SetText("AUTO");
    look->_OffParent = off->gameObject();
    look->_OnParent = on->gameObject();
    look->_Image_On = on->gameObject()->GetComponent<engine::Image>();
    // Only the "off" look may show at first, because toggleClick runs on a change and not for the
    // starting state.
    look->_OnParent->SetActive(false);
    return rt;
}

void AutoToggleUI::Awake() {
    _toggle = gameObject()->GetComponent<engine::Toggle>();
    if (_toggle) _toggle->onValueChanged.AddListener([this](bool on) { toggleClick(on); });
}

// Exactly one look is active after each call, and the pulse runs only along with the "on" look, so
// it doesn't go on behind a hidden picture.
void AutoToggleUI::toggleClick(bool on) {
    if (_OffParent) _OffParent->SetActive(!on);
    if (_OnParent) _OnParent->SetActive(on);
    if (on) {
        StartSaturationPulse(_Image_On, kPulseMax);
    } else {
        StopSaturationPulse(_Image_On);
    }
}

}  // namespace battle
