/*
 * Registers each object in a process-wide slot table on construction and frees its slot on
 * destruction, so a slot and generation pair resolves to the live object or to null.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    int nextId = 1;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Object::Object() {
    Table& t = table();
    instanceId_ = t.nextId++;
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    Table& t = table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    // Handles made earlier keep the old number, so they still read null after a new object takes
    // this slot.
    ++s.generation;
    t.free.push_back(slot_);
}

namespace detail {
Object* ResolveHandle(uint32_t slot, uint32_t generation) {
    Table& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace engine
