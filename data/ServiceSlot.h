#pragma once
// Where a service of a higher layer that data/ calls is registered. The owner registers itself
// when it comes up (usually in Awake) and withdraws in OnDestroy; callers take the safe path while
// nothing is registered.
#include <string_view>

#include "engine/core/Log.h"

namespace Define {

template <typename T>
class ServiceSlot {
public:
    static void Register(T* service) {
        current_ = service;
        reported_ = false;
    }
    // Only the registered service can withdraw itself, so a late OnDestroy of an old owner leaves
    // its successor in place.
    static void Unregister(T* service) {
        if (current_ == service) current_ = nullptr;
    }
    static T* Get() { return current_; }
    // The service, or null with an error logged once per absence.
    static T* Require(std::string_view what) {
        if (!current_ && !reported_) {
            engine::Log::Error("{} is not registered; {} takes the safe path", ServiceName(), what);
            reported_ = true;
        }
        return current_;
    }

private:
    static std::string_view ServiceName() { return T::kServiceName; }
    static inline T* current_ = nullptr;
    static inline bool reported_ = false;
};

}  // namespace Define
