/*
 * Shows or hides the popup by switching its object on and off. A confirmation closes it through
 * the registered menu alerts, or directly when there are none, and restarts the game either way.
 */
#include "net/SessionErrorPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/Server.h"
#include "net/Services.h"

void SessionErrorPopup::Open() { gameObject()->SetActive(true); }

void SessionErrorPopup::Dismiss() { gameObject()->SetActive(false); }

void SessionErrorPopup::PopupClick() {
    if (auto* menu = net::Service<net::MenuAlerts>::Get()) {
        menu->ClosePopup();
    } else {
        engine::Log::Error("no popup stack to close the session-error popup");
        Dismiss();
    }
    Server::RestartGame();
}
