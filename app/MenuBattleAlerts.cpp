/*
 * Passes the battle's alerts to the menu's alert service, activating the menu's UI object first if
 * it is inactive. SetAlertToSession arms a flag that turns the next OpenAlert into the session
 * error; unarmed, OpenAlert shows a one-button alert.
 */
#include "app/MenuBattleAlerts.h"

#include "boot/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "ui/UiServices.h"

namespace app {
namespace {

// The menu is hidden while a battle is shown; its popup layer has to be seen to be answered.
net::MenuAlerts* ShownMenu() {
    net::MenuAlerts* menu = net::Service<net::MenuAlerts>::Require("the battle's alerts");
    if (engine::GameObject* ui = SceneLoader::UI.Get(); ui && !ui->activeSelf()) ui->SetActive(true);
    return menu;
}

}  // namespace

void MenuBattleAlerts::OpenOneButtonAlert(const std::string& phrase, const std::string& msg) {
    if (net::MenuAlerts* menu = ShownMenu()) menu->OpenOneButtonAlert(phrase, msg);
}

int MenuBattleAlerts::OneButtonAlertAnswer() const {
    const net::MenuAlerts* menu = net::Service<net::MenuAlerts>::Get();
    return menu ? menu->OneButtonAlertAnswer() : -1;
}

void MenuBattleAlerts::OpenAlert(const std::string& phrase, const std::string& msg) {
    net::MenuAlerts* menu = ShownMenu();
    if (!menu) return;
    if (!session_) {
        menu->OpenOneButtonAlert(phrase, msg);
        return;
    }
    // Spent only once a menu was found, so an alert that returned early leaves the flag armed for
    // the next call.
    session_ = false;
    menu->OpenSessionError(phrase.empty() ? msg : ui::GetText(phrase));
}

void MenuBattleAlerts::SetAlertToSession() { session_ = true; }

}  // namespace app
