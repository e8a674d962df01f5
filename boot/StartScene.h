#pragma once
// The first scene, "StartScene": the start scene's popup layer, the sign-in box and the start
// screen, whose showing runs the boot. The long-lived services it relies on are made by the game's
// set-up (app/GameSetup) before this builds.
namespace engine {
class Scene;
}
class StartPanel;

class StartScene {
public:
    static constexpr int kBuildIndex = 0;
    static void Build(engine::Scene& scene);
    // The long-lived services, when they do not exist yet; also for a scene started on its own.
    static void SpawnPersistent();
    // The start screen's objects under a new canvas; the panel is created switched off.
    static StartPanel* BuildPanel();
};
