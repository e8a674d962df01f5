#pragma once
// What the item widgets read about a string id: its family, its number and its static rows.
#include "data/ServerData.h"

#include <charconv>
#include <string>
#include <string_view>

namespace ui::item {

inline bool HasPrefix(std::string_view id, std::string_view prefix) { return id.substr(0, prefix.size()) == prefix; }

// The number after the prefix; -1 when the rest is not a number.
inline int NumberOf(std::string_view id, std::string_view prefix) {
    if (!HasPrefix(id, prefix) || id.size() == prefix.size()) return -1;
    int n = -1;
    auto [end, ec] = std::from_chars(id.data() + prefix.size(), id.data() + id.size(), n);
    return ec == std::errc{} && end == id.data() + id.size() ? n : -1;
}

// The first row with this id; null when absent or without a store.
template <class Row>
const Row* FindById(const engine::List<Row>& list, std::string_view id) {
    for (const auto& row : list) {
        if (row && row->id == id) return row.get();
    }
    return nullptr;
}

inline const ServerData* Store() { return ServerData::Instance; }

inline const Armory_Info* Armory(std::string_view id) {
    return Store() ? FindById(Store()->List_Armory, id) : nullptr;
}
inline const Blueprint_Info* Blueprint(std::string_view id) {
    return Store() ? FindById(Store()->List_Blueprint, id) : nullptr;
}
inline const Character_Info* Character(std::string_view id) {
    return Store() ? FindById(Store()->List_CharacterInfo, id) : nullptr;
}
inline const Skill_Info* Skill(std::string_view id) { return Store() ? FindById(Store()->List_Skill, id) : nullptr; }
inline const CharacterTacticalTrainingAbility_Info* Ability(std::string_view id) {
    return Store() ? FindById(Store()->List_CharacterTTAInfo, id) : nullptr;
}
// The armory a blueprint makes.
inline const Armory_Info* MadeArmory(std::string_view blueprintId) {
    const Blueprint_Info* bp = Blueprint(blueprintId);
    return bp ? Armory(bp->armory_id) : nullptr;
}

}  // namespace ui::item
