#pragma once
// What the server client needs from the layers above it. Each provider registers itself while it
// exists (the popup stack of the menu scene, the battle's alerts, the analytics logger, the push
// receiver) and unregisters when it goes; app/GameSetup.cpp names them all. The server client asks
// for the current one at the moment of use and takes its safe path when there is none.
#include "engine/core/Service.h"

#include <string>

namespace net {

// The menu's alerts and popup stack.
class MenuAlerts {
public:
    virtual ~MenuAlerts() = default;
    // A non-empty phrase is a text key shown in the current language; else msg is shown as is.
    virtual void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) = 0;
    // isAgree of the one-button alert: 0 while unanswered (reset on every open), 1 after OK.
    virtual int OneButtonAlertAnswer() const = 0;
    // Opens the session-error popup showing msg unchanged.
    virtual void OpenSessionError(const std::string& msg) = 0;
    virtual void ClosePopup() = 0;
};

// The battle HUD's alerts, present while the battle scene is loaded.
class BattleAlerts {
public:
    virtual ~BattleAlerts() = default;
    virtual void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) = 0;
    virtual int OneButtonAlertAnswer() const = 0;
    // The plain alert; after SetAlertToSession its button restarts the game (Server::RestartGame).
    virtual void OpenAlert(const std::string& phrase, const std::string& msg) = 0;
    virtual void SetAlertToSession() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void EventAppStart() = 0;
    // Sign-up and sign-in events; user_id is not recorded, social is the sign-in service's id.
    virtual void EventRegistered(const std::string& user_id, const std::string& social) = 0;
    virtual void EventLogin(const std::string& user_id, const std::string& social) = 0;
    // The analytics user and its device properties, with the level "1" or the given one.
    virtual void InitUserProperty(const std::string& user_id) = 0;
    virtual void UpdateUserProperty(const std::string& user_id, int level) = 0;
};

// The push-messaging token last delivered by the push service.
class PushToken {
public:
    virtual ~PushToken() = default;
    // The empty text while none has been delivered.
    virtual std::string Token() const = 0;
};

// Registration points shared with every layer (engine/core/Service.h).
using engine::ScopedService;
using engine::Service;

}  // namespace net
