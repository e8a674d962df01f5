#pragma once
// A registration point per service interface: a provider registers itself while it exists and a
// caller asks for the current one at the moment of use. It is only for calls that go up a layer
// (the server client's menu and battle alerts, the store's reboot alert, the tutorial's hooks, the
// nickname popup), which a lower layer cannot include; a call down a layer is made directly. Every
// point the running game reads has its provider made or named in app/GameSetup.cpp.
// Require is for a caller that needs the provider: its absence is logged as an error, which fails
// the end-to-end runs. Get is for a point whose absence has a meaning of its own.

#include "engine/core/Log.h"

#include <string_view>

namespace engine {

// The registration point of one service interface.
template <class Interface>
class Service {
public:
    static Interface* Get() { return current_; }
    static void Register(Interface* provider) {
        current_ = provider;
        reported_ = false;
    }
    // The provider, or null with an error logged once per absence (`what` names the caller).
    static Interface* Require(std::string_view what) {
        if (!current_ && !reported_) {
            Log::Error("{} is not registered; {} takes the safe path", Name(), what);
            reported_ = true;
        }
        return current_;
    }
    // Only the registered provider can withdraw itself, so a late unregister of an old provider
    // leaves its successor in place.
    static void Unregister(Interface* provider) {
        if (current_ == provider) current_ = nullptr;
    }

private:
    static std::string_view Name() {
        if constexpr (requires { Interface::kServiceName; }) {
            return Interface::kServiceName;
        } else {
            return "a service";
        }
    }
    static inline Interface* current_ = nullptr;
    static inline bool reported_ = false;
};

// Registers for the lifetime of the holder; a null provider registers nothing, so whatever was
// registered before stays.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface* provider) : provider_(provider) {
        if (provider_) Service<Interface>::Register(provider_);
    }
    ~ScopedService() {
        if (provider_) Service<Interface>::Unregister(provider_);
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Interface* provider_;
};

}  // namespace engine
