/*
 * Links the stored push switch, the push service and the login request's token. Awake offers the
 * token to the network layer, then Start passes the switch on and subscribes once the service
 * reports its dependencies as available. The token is static, so it outlives a single receiver.
 */
#include "boot/PushReceiver.h"

#include "net/Services.h"

#include "boot/EventsFile.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"

void LocalPushService::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) {
    EventsFile::OfDataFolder().Append(R"({"service":"push","dependencies":"unavailable"})");
    if (done) done(PushDependencyStatus::Unavailable);
}

void LocalPushService::SetEnabled(bool enabled) {
    EventsFile::OfDataFolder().Append(enabled ? R"({"service":"push","enabled":true})"
                                              : R"({"service":"push","enabled":false})");
}

bool PushReceiver::PushEnabled() { return engine::Prefs::GetInt(kPushPreference, 1) == 1; }

void PushReceiver::SetPushEnabled(bool enabled) {
    engine::Prefs::SetInt(kPushPreference, enabled ? 1 : 0);
    // With no receiver running the value is only stored.
    if (Instance) Instance->service_->SetEnabled(enabled);
}

PushReceiver::PushReceiver(std::unique_ptr<PushService> service) : service_(std::move(service)) {
    // From here on service_ is not null, and the other methods use it unchecked.
    if (!service_) service_ = std::make_unique<LocalPushService>();
}

namespace {
// What the login request reads as "push_token" while a receiver exists.
struct TokenProvider final : net::PushToken {
    std::string Token() const override { return PushReceiver::TokenOrEmpty(); }
};
// Has static lifetime because the network layer keeps its address between Awake and OnDestroy.
TokenProvider g_tokens;
}  // namespace

void PushReceiver::Awake() {
    Instance = this;
    net::Service<net::PushToken>::Register(&g_tokens);
}

void PushReceiver::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    net::Service<net::PushToken>::Unregister(&g_tokens);
}

void PushReceiver::Start() {
    service_->SetEnabled(PushEnabled());
    // The answer may come after the receiver is destroyed, so the callback holds a handle.
    engine::Handle<PushReceiver> self(this);
    service_->CheckAndFixDependencies([self](PushDependencyStatus status) {
        PushReceiver* receiver = self.Get();
        // LocalPushService answers Unavailable, so with it the subscriptions below are not made.
        if (!receiver || status != PushDependencyStatus::Available) return;
        receiver->service_->EnsureDefaultApp();
        receiver->service_->SubscribeTokenReceived(&PushReceiver::OnTokenReceived);
        receiver->service_->SubscribeMessageReceived(&PushReceiver::OnMessageReceived);
    });
}
