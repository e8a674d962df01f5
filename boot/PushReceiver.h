#pragma once
// Connects the application to the push service and keeps the device's push token, which the login
// request sends as "push_token".
#include "boot/PushService.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

class PushReceiver : public engine::Behaviour {
public:
    // Without a service, the local stand-in.
    explicit PushReceiver(std::unique_ptr<PushService> service = {});

    // The last token delivered in this run; none until one arrives (a later one replaces it).
    static const std::optional<std::string>& Token() { return token_; }
    // What the login request sends: the token, or empty while there is none.
    static std::string TokenOrEmpty() { return token_.value_or(std::string()); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void OnTokenReceived(const std::string& token) { token_ = token; }
    // Tests start each case without a token; a run never forgets its own.
    static void ClearTokenForTests() { token_.reset(); }
    // Incoming messages are left to the service's own presentation.
    static void OnMessageReceived(const PushMessage&) {}

private:
    static inline std::optional<std::string> token_;
    std::unique_ptr<PushService> service_;
};
