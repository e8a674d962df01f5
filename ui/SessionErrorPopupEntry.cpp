/*
 * Assembles the session-error popup from the shared popup look and passes the popup slots on to
 * the SessionErrorPopup component on the same root. Build adds both components and binds the
 * widgets; UISetting, reached through Init, ties the close button to PopupClick.
 */
#include "ui/SessionErrorPopupEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "net/SessionErrorPopup.h"
#include "ui/PopupLook.h"

SessionErrorPopupEntry* SessionErrorPopupEntry::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 360);
    auto* entry = f.root->AddComponent<SessionErrorPopupEntry>();
    entry->widgets._Popup = f.root->AddComponent<SessionErrorPopup>();
    PopupLook::Body(f, "_Text_Message", false);
    entry->widgets._Button_Close = PopupLook::BottomButton(f, "_Button_Close", kCloseLabel, 0, true);
    return entry;
}

void SessionErrorPopupEntry::UISetting() {
    if (!widgets._Button_Close) return;
    widgets._Button_Close->onClick.AddListener([this] {
        if (widgets._Popup) widgets._Popup->PopupClick();
    });
}

void SessionErrorPopupEntry::Open() {
    if (widgets._Popup) {
        widgets._Popup->Open();
    } else {
        // With no popup component bound, the entry switches its own object instead, and Dismiss
        // mirrors this.
        gameObject()->SetActive(true);
    }
}

void SessionErrorPopupEntry::Dismiss() {
    if (widgets._Popup) {
        widgets._Popup->Dismiss();
    } else {
        gameObject()->SetActive(false);
    }
}
