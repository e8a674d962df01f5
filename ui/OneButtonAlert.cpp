/*
 * Builds the alert's frame and runs its one button. Init connects the button to OKClick, which
 * records the answer and hides the alert; Pause clears the text through ResetData.
 */
#include "ui/OneButtonAlert.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"

OneButtonAlert* OneButtonAlert::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 360);
    auto* alert = f.root->AddComponent<OneButtonAlert>();
    alert->widgets._Text = PopupLook::Body(f, "_Text", false);
    alert->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", kOkLabel, 0, true);
    return alert;
}

void OneButtonAlert::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

void OneButtonAlert::OKClick() {
    // Set before Dismiss, so the answer is already there when the alert hides; Resume puts it back
    // to None.
    isAgree = Check::Agree;
    B_SoundManager::PlayClick();
    Dismiss();
}

void OneButtonAlert::ResetData() {
    if (widgets._Text) widgets._Text->SetText({});
}

void OneButtonAlert::Open() { gameObject()->SetActive(true); }
void OneButtonAlert::Dismiss() { gameObject()->SetActive(false); }
