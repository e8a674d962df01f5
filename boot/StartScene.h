#pragma once
// The first scene, "StartScene": the long-lived services (server object with the store, asset
// manager, built-in texts, sound, web pictures) when they do not exist yet, the start scene's
// popup layer and the start screen, whose showing runs the boot.
namespace engine {
class Scene;
}
class StartPanel;

class StartScene {
public:
    static constexpr int kBuildIndex = 0;
    // Registers "StartScene", the loading scene and the stand-ins of scenes not built yet.
    static void Register();
    static void Build(engine::Scene& scene);
    // The long-lived services, when they do not exist yet; also for a scene started on its own.
    static void SpawnPersistent();
    // The start screen's objects under a new canvas; the panel is created switched off.
    static StartPanel* BuildPanel();
};
