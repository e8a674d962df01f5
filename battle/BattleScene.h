#pragma once
// The battle scene "TestBattle2": the controller with its companions, the battle canvas with the
// map's tile and unit layers, and the result panel. Loaded on top of the menus by the scene
// loader; loaded on its own (no server yet) it also makes the long-lived services and signs in
// by itself.
namespace engine {
class Scene;
}

namespace battle {

class BattleScene {
public:
    // `spawnRunServices` makes the long-lived services when the scene is loaded on its own.
    static void Register(void (*spawnRunServices)() = nullptr);
    static void Build(engine::Scene& scene);

private:
    static inline void (*spawnRunServices_)() = nullptr;
};

}  // namespace battle
