/*
 * Keeps ready-made effect objects by name, so that a battle can show many of them without creating
 * each one anew. Create lists a pool per known name and Awake fills them; each PooledEffect then
 * moves its objects between poolList, the resting ones, and outList, those in use. Show pops an
 * object, places and activates it, and starts its B_BaseEffect, whose timer pushes it back under
 * its own object name. Bullets, labels and a few skills have no such timer and are pushed back by
 * their users, while Collect recalls everything still out.
 */
#include "units/effects/EffectPool.h"

#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/fog/Vision.h"
#include "data/AssetSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "units/effects/BuffText.h"
#include "units/effects/Projectiles.h"

#include <algorithm>
#include <set>

namespace units {

namespace {

// One maker shared by all pools, constructed on first use. While it is empty, MakeItem goes on to
// the templates and the default item.
EffectPool::ItemMaker& Maker() {
    static EffectPool::ItemMaker maker;
    return maker;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// What the users push back themselves; every other effect returns after its own time.
bool UserReturned(std::string_view name) {
    return StartsWith(name, "GunBullet") || StartsWith(name, "CannonBullet") || StartsWith(name, "MissileBullet") ||
           StartsWith(name, "BombBullet") || name == "SkillLoad" || name == "BuffText" || name == "Skill0002" ||
           name == "Skill0012" || name == "Skill1006" || name == "Skill0018";
}

// Seconds an effect stays out before its timer returns it. UserReturned names are not timed, so
// the value has no effect on them.
float Lifetime(std::string_view name) {
    if (name == "MissileSmoke") return 0.5f;
    if (name == "Dead") return 1.5f;
    if (StartsWith(name, "expl_") || name == "SmokeWhiteSoft" || name == "SoftPunchHeavy") return 0.4f;
    return 1.0f;
}

// The bundle picture of the name drawn at its own size; an object without picture draws nothing.
engine::GameObject* DefaultItem(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    engine::GameObject* go = rect->gameObject();
    // Deactivated before components are added, so they wake only when the item is first shown.
    go->SetActive(false);
    static std::set<std::string> warned;
    // The label is a text; every other effect is a picture of its name.
    const bool pictured = name != "BuffText" && Define::AssetSource::Get();
    auto sprite = pictured ? Define::GetSpriteFromBattleCache(name, {"png", "jpg"}) : nullptr;
    if (sprite) {
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        image->SetNativeSize();
    } else if (pictured && warned.insert(name).second) {
        // A pool asks for the same name many times, so the set limits this to one warning per
        // name.
        engine::Log::Warning("the battle bundles have no picture for the effect \"{}\"", name);
    }
    if (name == "BuffText") {
        go->AddComponent<BuffText>();
    } else if (StartsWith(name, "MissileBullet")) {
        auto* missile = go->AddComponent<MissileBullet>();
        missile->_Smoke_Pos = rect;
    }
    // Skill0018 is returned by its user yet still carries a B_BaseEffect. Its Custom type keeps
    // Init from starting the timer; other user-returned items get no such component.
    if (!UserReturned(name) || name == "Skill0018") {
        auto* effect = go->AddComponent<B_BaseEffect>();
        effect->deactvieType = UserReturned(name) ? B_BaseEffect::DeactvieType::Custom : B_BaseEffect::DeactvieType::Time;
        effect->Time = Lifetime(name);
    }
    return go;
}

}  // namespace

// ---- B_BaseEffect ----

void B_BaseEffect::Init(engine::Transform*) {
    // The timer is a routine and needs an active object, so activate the item before calling Init.
    if (deactvieType == DeactvieType::Time && gameObject()->activeInHierarchy()) StartRoutine(Deactive(), "Deactive");
}

void B_BaseEffect::InitWithVision(engine::Transform* parent, float range) {
    battle::B_Controller* c = battle::B_Controller::instance();
    if (c && c->_UIManager && c->_UIManager->FogOfWarOn()) {
        // The component stays on the pooled object, so later uses only set its range again instead
        // of adding another.
        if (!m_Vision) m_Vision = gameObject()->AddComponent<Fog::Vision::Vision>();
        m_Vision->SetVision(3, range);
    }
    Init(parent);
}

engine::Routine B_BaseEffect::Deactive() {
    engine::WaitForSeconds wait(Time);
    co_await wait;
    // The object's name serves as the pool's key, so renaming a timed effect while it is out would
    // keep it from finding its way back.
    if (EffectPool::Instance) EffectPool::Instance->PushToPool(gameObject()->name(), gameObject());
}

// ---- PooledEffect ----

void PooledEffect::Initialize(engine::Transform* parent) {
    for (int i = 0; i < poolCount; ++i) poolList.push_back(CreateItem(parent));
}

engine::GameObject* PooledEffect::CreateItem(engine::Transform* parent) {
    engine::GameObject* go = EffectPool::MakeItem(poolItemName, parent);
    // A maker or a template may name its object differently; Deactive looks the pool up by this
    // name.
    go->SetName(poolItemName);
    go->transform()->SetParent(parent, false);
    go->SetActive(false);
    return go;
}

// Creates one more item when none is resting, so a pool grows past poolCount under load. Items
// leave at the front and return at the back, so the longest-rested one goes out first. The item
// comes back still inactive; the caller places and activates it.
engine::GameObject* PooledEffect::PopFromPool(engine::Transform* parent) {
    if (poolList.empty()) poolList.push_back(CreateItem(parent));
    engine::GameObject* go = poolList.front();
    poolList.erase(poolList.begin());
    go->transform()->SetParent(parent, false);
    outList.push_back(go);
    return go;
}

void PooledEffect::PushToPool(engine::GameObject* item, engine::Transform* parent) {
    item->transform()->SetParent(parent, false);
    item->SetActive(false);
    poolList.push_back(item);
    if (auto at = std::find(outList.begin(), outList.end(), item); at != outList.end()) outList.erase(at);
}

// The loop walks outList itself, so nothing that runs on deactivation may pop from or push to this
// pool here.
void PooledEffect::CollectOutList(engine::Transform* parent) {
    for (engine::GameObject* go : outList) {
        go->transform()->SetParent(parent, false);
        go->SetActive(false);
        poolList.push_back(go);
    }
    outList.clear();
}

// ---- EffectPool ----

void EffectPool::SetItemMaker(ItemMaker maker) { Maker() = std::move(maker); }

// A set maker takes precedence over everything, then comes a template of that name, and last the
// plain picture. A template that yields no object also falls through to the picture.
engine::GameObject* EffectPool::MakeItem(const std::string& name, engine::Transform* parent) {
    if (Maker()) return Maker()(name, parent);
    if (engine::Templates::Has(name)) {
        if (engine::GameObject* go = engine::Templates::Instantiate(name, parent)) return go;
    }
    return DefaultItem(name, parent);
}

EffectPool* EffectPool::Create(engine::Transform* parent, int perPool) {
    engine::GameObject* go = engine::GameObject::Create("EffectPool", parent);
    go->SetActive(false);
    auto* pool = go->AddComponent<EffectPool>();
    for (std::string_view name : kEffectPoolNames) {
        // Gun bursts, cannon volleys and missile trails use many at once.
        const bool busy = StartsWith(name, "GunBullet") || StartsWith(name, "expl_") || name == "MissileSmoke" ||
                          name == "SmokeWhiteSoft" || name == "BuffText";
        // With perPool 2, a busy name starts with 8 items and the others with 2.
        pool->objectPool.push_back({std::string(name), busy ? perPool * 4 : perPool, {}, {}});
    }
    // Activation runs Awake, which fills the pools, so objectPool has to be complete by now.
    go->SetActive(true);
    return pool;
}

void EffectPool::Awake() {
    Instance = this;
    engine::Service<boot::IEffectPool>::Register(this);
    for (PooledEffect& p : objectPool) p.Initialize(transform());
}

// Clears Instance only if it still points here, so a pool that has taken over stays registered as
// the current one.
void EffectPool::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    engine::Service<boot::IEffectPool>::Unregister(this);
}

PooledEffect* EffectPool::GetPoolItem(std::string_view itemName) {
    for (PooledEffect& p : objectPool)
        if (p.poolItemName == itemName) return &p;
    return nullptr;
}

// An unknown name gives null and makes no new pool; names must be listed in kEffectPoolNames.
engine::GameObject* EffectPool::PopFromPool(std::string_view itemName, engine::Transform* parent) {
    PooledEffect* p = GetPoolItem(itemName);
    return p ? p->PopFromPool(parent) : nullptr;
}

// Returns false for an unknown name or a null item and changes nothing. Without a parent the item
// goes under the pool's own object.
bool EffectPool::PushToPool(std::string_view itemName, engine::GameObject* item, engine::Transform* parent) {
    PooledEffect* p = GetPoolItem(itemName);
    if (!p || !item) return false;
    p->PushToPool(item, parent ? parent : transform());
    return true;
}

// Takes back all items in use at once, including those whose users have not returned them.
void EffectPool::Collect() {
    for (PooledEffect& p : objectPool) p.CollectOutList(transform());
}

engine::GameObject* EffectPool::Show(std::string_view name, engine::Vec3 position) {
    return Show(name, position, engine::Quat::identity());
}

// The item is placed under the pool's parent, so position and rotation are local to that layer,
// not world values. Returns null without a pool or for an unknown name.
engine::GameObject* EffectPool::Show(std::string_view name, engine::Vec3 position, engine::Quat rotation) {
    if (!Instance) return nullptr;
    engine::GameObject* go = Instance->PopFromPool(name, Instance->transform()->parent());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    // Comes before Init, which starts the return timer only on an active object.
    go->SetActive(true);
    if (auto* effect = go->GetComponent<B_BaseEffect>()) effect->Init();
    return go;
}

}  // namespace units
