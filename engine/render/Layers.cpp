/*
 * Holds three tables shared by the whole program: the names of the numbered object layers, the
 * layer of each object, and the back-to-front order of the sorting layers. Object layers serve as
 * bits in masks, while sorting layers are ranked by their place relative to "Default"; the two
 * kinds are independent. An object without a valid entry counts as being on layer 0.
 */
#include "engine/render/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

std::array<std::string, LayerMask::kCount>& LayerNames() {
    static std::array<std::string, LayerMask::kCount> names = [] {
        std::array<std::string, LayerMask::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// The layer of each object, by the object's handle slot; the generation tells a stale entry
// from the object now living in that slot.
struct LayerEntry {
    uint32_t generation = 0;
    int8_t layer = 0;
};
std::vector<LayerEntry>& LayerTable() {
    static std::vector<LayerEntry> table;
    return table;
}

std::vector<std::string>& SortingLayers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < kCount; ++i) {
        // If two layers share a name, the lower number wins.
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("LayerMask: no layer {}", layer);
        return;
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Unknown names add no bit, and the check avoids shifting by -1. "Water" and "UI" with
        // their initial numbers 4 and 5 give 16 + 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int GetLayer(const GameObject* go) {
    if (!go) return 0;
    const auto& table = LayerTable();
    const uint32_t slot = go->handleSlot();
    // A different generation means the entry was written for an earlier object in this slot, so it
    // is not inherited.
    if (slot >= table.size() || table[slot].generation != go->handleGeneration()) return 0;
    return table[slot].layer;
}

void SetLayer(GameObject* go, int layer) {
    if (!go) return;
    if (layer < 0 || layer >= LayerMask::kCount) {
        Log::Error("SetLayer: no layer {} (object '{}')", layer, go->name());
        return;
    }
    auto& table = LayerTable();
    const uint32_t slot = go->handleSlot();
    // Slots skipped by the growth get layer 0, the same answer as no entry.
    if (slot >= table.size()) table.resize(slot + 1);
    // Overwrites whatever an earlier object left, so entries need no removal when objects die.
    table[slot] = LayerEntry{go->handleGeneration(), static_cast<int8_t>(layer)};
}

// Replaces the layers of all present descendants, even ones set individually; children attached
// later are not affected.
void SetLayerRecursively(GameObject* go, int layer) {
    if (!go) return;
    SetLayer(go, layer);
    for (Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

int SortingLayer::ValueOf(std::string_view name) {
    const auto& layers = SortingLayers();
    auto def = std::find(layers.begin(), layers.end(), "Default");
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = def;
    // With the order "Back", "Default", "Front" the values are -1, 0 and 1; an unknown name gives
    // 0. This relies on "Default" being in the list, which SetLayers ensures.
    return static_cast<int>(it - def);
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = SortingLayers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

// A new layer goes in front of all others; a name already present keeps its place.
void SortingLayer::Add(std::string name) {
    if (name.empty() || Exists(name)) return;
    SortingLayers().push_back(std::move(name));
}

// Replaces the whole order, dropping layers added before that are not named. A repeated name keeps
// its first place.
void SortingLayer::SetLayers(std::initializer_list<std::string_view> backToFront) {
    std::vector<std::string> layers;
    for (std::string_view n : backToFront) {
        if (!n.empty() && std::find(layers.begin(), layers.end(), n) == layers.end()) layers.emplace_back(n);
    }
    // Put at the back when not named, so the listed layers get the values 1, 2 and so on.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    SortingLayers() = std::move(layers);
}

}  // namespace engine
