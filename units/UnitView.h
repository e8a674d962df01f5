#pragma once
// What a unit's rules show: floating numbers, ticker lines, speech, its badge, buff labels,
// effects, sounds and the fog of war. The rules run and are tested without any of it (the
// battle display installs the view that draws them); the view installed by default shows nothing.
#include "battle/BaseBuff.h"
#include "battle/BroadCast.h"
#include "battle/Side.h"
#include "data/BuffType.h"
#include "engine/core/Math.h"
#include "units/Damage_Info.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Transform;
}

namespace units {

class Command;
using battle::BaseBuff;

// A ticker parameter: a commander, stat, weapon or skill id or a text; a direction; an amount.
using TickerParam = battle::BroadCastParam;

enum class SpeechType { Attack = 0, Hit = 1, Dead = 2 };

class UnitView {
public:
    virtual ~UnitView() = default;

    // The installed view; the silent one when none is.
    static UnitView& Get();
    // Not owned; null restores the silent view.
    static void Set(UnitView* view);

    // Fog of war: whether the battle shows it, and the sides a unit's sight and visibility serve
    // (1 ally, 2 enemy, 3 both): the set-up gives the unit an observed body and its armory a
    // sight of range 50; a reveal opens both to both sides. Each acts only while the battle
    // display shows the fog.
    virtual bool FogActive() const;
    virtual void SetFogOfWar(Command&, int player);
    virtual void Reveal(Command&);

    virtual void DamageText(Command&, const Damage_Info&) {}
    virtual void MissText(Command&) {}
    virtual void RecText(Command&, float /*amount*/) {}
    // A line of the battle ticker; the default posts it to the battle screen's ticker, if any.
    virtual void Ticker(std::string_view id, std::vector<TickerParam> params);
    virtual void Talk(Command&, SpeechType) {}

    // The HP badge: set up, reset for a new turn, action time, damage preview, buff icons.
    virtual void SetBadge(Command&) {}
    virtual void ResetBadge(Command&) {}
    virtual void SetSpeed(Command&, float /*seconds*/) {}
    virtual void SetPreDamage(Command&, float /*damage*/) {}
    virtual void BuffAdded(Command&, const BaseBuff&) {}
    virtual void BuffRemoved(Command&, const BaseBuff&) {}
    virtual void BuffText(Command&, Define::BuffType1, float /*delay*/) {}
    // The hit-chance label over an enemy: a percentage, or none.
    virtual void ShowAccuracy(Command&, float /*percent*/) {}
    virtual void HideAccuracy(Command&) {}

    // Death (grey picture, "Dead" effect, fades, the fallen ally's cut-in or the enemy count),
    // revival (undoing it) and removal of the unit's display objects.
    virtual void Dead(Command&) {}
    virtual void Revived(Command&) {}
    virtual void Removed(Command&) {}

    // A pooled effect at the unit (kept until released by name when `kept`), a skill sound.
    virtual void PlaceEffect(Command&, std::string_view /*name*/, bool /*kept*/) {}
    virtual void ReleaseEffect(Command&, std::string_view /*name*/) {}
    virtual void PlaySkillSound(std::string_view /*clip*/) {}

    // What a skill shows beside its units: a pooled effect at a unit's or a tile's place, turned
    // half round (`flipped`) for an effect drawn for the other side; the camera moving in on a
    // place or a side's half of the field, back to the overview, or shaken by an impact.
    virtual void PlaceEffectAt(engine::Transform& /*at*/, std::string_view /*name*/, bool /*flipped*/) {}
    // A pooled effect at a point of the field's world frame (the map in x and z around the camera's
    // rest), for an effect over the whole field rather than at a unit or a tile.
    virtual void PlaceEffectAtPoint(engine::Vec3 /*world*/, std::string_view /*name*/) {}
    virtual void ZoomIn(engine::Transform& /*focus*/) {}
    virtual void ZoomIn(battle::Side /*side*/) {}
    virtual void ZoomOut() {}
    virtual void Shake(float /*intensity*/, float /*decay*/) {}
    // A skill's shell from a launch point of the field's world frame to a place plus an offset,
    // flying `seconds`, with its impact effect where it lands.
    virtual void SkillShell(std::string_view /*pool*/, engine::Vec3 /*launch*/, engine::Transform& /*aim*/,
                            engine::Vec3 /*offset*/, float /*seconds*/, std::string_view /*impact*/) {}

    // A sound of the armory: an effect sound on a mixer group, skipped while the battle music is
    // muffled unless `always`; the default plays it through the sound manager.
    virtual void Sound(std::string_view clip, std::string_view group, bool always);
    // A projectile leaving the unit's armory, and the end of an attack with the damage it applied.
    virtual void Shot(Command&, std::string_view /*projectile*/) {}
    virtual void AttackEnded(Command&, float /*damage*/) {}
};

}  // namespace units
