#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

// Base of everything that lives in the object world. Each object has an instance id and a
// generation-counted slot, so a Handle can tell whether its target still exists.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }

private:
    int instanceId_;
    uint32_t slot_;
    uint32_t generation_;
};

namespace detail {
Object* ResolveHandle(uint32_t slot, uint32_t generation);
}  // namespace detail

// A weak reference that reads null once its target is gone. Holders that may outlive their
// target (callbacks, tweens, caches) keep one of these instead of a raw pointer.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj) {  // NOLINT: implicit on purpose, like a pointer
        if (obj) {
            slot_ = obj->handleSlot();
            generation_ = obj->handleGeneration();
        }
    }
    T* Get() const {
        if (slot_ == kNone) return nullptr;
        return static_cast<T*>(detail::ResolveHandle(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    void Reset() { slot_ = kNone; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t slot_ = kNone;
    uint32_t generation_ = 0;
};

}  // namespace engine
