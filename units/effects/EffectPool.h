#pragma once
// Every short-lived object of a battle (bullets, flashes, smoke, explosions, skill effects, the
// skill marker, buff labels, the death effect, lightning) comes from a named pool and goes back to
// it, so a turn creates and destroys no objects. One pool manager per battle scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "boot/StartServices.h"
#include "units/effects/EffectNames.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Fog::Vision {
class Vision;
}

namespace units {

// Gives an effect back to its pool by itself after `Time` seconds of game time, and can make it a
// sight source of both sides through the fog of war.
class B_BaseEffect : public engine::Behaviour {
public:
    enum class DeactvieType { Time = 0, Custom = 1 };
    DeactvieType deactvieType = DeactvieType::Time;
    float Time = 1;
    Fog::Vision::Vision* m_Vision = nullptr;  // added on first need, then kept

    virtual void Init(engine::Transform* parent = nullptr);
    virtual void InitWithVision(engine::Transform* parent, float range);
    engine::Routine Deactive();
};

struct PooledEffect {
    std::string poolItemName;
    int poolCount = 0;
    std::vector<engine::GameObject*> poolList;
    std::vector<engine::GameObject*> outList;

    void Initialize(engine::Transform* parent);
    engine::GameObject* CreateItem(engine::Transform* parent);
    engine::GameObject* PopFromPool(engine::Transform* parent);
    void PushToPool(engine::GameObject* item, engine::Transform* parent);
    void CollectOutList(engine::Transform* parent);
};

// While it exists it is the game's battle effect pool, which the way out of a battle empties.
class EffectPool : public engine::Behaviour, public boot::IEffectPool {
public:
    static inline EffectPool* Instance = nullptr;

    // Makes the object of a pool: the template registered under the name when there is one, else
    // the battle bundle's picture of that name with the behaviour its kind needs. Tests replace it.
    using ItemMaker = std::function<engine::GameObject*(const std::string& name, engine::Transform* parent)>;
    static void SetItemMaker(ItemMaker maker);
    static engine::GameObject* MakeItem(const std::string& name, engine::Transform* parent);

    // Set before the object is first activated: its pools are filled then.
    std::vector<PooledEffect> objectPool;

    // The pool manager of the battle with a pool of every name the battle asks for.
    static EffectPool* Create(engine::Transform* parent, int perPool = 2);

    // An idle object of the named pool under `parent` (none: the scene root), inactive; none when no
    // pool has that name.
    engine::GameObject* PopFromPool(std::string_view itemName, engine::Transform* parent = nullptr);
    // False, leaving the object alone, when no pool has that name.
    bool PushToPool(std::string_view itemName, engine::GameObject* item, engine::Transform* parent = nullptr);
    PooledEffect* GetPoolItem(std::string_view itemName);
    void Collect() override;

    // Pop, place at a position of the play-area frame (the pool's own layer), activate and start the effect's own give-back; none when
    // there is no such pool.
    static engine::GameObject* Show(std::string_view name, engine::Vec3 position);
    static engine::GameObject* Show(std::string_view name, engine::Vec3 position, engine::Quat rotation);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace units
