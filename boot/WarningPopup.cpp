/*
 * Builds a notice with a single OK button and handles its confirmation, which closes the popup,
 * may open the terms of use and then stores the answer.
 */
#include "boot/WarningPopup.h"

#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

using Key = Define::PlayerPrefsKey;

WarningPopup* WarningPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 480);
    auto* popup = f.root->AddComponent<WarningPopup>();
    PopupLook::Title(f, ui::LabelText("주의"));
    PopupLook::Body(f, "_Text", true)->SetText("ご注意ください");
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", 0, true);
    return popup;
}

void WarningPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

void WarningPopup::Open() { gameObject()->SetActive(true); }
void WarningPopup::Dismiss() { gameObject()->SetActive(false); }

void WarningPopup::OKClick() {
    B_SoundManager::PlayClick();
    const std::string terms = engine::Prefs::GetString(Key::InitailTerms, "");
    if (PopupManager* popups = PopupManager::Instance) {
        // ClosePopup names no popup, so it runs before the terms are opened and cannot be meant
        // for them. Here an empty stored answer decides, whereas UseTermsPopup::Accepted compares
        // with "Agree".
        popups->ClosePopup();
        if (terms.empty()) popups->OpenUseTerms();
    }
    // Stored even when there is no popup manager.
    engine::Prefs::SetString(Key::Warning, kAgree);
}
