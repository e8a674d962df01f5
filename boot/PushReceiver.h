#pragma once
// Connects the application to the push service and keeps the device's push token, which the login
// request sends as "push_token".
#include "boot/PushService.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PushReceiver : public engine::Behaviour {
public:
    // int preference: the player's push switch, 1 (on) by default. It belongs to the device, so a
    // logout keeps it.
    static constexpr std::string_view kPushPreference = "PP_PUSH";

    static inline PushReceiver* Instance = nullptr;

    // Without a service, the local stand-in.
    explicit PushReceiver(std::unique_ptr<PushService> service = {});

    // The stored switch (on exactly at 1).
    static bool PushEnabled();
    // Stores the switch and hands it to the running receiver's service; the next receiver hands
    // the stored value over when it starts.
    static void SetPushEnabled(bool enabled);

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
