#pragma once
// The battle's alerts whenever the battle scene's own manager is not there to serve them: the
// menu's alerts, shown over the battle, so a failed request asks to send again and a lost session
// restarts, instead of finding no alert and quitting.
#include "net/Services.h"

namespace app {

class MenuBattleAlerts final : public net::BattleAlerts {
public:
    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override;
    // -1 while the menu's popup layer is gone, so a waiting retry asks again through the next one.
    int OneButtonAlertAnswer() const override;
    // After SetAlertToSession the alert is the session-error popup, whose button restarts the game.
    void OpenAlert(const std::string& phrase, const std::string& msg) override;
    void SetAlertToSession() override;

private:
    bool session_ = false;
};

}  // namespace app
