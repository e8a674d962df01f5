#pragma once
// Layers of objects (what a camera draws and a pick can hit) and sorting layers of renderers
// (what is drawn over what). Both name tables are settings of the whole program.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class LayerMask {
public:
    static constexpr int kCount = 32;
    static constexpr int kEverything = -1;
    static constexpr int kNothing = 0;
    // Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);      // empty when unnamed
    // Names of further layers (8 and up are free for the game); an empty name clears one.
    static void SetLayerName(int layer, std::string name);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

// Every object starts on layer 0.
int GetLayer(const GameObject* go);
void SetLayer(GameObject* go, int layer);
// The object and everything below it, inactive children included.
void SetLayerRecursively(GameObject* go, int layer);

class SortingLayer {
public:
    // Drawing order of a sorting layer relative to "Default" (0); unknown names count as "Default".
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Appends a layer drawn over all existing ones; a name already present is left alone.
    static void Add(std::string name);
    // Replaces the whole list (back to front); "Default" is added at the front when missing.
    static void SetLayers(std::initializer_list<std::string_view> backToFront);
};

}  // namespace engine
