#pragma once
// The view of the units in a battle with its screen: each unit's badge and hit-chance label,
// the floating buff labels, the pooled death and skill effects, the armory's sounds and the
// ticker. Installed by the game's set-up; tests keep the silent or a recording view.
#include "units/UnitView.h"

namespace units {

class Command_CharIcon;
class Command_Accuracy;

class BattleDisplay : public UnitView {
public:
    static BattleDisplay& Instance();

    void SetBadge(Command&) override;
    void ResetBadge(Command&) override;
    void SetSpeed(Command&, float seconds) override;
    void SetPreDamage(Command&, float damage) override;
    void BuffAdded(Command&, const BaseBuff&) override;
    void BuffRemoved(Command&, const BaseBuff&) override;
    void BuffText(Command&, Define::BuffType1, float delay) override;
    void ShowAccuracy(Command&, float percent) override;
    void HideAccuracy(Command&) override;
    void PlaceEffect(Command&, std::string_view name, bool kept) override;
    void ReleaseEffect(Command&, std::string_view name) override;
    void PlaySkillSound(std::string_view clip) override;
    void PlaceEffectAt(engine::Transform& at, std::string_view name, bool flipped) override;
    void PlaceEffectAtPoint(engine::Vec3 world, std::string_view name) override;
    void ZoomIn(engine::Transform& focus) override;
    void ZoomIn(battle::Side side) override;
    void ZoomOut() override;
    void Shake(float intensity, float decay) override;
    void SkillShell(std::string_view pool, engine::Vec3 launch, engine::Transform& aim, engine::Vec3 offset,
                    float seconds, std::string_view impact) override;
    void Dead(Command&) override;
    void Revived(Command&) override;
    // The controller's speech call: one bubble per unit at a time, none for an enemy the fog hides.
    void Talk(Command&, SpeechType) override;

    static Command_CharIcon* Badge(Command&);
    static Command_Accuracy* Accuracy(Command&);
};

}  // namespace units
