/*
 * Sets up the vehicle of a battle unit and supplies the steps of its attacks. AddArmory picks the
 * class by branch and calls SetInfo, which loads the layout, the pictures and the muzzle points.
 * ReadyAttack stores the order and its weapon, and BeginAttack clears the damage tallies. Launch
 * counts its shots in `inFlight_`, and landing shots go through DivisionDamage, which hits the
 * target and adds to `applied_` and `appliedTo_`. FinishAttack waits until that count is zero,
 * then reports the total to the unit.
 */
#include "units/BaseArmory.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/HexTile.h"
#include "data/AmiscAssets.h"
#include "data/AssetSource.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/B_SoundManager.h"
#include "units/Command.h"
#include "units/armory/GroundNaval.h"
#include "units/armory/Plane.h"
#include "units/effects/BattleStage.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"

#include <cmath>
#include <fmt/format.h>
#include <unordered_map>

namespace units {

namespace {
// Drawn sizes in the field's units (a tile is 257 across).
constexpr float kBodySize = 230;
constexpr float kShadowOffset = 24;
}  // namespace

// ---- set-up ----

BaseArmory* BaseArmory::AddArmory(Command& command, engine::GameObject* armoryObj) {
    const auto& info = command.command_info;
    const std::string cha = info && info->char_info ? info->char_info->id.str() : std::string("?");
    if (!armoryObj) {
        engine::Log::Warning("unit {} has no armory object", cha);
        return nullptr;
    }
    if (!info || !info->armory_info) {
        engine::Log::Warning("unit {} has no armory and cannot fight", cha);
        return nullptr;
    }
    const std::string& property = info->armory_info->property_id;
    BaseArmory* armory = nullptr;
    // The branch decides the class. The same ids are tested again in MoveArmoryLayer, SetImage and
    // AntiAirMarkers, so a new branch needs a look at those too.
    if (property == "ab0001") {
        armory = armoryObj->AddComponent<Tank>();
    } else if (property == "ab0002") {
        armory = armoryObj->AddComponent<Ship>();
    } else if (property == "ab0003") {
        armory = armoryObj->AddComponent<Plane>();
    } else {
        engine::Log::Warning("unit {}: armory {} has the unknown branch \"{}\"", cha, info->armory_info->id.str(),
                             property);
        return nullptr;
    }
    armory->SetInfo(command);
    return armory;
}

// The steps depend on each other: the layout row is found by the armory id, SetImage reads it to
// choose between one picture and body plus head, and SetMuzzle hangs its points on an image that
// SetImage found. The row is copied, so changing it here leaves the shared table alone.
void BaseArmory::SetInfo(Command& unit) {
    command = &unit;
    armory_info = unit.command_info ? unit.command_info->armory_info : nullptr;
    armorypos_info = LayoutOf(armory_info ? armory_info->id.str() : std::string());
    SetImage();
    SetMuzzle();
}

// Gives 0 without a controller or stage record, in the arena, and for a map id whose number comes
// out negative. SkinSuffix has no skin for 0, so such battles use the plain pictures.
int BaseArmory::MapNumber() {
    battle::B_Controller* c = battle::B_Controller::instance();
    if (!c || c->cur_type == battle::B_Controller::Type::PVP) return 0;
    const auto* data = c->_DataManager;
    if (!data || !data->stage_info) return 0;
    const int n = battle::B_DataManager::MapNumber(data->stage_info->map_id.view());
    return n < 0 ? 0 : n;
}

bool BaseArmory::IsAlly() const { return command && command->side == battle::Side::Alians; }

void BaseArmory::SetImage() {
    // The pictures live on one child, made here when the armory object has none.
    engine::Transform* child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    // An armory object that already has a child keeps it; its pictures must carry the three names
    // used here, or they are not found below and stay null.
    if (!child) {
        child = engine::RectTransform::Create("GameObject", transform());
        auto image = [&](const char* name) {
            auto* rect = engine::RectTransform::Create(name, child);
            rect->SetSizeDelta({kBodySize, kBodySize});
            auto* raw = rect->gameObject()->AddComponent<engine::RawImage>();
            raw->SetRaycastTarget(false);
            return raw;
        };
        // Created first so that it lies under the body, with the head last and on top.
        auto* shadow = image("Shadow Image");
        shadow->transform()->SetLocalPosition({kShadowOffset, -kShadowOffset, 0});
        shadow->SetColor({0, 0, 0, 0.35f});
        image("Base Image");
        image("Head Image");
    }
    _Child = child->gameObject();
    _Child->SetActive(true);
    auto find = [&](const char* name) -> engine::RawImage* {
        engine::Transform* t = child->Find(name);
        return t ? t->gameObject()->GetComponent<engine::RawImage>() : nullptr;
    };
    _Image_Base = find("Base Image");
    _Image_Head = find("Head Image");
    _Image_Shadow = find("Shadow Image");
    const battle::Side side = command ? command->side : battle::Side::Alians;
    const std::string id = armory_info ? armory_info->id.str() : std::string();
    const int map = MapNumber();
    // With a separate head, body and head get their own textures, and the head's pivot moves to
    // the layout's point so that it turns about that point rather than its centre. Without one,
    // the whole vehicle is a single picture on the base image and the head object is switched off.
    if (armorypos_info.Head) {
        if (_Image_Base) _Image_Base->SetTexture(GetTextureArmoryBody(side, id, map));
        if (_Image_Head) {
            _Image_Head->SetTexture(GetTextureArmoryHead(side, id, map));
            if (auto* rect = dynamic_cast<engine::RectTransform*>(_Image_Head->transform())) rect->SetPivot(armorypos_info.pivot);
        }
    } else {
        if (_Image_Base) _Image_Base->SetTexture(GetTextureArmory(side, id, map));
        if (_Image_Head) _Image_Head->gameObject()->SetActive(false);
    }
    if (_Image_Shadow && _Image_Base) _Image_Shadow->SetTexture(_Image_Base->texture());
    // At rest an own unit faces up the screen at the enemy, an enemy down.
    for (engine::RawImage* img : {_Image_Base, _Image_Head, _Image_Shadow})
        if (img) img->transform()->SetLocalEulerAngles({0, 0, RestAngle() - kPictureHeading});
    Invoke("DelayChildActive", 0.2f, [this] { DelayChildActive(); });
    battle::B_Controller* c = battle::B_Controller::instance();
    const bool fog = c && c->_UIManager && c->_UIManager->FogOfWarOn();
    // An enemy deployed under fog gets neither the rising picture nor the sound, as both would
    // give its arrival away.
    if (IsAlly() || !fog) {
        // The armory's picture rises from its place once and fades.
        auto* spawn = engine::RectTransform::Create("SpawnEffect", transform());
        spawn->SetLocalPosition({0, IsAlly() ? 28.0f : 0.0f, 0});
        _SpawnEffect = spawn->gameObject();
        auto* img = engine::RectTransform::Create("Spawn Image", spawn);
        img->SetSizeDelta({kBodySize, kBodySize});
        _Image_Spawn = img->gameObject()->AddComponent<engine::RawImage>();
        _Image_Spawn->SetRaycastTarget(false);
        _Image_Spawn->SetTexture(GetTextureArmory(side, id, map));
        engine::tween::Scale(img, 1.4f, 0.8f);
        // A handle instead of the pointer, because the effect may be destroyed before the 0.8
        // seconds are over.
        engine::tween::Fade(_Image_Spawn, 0, 0.8f).OnComplete([spawn = engine::Handle<engine::GameObject>(_SpawnEffect)] {
            if (engine::GameObject* g = spawn.Get()) g->SetActive(false);
        });
        UnitView::Get().Sound("batt_deploy", "Bullet", true);
    }
    // Aircraft seem to rise and sink: over 2 seconds the body goes to 1.1 while the shadow goes to
    // 0.4, then both return, and -1 repeats this without end.
    if (armory_info && armory_info->property_id == "ab0003" && _Image_Base && _Image_Shadow) {
        engine::tween::Scale(_Image_Base->transform(), 1.1f, 2).SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Scale(_Image_Shadow->transform(), 0.4f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The points hang under the head when there is one, so they turn with it. Their positions are
// local to that image, which is why SetImage has to run first.
void BaseArmory::SetMuzzle() {
    muzzle.clear();
    engine::RawImage* holder = armorypos_info.Head ? _Image_Head : _Image_Base;
    engine::Transform* under = holder ? holder->transform() : transform();
    for (const engine::Vec3& p : armorypos_info.muzzle_pos) {
        engine::GameObject* go = engine::GameObject::Create("muzzle", under);
        go->transform()->SetLocalPosition(p);
        muzzle.push_back(go->transform());
    }
}

void BaseArmory::MoveArmoryLayer() {
    BattleStage* stage = BattleStage::Ensure();
    if (!stage || !armory_info) return;
    const std::string& p = armory_info->property_id;
    engine::Transform* layer = p == "ab0001" ? stage->_A_Layer
                               : p == "ab0002" ? stage->_N_Layer
                               : p == "ab0003" ? stage->_AF_Layer
                                               : nullptr;
    if (layer) transform()->SetParent(layer);
}

void BaseArmory::DelayChildActive() {
    gameObject()->SetActive(true);
    if (_Child) _Child->SetActive(true);
}

void BaseArmory::Start() {
    parent = transform()->parent();
    rot = transform()->rotation();
    pos = transform()->position();
}

// The parent is restored first because `rot` and `pos` were read as world values in Start;
// changing the parent afterwards could move the object again.
void BaseArmory::Reset() {
    if (parent) transform()->SetParent(parent);
    transform()->SetRotation(rot);
    transform()->SetPosition(pos);
}

// A null order clears the weapon too, so one from an earlier order does not linger.
void BaseArmory::ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    battle_info = order;
    weapon_info = order && command ? command->GetWeaponInfo(order->Weapon_Idx) : nullptr;
}

// ---- pictures ----

std::string_view BaseArmory::SkinSuffix(int map) {
    switch (map) {
        case 101: return "_hwv";
        case 102: return "_prt";
        case 103: return "_arw";
        case 104: case 105: case 106: return "_stp";
        case 107: case 108: case 109: return "_gro";
        case 110: case 111: case 112: return "_lab";
        default: return {};
    }
}

namespace {
using Getter = Define::Amisc::TextureRef (*)(std::string_view);
// Tries the skinned name first for an enemy on an event map and falls back to the plain id when
// that gives no texture. On map 107 it asks for the id plus "_gro", then for the id alone; an own
// unit goes straight to the id.
std::shared_ptr<engine::Texture2D> Skinned(Getter get, battle::Side side, const std::string& id, int map) {
    // Without the game's bundles (a battle played headless) there is nothing to draw.
    if (!Define::AssetSource::Get()) return nullptr;
    if (side == battle::Side::Enemy) {
        const std::string_view suffix = BaseArmory::SkinSuffix(map);
        if (!suffix.empty()) {
            if (auto skinned = get(id + std::string(suffix))) return skinned;
        }
    }
    return get(id);
}
}  // namespace

std::shared_ptr<engine::Texture2D> BaseArmory::GetTextureArmory(battle::Side side, const std::string& id, int map) {
    return Skinned(&Define::Amisc::GetArmoryBattleTexture, side, id, map);
}
std::shared_ptr<engine::Texture2D> BaseArmory::GetTextureArmoryBody(battle::Side side, const std::string& id, int map) {
    return Skinned(&Define::Amisc::GetArmoryBodyBattleTexture, side, id, map);
}
std::shared_ptr<engine::Texture2D> BaseArmory::GetTextureArmoryHead(battle::Side side, const std::string& id, int map) {
    return Skinned(&Define::Amisc::GetArmoryHeadBattleTexture, side, id, map);
}

// ---- weapon tables ----

int BaseArmory::GetShootType(const std::string& dt_id) {
    // Built on the first call and shared afterwards; an unlisted id gives 0, which none of the
    // listed ones use.
    static const std::unordered_map<std::string, int> types = {
        {"dt_20001", 1}, {"dt_20002", 1}, {"dt_20003", 1}, {"dt_20005", 1}, {"dt_20006", 1}, {"dt_20004", 2},
        {"dt_20011", 3}, {"dt_20007", 4}, {"dt_20009", 4}, {"dt_20010", 4}, {"dt_20008", 5}};
    const auto found = types.find(dt_id);
    return found == types.end() ? 0 : found->second;
}

// Scales a shell evenly on all axes; sizes other than 2, 3 and 4 keep the scale of 1.
engine::Vec3 BaseArmory::GetCannonBulletSize(int size) {
    const float s = size == 2 ? 1.17f : size == 3 ? 1.33f : size == 4 ? 1.5f : 1.0f;
    return {s, s, s};
}

// Splits a muzzle count into groups of muzzle indexes whose sizes add up to the count: 5 gives {0,
// 1}, {0}, {0, 1}, which is 2 + 1 + 2. Counts outside 1 to 6 give no groups.
std::vector<std::vector<int>> BaseArmory::GetmuzzleIdx(int muzzle_ea) {
    switch (muzzle_ea) {
        case 1: return {{0}};
        case 2: return {{0}, {0}};
        case 3: return {{0}, {0, 1}};
        case 4: return {{0, 1}, {0, 1}};
        case 5: return {{0, 1}, {0}, {0, 1}};
        case 6: return {{0, 1}, {0, 1}, {0, 1}};
        default: return {};
    }
}

// Falls from 5 for one muzzle to 1 for five or six. Other counts give 0, and DivisionDamage
// applies nothing when handed 0 as its divisor.
int BaseArmory::GetDivByMuzzle(int n) {
    switch (n) {
        case 1: return 5;
        case 2: return 3;
        case 3: case 4: return 2;
        case 5: case 6: return 1;
        default: return 0;
    }
}

// ---- the ticker ----

void BaseArmory::MultiBroadCast(const std::vector<Command*>& list_target, const std::vector<float>& list_damage) const {
    if (!command) return;
    const std::string weapon_id = weapon_info ? weapon_info->id.str() : std::string();
    // Target and damage are paired by index, up to the end of the shorter list. Null targets are
    // skipped without shifting the pairs.
    for (size_t i = 0; i < list_target.size() && i < list_damage.size(); ++i) {
        const Command* t = list_target[i];
        if (!t) continue;
        if (command->side == battle::Side::Alians) {
            UnitView::Get().Ticker("no0011", {command->CharId().str(), t->CharId().str(), weapon_id, list_damage[i]});
        } else {
            UnitView::Get().Ticker("no0010", {t->CharId().str(), command->CharId().str(), weapon_id, list_damage[i]});
        }
    }
}

// Reads the damage already applied, so it belongs after the shots have landed; a target without an
// entry is reported with 0.
void BaseArmory::PostSingleLine() const {
    Command* target = battle_info ? dynamic_cast<Command*>(battle_info->Target) : nullptr;
    if (!damage_info || !target) return;
    const auto found = appliedTo_.find(target);
    MultiBroadCast({target}, {found == appliedTo_.end() ? 0.0f : found->second});
}

// ---- shared pieces of the attacks ----

engine::Transform* BaseArmory::Muzzle(int index) const {
    if (muzzle.empty()) return transform();
    const int last = static_cast<int>(muzzle.size()) - 1;
    return muzzle[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
}

engine::Transform* BaseArmory::Frame() {
    BattleStage* stage = BattleStage::Instance;
    return stage ? stage->_Effect_Layer : nullptr;
}

// Without a battle stage the world point is used as it is. Depth is dropped either way, so shots
// and effects stay in one plane.
engine::Vec3 BaseArmory::ToFrame(engine::Vec3 world) {
    engine::Transform* f = Frame();
    engine::Vec3 p = f ? f->InverseTransformPoint(world) : world;
    p.z = 0;
    return p;
}

engine::Vec3 BaseArmory::FramePos(const engine::Transform* t) { return t ? ToFrame(t->position()) : engine::Vec3{}; }

engine::Vec3 BaseArmory::Scatter(float radius) {
    engine::Vec3 r = engine::Random::insideUnitSphere() * radius;
    r.z = 0;
    return r;
}

engine::Transform* BaseArmory::AimTransform() const {
    if (!battle_info) return nullptr;
    if (battle_info->Target) return battle_info->Target->transform();
    return battle_info->Target_Tile ? battle_info->Target_Tile->transform() : nullptr;
}

// Takes the tile first, while AimTransform takes the unit first, so the two can differ when the
// order has both. With neither set the result is the zero vector.
engine::Vec3 BaseArmory::TargetTilePos() const {
    if (battle_info && battle_info->Target_Tile) return FramePos(battle_info->Target_Tile->transform());
    return FramePos(AimTransform());
}

void BaseArmory::PlayEffectSound(std::string_view clip, std::string_view group) {
    UnitView::Get().Sound(clip, group, false);
}

// Flies one projectile and settles its bookkeeping on landing. `arrive` is dropped if this armory
// is gone by then, so it may capture `this`; other objects it uses need a handle, as the target in
// GunShot has.
engine::GameObject* BaseArmory::Launch(const std::string& name, engine::Vec3 from, engine::Vec3 to, float seconds,
                                       engine::Ease ease, std::function<void(engine::Vec3)> arrive,
                                       std::optional<engine::Vec3> scale) {
    if (command) UnitView::Get().Shot(*command, name);
    EffectPool* pool = EffectPool::Instance;
    engine::GameObject* go = pool ? pool->PopFromPool(name, Frame()) : nullptr;
    // Without a pool (or a pool of that name) the shot still flies, on a bare timer.
    if (!go) {
        go = engine::GameObject::Create(name, Frame());
        go->SetActive(false);
    }
    engine::Transform* t = go->transform();
    t->SetLocalPosition(from);
    const engine::Vec3 d = to - from;
    // The angle is the direction of flight plus 90, so an unturned picture points down: a shot
    // straight down gets -90 + 90 = 0, one to the right 0 + 90 = 90.
    if (d.sqrMagnitude() > 0) t->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f + 90});
    t->SetLocalScale(scale.value_or(engine::Vec3::one()));
    go->SetActive(true);
    // Counted before the tween starts, so FinishAttack does not see zero while this shot is on its
    // way.
    ++inFlight_;
    engine::Handle<BaseArmory> self(this);
    engine::Handle<engine::GameObject> shot(go);
    auto land = [self, shot, name, arrive = std::move(arrive), pooled = pool != nullptr]() {
        engine::GameObject* g = shot.Get();
        // Read before the projectile is given back or destroyed, since `arrive` needs the place of
        // impact.
        const engine::Vec3 at = g ? g->transform()->localPosition() : engine::Vec3{};
        if (g) {
            // A projectile flown without a pool, or refused by it, is destroyed so that it does
            // not stay on screen.
            if (!pooled || !EffectPool::Instance || !EffectPool::Instance->PushToPool(name, g)) engine::Destroy(g);
        }
        if (BaseArmory* a = self.Get()) {
            a->Landed();
            if (arrive) arrive(at);
        }
    };
    // With no distance to cover, a plain delay stands in for the move and the landing still comes
    // after `seconds`.
    if (from == to) {
        engine::tween::DelayedCall(go, seconds, land);
    } else {
        engine::tween::LocalMove(t, to, seconds).SetEase(ease).OnComplete(land);
    }
    return go;
}

void BaseArmory::GunShot(const std::string& name, engine::Vec3 from, engine::Vec3 aim, float seconds, float scatter,
                         int shares) {
    engine::Handle<Command> target(dynamic_cast<Command*>(battle_info ? battle_info->Target : nullptr));
    // Copied at firing, so a shot in the air keeps its own damage even if `damage_info` is
    // replaced meanwhile.
    const auto record = damage_info;
    engine::GameObject* bullet = Launch(name, from, aim, seconds, engine::Ease::Linear,
                                        [this, target, record, shares, scatter](engine::Vec3 at) {
                                            EffectPool::Show(fmt::format("expl_0{}", engine::Random::Range(1, 6)),
                                                             at + Scatter(scatter));
                                            DivisionDamage(record, target.Get(), shares);
                                        });
    EffectPool::Show("SmokeWhiteSoft", from, bullet->transform()->localRotation());
    PlayEffectSound(str_sfx_gun[1], "Bullet");
}

engine::GameObject* BaseArmory::CannonShell(const std::vector<std::string>& names, engine::Transform* from,
                                            engine::Vec3 aim, float seconds, float scatter, int shares,
                                            bool autocannon) {
    // `names` must not be empty, as the index is drawn from its size.
    const std::string name = names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    const engine::Vec3 start = FramePos(from);
    engine::Handle<Command> target(dynamic_cast<Command*>(battle_info ? battle_info->Target : nullptr));
    const auto record = damage_info;
    engine::GameObject* shell = Launch(
        name, start, aim, seconds, engine::Ease::Linear,
        [this, target, record, shares, scatter](engine::Vec3 at) {
            EffectPool::Show("Ef_Explosion_01", at + Scatter(scatter));
            DivisionDamage(record, target.Get(), shares);
            PlayEffectSound(Pick(str_sfx_explosion_small), "Explosion");
        },
        GetCannonBulletSize(weapon_info ? weapon_info->size : 1));
    const engine::Quat rotation = shell->transform()->localRotation();
    EffectPool::Show("Ef_Smoke_01", start, rotation);
    EffectPool::Show("SoftPunchHeavy", start, rotation);
    PlayEffectSound(autocannon ? Pick(str_sfx_autocannon) : Pick(str_sfx_cannon), "Bullet");
    return shell;
}

// `units` and `records` run in parallel, one slot per tile, as AreaTargets fills them. Slots whose
// unit is gone or has no record are passed on all the same, because DivisionDamage ignores them.
void BaseArmory::AreaImpact(const char* effect, engine::Vec3 at, float scatter,
                            const std::vector<engine::Handle<Command>>& units, const AreaRecords& records, int shares,
                            float shake, bool big) {
    EffectPool::Show(effect, at + Scatter(scatter));
    for (size_t k = 0; k < units.size() && k < records.size(); ++k) DivisionDamage(records[k], units[k].Get(), shares);
    if (CameraController::Instance) CameraController::Instance->Shake(shake, 0.4f);
    PlayEffectSound(big ? Pick(str_sfx_explosion_big) : Pick(str_sfx_explosion_small), "Explosion");
}

// Each marker brings its own sound, so two such buffs over three aircraft give six of both.
void BaseArmory::AntiAirMarkers(const battle::Battle_Info& order) const {
    if (!command) return;
    for (const auto& buff : command->list_buff) {
        if (!buff || buff->type01 != Define::BuffType1::Add_Damage_AF) continue;
        for (battle::HexTile* cell : order.List_Target_Tile) {
            auto* unit = cell ? dynamic_cast<Command*>(cell->_command) : nullptr;
            if (!unit || !unit->command_info || !unit->command_info->char_info ||
                unit->command_info->char_info->property_id != "ab0003")
                continue;
            EffectPool::Show("Skill0010_02", FramePos(unit->transform()));
            UnitView::Get().Sound("sfx_sk0010_02", "Explosion", true);
        }
    }
}

// Applies one part in `div` and adds it to both tallies. With 90 damage and a `div` of 3, each
// call hits for 30, so the full amount arrives only after three calls. The tallies count the
// damage handed to Hit, whatever Hit makes of it.
void BaseArmory::DivisionDamage(const std::optional<Damage_Info>& damInfo, Command* target, int div) {
    if (!damInfo || !target || div <= 0) return;
    Damage_Info share = *damInfo;
    share.damage = damInfo->damage / static_cast<float>(div);
    target->Hit(share);
    applied_ += share.damage;
    appliedTo_[target] += share.damage;
}

// Each tile fills one slot in both lists, with null and no record for an empty one, so an index
// means the same tile in both. A unit's damage is made once here, and its shares then come from
// that one record.
void BaseArmory::AreaTargets(std::vector<Command*>& units, std::vector<std::optional<Damage_Info>>& records) {
    units.clear();
    records.clear();
    battle::B_BattleManager* bm = Command::BattleManager();
    if (!battle_info) return;
    for (battle::HexTile* cell : battle_info->List_Target_Tile) {
        Command* unit = cell ? dynamic_cast<Command*>(cell->_command) : nullptr;
        units.push_back(unit);
        records.push_back(unit && bm ? bm->MakeDamage(*battle_info, unit) : std::nullopt);
    }
    area_ = units;
}

// Starts the tallies afresh. `inFlight_` is left alone, because it counts projectiles in the air,
// whichever attack fired them.
void BaseArmory::BeginAttack() {
    attacking_ = true;
    area_.clear();
    applied_ = 0;
    appliedTo_.clear();
}

// Runs across several frames, so the unit comes as a handle: it may be destroyed during the waits,
// and then no end is reported to it.
engine::Routine BaseArmory::FinishAttack(float settle, bool isPlane, bool broadcastAll, engine::Handle<Command> keep) {
    engine::WaitForSeconds settled(settle);
    co_await settled;
    // Every hit of the attack lands before its end is reported.
    auto landed = engine::WaitUntil([this] { return inFlight_ == 0; });
    co_await landed;
    Command* unit = keep.Get();
    if (broadcastAll) {
        std::vector<Command*> targets;
        std::vector<float> damage;
        // In the order of the order's tiles, each unit with what it took.
        for (Command* t : area_) {
            targets.push_back(t);
            // A unit that took nothing is listed with 0; an empty tile stays null and
            // MultiBroadCast skips it.
            const auto found = t ? appliedTo_.find(t) : appliedTo_.end();
            damage.push_back(found == appliedTo_.end() ? 0.0f : found->second);
        }
        MultiBroadCast(targets, damage);
    }
    // Cleared before the calls below, so code they run sees this armory as idle. A plane skips
    // EndAttack here, and AttackEnd receives `isPlane` to tell the cases apart.
    attacking_ = false;
    if (!isPlane) EndAttack();
    if (unit) unit->AttackEnd(applied_, isPlane);
}

}  // namespace units
