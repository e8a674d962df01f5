#pragma once
// The menu scene: the object "UI" with the canvas, the event system, the panel switcher with the
// home screen, the popup stack and the side panels, and the adapters that serve the panels'
// services from them. Popup templates registered by then are built; others come later.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class UIScene {
public:
    static constexpr const char* kName = "UIScene";
    static constexpr int kBuildIndex = 2;

    // Registers the scene's builder with the scene registry.
    static void Register();
    // Builds the scene's objects in the scene being loaded; returns "UI".
    static engine::GameObject* Build();
};
