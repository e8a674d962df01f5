#pragma once
// What the turn playback shows beside the units: the skill cut-in, the blue cut-in of an own
// critical, the lightning effect, the timeline strip and the "SkillLoad" markers. The battle
// display installs the view that draws them; the default shows nothing and its cut-in is over at
// once, so a headless battle plays the same rules.
#include <string>

namespace engine {
class GameObject;
}

namespace battle {

class BattleUnit;
class HexTile;
struct Battle_Info;

class PlaybackView {
public:
    virtual ~PlaybackView() = default;

    static PlaybackView& Get();
    // Not owned; null restores the silent view.
    static void Set(PlaybackView* view);

    virtual void UpdateFlow() {}
    virtual void PlaySkillCut(const std::string& /*char_id*/) {}
    virtual bool SkillCutEnded() const { return true; }
    // Seconds of game time the cut-in's clip lasts: the playback waits no longer than that for
    // its end, so a cut-in that never reports it cannot hold the battle.
    virtual float SkillCutLength() const { return 0; }
    virtual void AttackCut(const BattleUnit& /*attacker*/) {}
    virtual void Lightning(BattleUnit& /*unit*/) {}
    // A "SkillLoad" marker from the effect pool, shown on the tile of a unit whose skill waits;
    // none while the battle display has no pool.
    virtual engine::GameObject* TakeSkillMarker(const HexTile& /*tile*/) { return nullptr; }
    // Gives the order's marker back to its pool; the default hides it.
    virtual void ReleaseSkillMarker(Battle_Info& order);
};

}  // namespace battle
