#pragma once
// What the battle core needs of a unit on a tile. The units' own `Command` derives from it and
// brings the stats, pictures, badges and effects; until it is registered (SetMaker) a battle
// places this plain unit, which carries its rows, side and state and changes no stat.
#include "battle/Side.h"
#include "data/Command_Info.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>

struct Weather_Info;
struct Terrain_Info;
struct TerrainEffect_Info;

namespace battle {

class HexTile;

class BattleUnit : public engine::Behaviour {
public:
    enum class State { None = 0, Stun = 1, Spy = 2, Dead = 3 };

    Side side = Side::Alians;
    State state = State::None;
    HexTile* tile = nullptr;
    std::shared_ptr<Command_Info> command_info;
    // Playback flags: an attack (or counterattack) of the unit is being played, a skill of it is
    // being played, a counterattack of it is queued this turn.
    bool NowAttack = false;
    bool NowSkill = false;
    bool WillCA = false;

    bool IsDead() const { return state == State::Dead; }

    // Binds the new unit to its tile; false when the unit cannot fight (the tile then stays free
    // and the caller drops the unit object).
    virtual bool SetInfo(HexTile* onTile, std::shared_ptr<Command_Info> info, Side unitSide, bool isSelect);
    // Leaves the tile: clears its unit and isSet. The unit object itself is the caller's.
    virtual void Remove();
    // Battle-start effects on the unit's stats.
    virtual void ApplyWeaterEffect(const Weather_Info&) {}
    virtual void ApplyTerrainEffect(const Terrain_Info*, const TerrainEffect_Info*) {}
    virtual void ApplaySAInitEffect() {}
    // Turn bookkeeping of a living unit, and the end-of-turn handling of a dead one.
    virtual void BattleReady() {}
    // The end-of-playback count-down of the unit's buffs, before the turn counter grows.
    virtual void BuffFinish() {}
    virtual void BattleEnd() {}
    virtual void Dead02() {}
    // A standard-attack order of this unit is queued.
    virtual bool CheckAttackOrdered() const { return false; }

    // Makes the unit object of a side under a parent; the units register theirs.
    using Maker = std::function<BattleUnit*(Side, engine::Transform* parent)>;
    static void SetMaker(Maker maker);
    static BattleUnit* Make(Side unitSide, engine::Transform* parent);
};

}  // namespace battle
