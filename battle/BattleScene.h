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
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace battle
