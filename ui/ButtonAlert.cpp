/*
 * Asks one yes/no question at a time and hands the answer over through a shared Check. Ask creates
 * that Check, a button click fills it through Answer, and the asker reads it from its Question
 * even after the alert is hidden or destroyed. Ask does not show the alert; Open does.
 */
#include "ui/ButtonAlert.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"

ButtonAlert* ButtonAlert::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 360);
    auto* alert = f.root->AddComponent<ButtonAlert>();
    alert->widgets._Text = PopupLook::Body(f, "_Text", false);
    // The centres end up one button width plus one margin apart, which leaves exactly kMargin
    // between the buttons.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    alert->widgets._Button_NO = PopupLook::BottomButton(f, "_Button_NO", kNoLabel, -x, false);
    alert->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", kYesLabel, x, true);
    return alert;
}

void ButtonAlert::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_NO) widgets._Button_NO->onClick.AddListener([this] { NOClick(); });
}

ButtonAlert::Question ButtonAlert::Ask() {
    // The earlier asker still shares this old Check, so it must be settled before current_ moves
    // on to a new one.
    if (current_ && *current_ == Check::None) *current_ = Check::Disagree;
    current_ = std::make_shared<Check>(Check::None);
    isAgree = Check::None;
    return Question(current_);
}

void ButtonAlert::Answer(Check answer) {
    isAgree = answer;
    // Only the first answer counts: a later click leaves a settled Check unchanged.
    if (current_ && *current_ == Check::None) *current_ = answer;
    B_SoundManager::PlayClick();
    Dismiss();
}

void ButtonAlert::OKClick() { Answer(Check::Agree); }
void ButtonAlert::NOClick() { Answer(Check::Disagree); }

void ButtonAlert::ResetData() {
    if (widgets._Text) widgets._Text->SetText({});
}

// Resets on showing, not on hiding, so the last answer stays readable after Dismiss. The pending
// Check in current_ is not touched.
void ButtonAlert::Resume() { isAgree = Check::None; }
// Hiding clears the text, so it has to be set anew for each question.
void ButtonAlert::Pause() { ResetData(); }
void ButtonAlert::Open() { gameObject()->SetActive(true); }
void ButtonAlert::Dismiss() { gameObject()->SetActive(false); }

void ButtonAlert::OnDestroy() {
    // Nobody can answer any more: a waiter hears no.
    if (current_ && *current_ == Check::None) *current_ = Check::Disagree;
}
