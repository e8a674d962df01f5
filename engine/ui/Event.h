#pragma once
// Multicast callbacks for widgets and game code.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners run in the order they were added. A listener may add or remove listeners, itself
// included, while the event runs: a removed one is not called again (its function object lives on
// until the outermost Invoke returns), an added one is called from the next Invoke on.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id AddListener(Listener fn) {
        Id id = nextId_++;
        ++live_;
        (depth_ > 0 ? pending_ : slots_).push_back({id, std::move(fn), true});
        return id;
    }

    // False when no live listener has that id.
    bool RemoveListener(Id id) {
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& s : *list) {
                if (s.id == id && s.live) {
                    s.live = false;
                    --live_;
                    if (depth_ == 0) Settle();
                    return true;
                }
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& s : *list) s.live = false;
        }
        live_ = 0;
        if (depth_ == 0) Settle();
    }

    int listenerCount() const { return live_; }
    bool hasListeners() const { return live_ > 0; }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            if (slots_[i].live) slots_[i].fn(args...);
        }
        if (--depth_ == 0) Settle();
    }

private:
    struct Slot {
        Id id;
        Listener fn;
        bool live;
    };

    // Drops dead slots and appends the listeners added during an Invoke; only when none runs.
    void Settle() {
        std::erase_if(slots_, [](const Slot& s) { return !s.live; });
        for (Slot& s : pending_) {
            if (s.live) slots_.push_back(std::move(s));
        }
        pending_.clear();
    }

    std::vector<Slot> slots_;
    std::vector<Slot> pending_;
    Id nextId_ = 1;
    int depth_ = 0;
    int live_ = 0;
};

}  // namespace engine
