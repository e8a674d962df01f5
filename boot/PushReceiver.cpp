#include "boot/PushReceiver.h"

#include "net/Services.h"

#include "boot/EventsFile.h"
#include "engine/core/Object.h"

void LocalPushService::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) {
    EventsFile::OfDataFolder().Append(R"({"service":"push","dependencies":"unavailable"})");
    if (done) done(PushDependencyStatus::Unavailable);
}

PushReceiver::PushReceiver(std::unique_ptr<PushService> service) : service_(std::move(service)) {
    if (!service_) service_ = std::make_unique<LocalPushService>();
}

namespace {
// What the login request reads as "push_token" while a receiver exists.
struct TokenProvider final : net::PushToken {
    std::string Token() const override { return PushReceiver::TokenOrEmpty(); }
};
TokenProvider g_tokens;
}  // namespace

void PushReceiver::Awake() { net::Service<net::PushToken>::Register(&g_tokens); }

void PushReceiver::OnDestroy() { net::Service<net::PushToken>::Unregister(&g_tokens); }

void PushReceiver::Start() {
    engine::Handle<PushReceiver> self(this);
    service_->CheckAndFixDependencies([self](PushDependencyStatus status) {
        PushReceiver* receiver = self.Get();
        if (!receiver || status != PushDependencyStatus::Available) return;
        receiver->service_->EnsureDefaultApp();
        receiver->service_->SubscribeTokenReceived(&PushReceiver::OnTokenReceived);
        receiver->service_->SubscribeMessageReceived(&PushReceiver::OnMessageReceived);
    });
}
