#pragma once
// A value that a callback hands to the routine awaiting it, so the routine that asks is the one
// that receives. The receiver may outlive the routine (a stopped routine leaves it behind); what it
// receives then is dropped.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

template <class T>
class [[nodiscard]] Handover final : public WaitBase {
public:
    Handover() : slot_(std::make_shared<std::optional<T>>()) {}

    // The callback to give the one who answers; only its first call counts.
    std::function<void(T)> Receiver() const {
        return [slot = slot_](T value) {
            if (!slot->has_value()) slot->emplace(std::move(value));
        };
    }
    bool received() const { return slot_->has_value(); }

    bool Ready() override { return received(); }
    T await_resume() { return std::move(**slot_); }

private:
    std::shared_ptr<std::optional<T>> slot_;
};

}  // namespace engine
