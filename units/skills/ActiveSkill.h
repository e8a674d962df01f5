#pragma once
// What every active commander skill shares: the sequence that holds the turn playback from the
// order's firing to its closing step, and the vocabulary the skills are written in (the caster,
// the target and the units of the area, stat buffs and their lines, skill hits and heals, buffs
// over several turns, camera moves, effects and sounds through the unit view).
#include "battle/B_BattleManager.h"
#include "battle/HexTile.h"
#include "data/StatRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "units/BaseBuff.h"
#include "units/skills/BaseSkill.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace units {

class ActiveSkill : public BaseSkill {
public:
    using BuffType1 = Define::BuffType1;
    using BuffType2 = Define::BuffType2;

    // The skill's id as the buffs it places carry it; empty for a skill that places none.
    std::string buff_id;
    // How many turns its buffs last.
    int turn = 0;

    explicit ActiveSkill(std::string id = {}) : buff_id(std::move(id)) {}

    // Parameter n (1 to 4) of the row as it stands, and as a value by its percent flag (GetValue);
    // 0 without a row.
    int Param(int n) const;
    float Fraction(int n) const;

    // The unit on the aimed tile when the order was made, the aimed tile, and the units standing
    // now on the tiles of the area, in the area's order (tiles without a unit are skipped).
    Command* Target() const;
    battle::HexTile* TargetTile() const;
    std::vector<Command*> TargetUnits() const;
    // The skill's own id, for the names of ticker lines.
    std::string SkillId() const;
    // The combat power of the caster's rows, without its live buffs: 0 for a stage enemy.
    float CasterPower() const;

    // A turn count read from a row for a buff over several turns, and the part of a whole amount
    // dealt at each of them: none for fewer than one turn, where no amount is to be spread.
    static std::optional<float> OverTimePortion(float whole, int turns);

    // The closing step is the body's last act: the caster's skill is over, the camera goes back
    // (unless the skill never zoomed or went back earlier) and the playback goes on.
    void Close(bool zoomOut = true);

protected:
    engine::Behaviour* Runner() const;
    // Starts the skill's body on the battle controller (or, outside a battle, on its caster); the
    // closing step follows the body's end, so every path of a body hands the playback back.
    void Run(engine::Routine body, const char* name, bool zoomOut = true);

    // Runs `then` after `seconds` of game time, beside the body (an impact while the next shell
    // flies); on the same runner as the body, so it ends with the battle too.
    void After(float seconds, std::function<void()> then);

    // --- buffs ---
    // A buff of this skill of a kind, with its turns and start second; its end keeps the skill
    // alive until then.
    std::shared_ptr<BaseBuff> NewBuff(BuffType1 kind, BuffType2 good) const;
    // Raises (positive fraction) or lowers (negative) a stat of every weapon slot holding a weapon,
    // or of the armory for def and avoid, records the change on a new buff of the kind, posts the
    // stat line and adds the buff. The buff's end gives back exactly what it changed.
    std::shared_ptr<BaseBuff> StatBuff(Command& unit, BuffType1 kind, BuffType2 good, StatId stat, float fraction);
    // The changes without the line and without adding the buff, for skills that post their lines
    // and add their buffs in an order of their own.
    std::shared_ptr<BaseBuff> PrepareStatBuff(Command& unit, BuffType1 kind, BuffType2 good, StatId stat,
                                              float fraction);
    // The ticker line of a stat change (direction 1 raised, 2 lowered).
    void StatLine(Command& unit, StatId stat, int direction) const;
    // A buff over several turns dealing (damage kinds, from the caster) or healing `portion` in
    // each later turn; it starts counting in the next turn.
    void OverTimeBuff(Command& unit, BuffType1 kind, BuffType2 good, float portion, bool fromCaster);

    // --- hits and heals, each with its ticker line ---
    void SkillHit(Command* unit, float amount);
    void DamageLine(Command& unit, float amount) const;
    void SkillHeal(Command* unit, float amount);

    // --- presentation, through the unit view ---
    void ZoomIn(Command& unit) const;
    void ZoomIn(battle::HexTile* tile) const;
    void ZoomIn(battle::Side side) const;
    void Effect(Command& unit, std::string_view name, bool flipped = false) const;
    void Effect(battle::HexTile* tile, std::string_view name) const;
    void Sound(std::string_view clip) const;
    void ImpactShake() const;
    // A shell of the skill from a launch point (the field's world frame) to a place plus an
    // offset over `seconds`; the view draws it and its impact effect, the rules deal its damage.
    void Shell(std::string_view pool, engine::Vec3 launch, engine::Transform& aim, engine::Vec3 offset, float seconds,
               std::string_view impact) const;
    void BuffText(Command& unit, BuffType1 kind) const;
    void BuffTextDouble(Command& unit, BuffType1 first, BuffType1 second) const;
    // A whole number from 0 to 99 from the battle's random source.
    static int Draw100();

    template <class T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

}  // namespace units
