#pragma once
// The push-messaging service as PushReceiver uses it, and its local stand-in.
#include <functional>
#include <map>
#include <string>

enum class PushDependencyStatus { Available, Unavailable };

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class PushService {
public:
    virtual ~PushService() = default;
    // Checks, and where it can fixes, what the service needs on the device.
    virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) = 0;
    virtual void EnsureDefaultApp() = 0;
    virtual void SubscribeTokenReceived(std::function<void(const std::string&)> handler) = 0;
    virtual void SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    // The player's push switch: whether messages should be shown at all.
    virtual void SetEnabled(bool enabled) = 0;
};

// This machine has no push service: the check answers unavailable (noted in the events file), so
// no token ever arrives.
class LocalPushService final : public PushService {
public:
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) override;
    void EnsureDefaultApp() override {}
    void SubscribeTokenReceived(std::function<void(const std::string&)>) override {}
    void SubscribeMessageReceived(std::function<void(const PushMessage&)>) override {}
    // Noted in the events file, as the real service would be told.
    void SetEnabled(bool enabled) override;
};
