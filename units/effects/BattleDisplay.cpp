/*
 * Turns battle events into what the player sees: badges, hit-chance labels, pooled effects, camera
 * moves and speech. SetBadge must run first for a unit, as it creates the two widgets; later calls
 * look them up among the unit's children and do nothing if they are absent. Effects and camera
 * calls likewise do nothing without a stage, pool or camera, so the battle can run with no
 * display. Positions arrive in world space and are converted to the flat play area before an
 * effect or shell is placed.
 */
#include "units/effects/BattleDisplay.h"

#include "battle/AttackCutscene.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include "engine/ui/RawImage.h"
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "units/effects/Badges.h"
#include "units/effects/BattleStage.h"
#include "units/effects/BuffText.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"

namespace units {

BattleDisplay& BattleDisplay::Instance() {
    static BattleDisplay display;
    return display;
}

// Looked up on every call, so no pointer is kept that could outlive the unit; null until SetBadge
// has run.
Command_CharIcon* BattleDisplay::Badge(Command& unit) { return unit.gameObject()->GetComponentInChildren<Command_CharIcon>(true); }

Command_Accuracy* BattleDisplay::Accuracy(Command& unit) {
    return unit.gameObject()->GetComponentInChildren<Command_Accuracy>(true);
}

// Can be called again for the same unit: an existing badge is bound anew and an existing label is
// left alone, so there are no duplicates.
void BattleDisplay::SetBadge(Command& unit) {
    BattleStage::Ensure();
    Command_CharIcon* badge = Badge(unit);
    if (!badge) badge = Command_CharIcon::Create(unit.transform());
    badge->SetInfo(&unit);
    if (!Accuracy(unit)) Command_Accuracy::Create(unit.transform());
}

void BattleDisplay::ResetBadge(Command& unit) {
    if (auto* b = Badge(unit)) b->Reset();
}

void BattleDisplay::SetSpeed(Command& unit, float seconds) {
    if (auto* b = Badge(unit)) b->SetSpeed(seconds);
}

void BattleDisplay::SetPreDamage(Command& unit, float damage) {
    if (auto* b = Badge(unit)) b->SetPreDamage(damage);
}

void BattleDisplay::BuffAdded(Command& unit, const BaseBuff& buff) {
    if (auto* b = Badge(unit)) b->AddBuff(buff);
}

void BattleDisplay::BuffRemoved(Command& unit, const BaseBuff& buff) {
    if (auto* b = Badge(unit)) b->RemoveBuff(buff);
}

void BattleDisplay::BuffText(Command& unit, Define::BuffType1 kind, float delay) {
    // The class needs its namespace here, because the member function of the same name hides it.
    units::BuffText::PopBuffText(&unit, kind, delay);
}

void BattleDisplay::ShowAccuracy(Command& unit, float percent) {
    if (auto* a = Accuracy(unit)) a->Show(percent);
}

void BattleDisplay::HideAccuracy(Command& unit) {
    if (auto* a = Accuracy(unit)) a->Dismiss();
}

void BattleDisplay::PlaceEffect(Command& unit, std::string_view name, bool) { PlaceEffectAt(*unit.transform(), name, false); }

void BattleDisplay::PlaceEffectAt(engine::Transform& where, std::string_view name, bool flipped) {
    BattleStage* stage = BattleStage::Instance;
    if (!stage || !stage->frame) return;
    engine::Vec3 at = stage->frame->InverseTransformPoint(where.position());
    // Flattens the point onto the play area; only x and y place an effect.
    at.z = 0;
    // Half a turn about the y axis mirrors the effect left to right.
    EffectPool::Show(name, at, flipped ? engine::Quat::Euler(0, 180, 0) : engine::Quat::identity());
}

void BattleDisplay::PlaceEffectAtPoint(engine::Vec3 world, std::string_view name) {
    // The field's world frame has the map in x and z around the camera's rest; the play area is
    // x and y around its centre.
    EffectPool::Show(name, {world.x - CameraController::kRest.x, world.z, 0});
}

// The camera moves of a skill take a fifth of a second, there and back.
constexpr float kZoomTime = 0.2f;

void BattleDisplay::ZoomIn(engine::Transform& focus) {
    if (CameraController* cam = CameraController::Instance) cam->ZoomIn(&focus, kZoomTime);
}

void BattleDisplay::ZoomIn(battle::Side side) {
    if (CameraController* cam = CameraController::Instance) cam->ZoomIn(side, kZoomTime);
}

void BattleDisplay::ZoomOut() {
    if (CameraController* cam = CameraController::Instance) cam->ZoomOut(kZoomTime);
}

void BattleDisplay::Shake(float intensity, float decay) {
    if (CameraController* cam = CameraController::Instance) cam->Shake(intensity, decay);
}

void BattleDisplay::ReleaseEffect(Command&, std::string_view) {}

void BattleDisplay::PlaySkillSound(std::string_view clip) { Sound(clip, "Explosion", true); }

// Sends a pooled shell from `launch` to the target and shows `impact` where it lands. `launch` is
// a point in the field's world frame, while `offset` is in play-area units because it is added
// after the conversion.
void BattleDisplay::SkillShell(std::string_view pool, engine::Vec3 launch, engine::Transform& aim, engine::Vec3 offset,
                               float seconds, std::string_view impact) {
    BattleStage* stage = BattleStage::Instance;
    EffectPool* effects = EffectPool::Instance;
    if (!stage || !stage->frame || !effects) return;
    engine::GameObject* shell = effects->PopFromPool(pool, stage->_Effect_Layer);
    if (!shell) return;
    // The field's world frame has the map in x and z around the camera's rest; the play area is
    // x and y around its centre.
    const engine::Vec3 from{launch.x - CameraController::kRest.x, launch.z, 0};
    // The landing point is fixed at launch, so a target that moves afterwards is not followed.
    engine::Vec3 to = stage->frame->InverseTransformPoint(aim.position()) + offset;
    to.z = 0;
    engine::Transform* t = shell->transform();
    t->SetLocalPosition(from);
    const engine::Vec3 d = to - from;
    // The shell picture faces down at angle 0, hence the added 90: a shot straight up gives 90 +
    // 90 = 180. With start and end at the same point there is no direction, and the shell keeps
    // its angle.
    if (d.sqrMagnitude() > 0) t->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f + 90});
    // Shown only after it has been placed and turned, so it does not flash up where its last
    // flight ended.
    shell->SetActive(true);
    // The shell may be destroyed before it arrives; the handle then yields null and only the
    // impact is shown.
    engine::Handle<engine::GameObject> flying(shell);
    // The callback runs after this function has returned, so it owns copies of both names instead
    // of views into the caller's text. On arrival the shell goes back to the pool it came from, or
    // is just hidden if the pool is gone or refuses it.
    engine::tween::LocalMove(t, to, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([flying, name = std::string(pool), boom = std::string(impact), to] {
            EffectPool::Show(boom, to);
            if (engine::GameObject* g = flying.Get())
                if (!EffectPool::Instance || !EffectPool::Instance->PushToPool(name, g)) g->SetActive(false);
        });
}

// Shows the death effect and darkens the unit's pictures. The badge needs no call, since its
// Update sees the dead unit for itself.
void BattleDisplay::Dead(Command& unit) {
    PlaceEffect(unit, "Dead", false);
    // A fallen own commander takes their leave in the grey cut-in.
    if (unit.side == battle::Side::Alians) {
        battle::B_UIManager* ui = battle::BattleUI();
        if (ui && ui->_AttackCutscene) ui->_AttackCutscene->SetCut(unit.CharId().str(), battle::AttackCutscene::STATE::gray);
    }
    // The tint stays on the pictures until Revived sets them back to white.
    if (BaseArmory* armory = unit._Armory_Class) {
        for (engine::RawImage* img : {armory->_Image_Base, armory->_Image_Head})
            if (img) img->SetColor({0.35f, 0.35f, 0.35f, 1});
    }
}

void BattleDisplay::Revived(Command& unit) {
    if (BaseArmory* armory = unit._Armory_Class) {
        for (engine::RawImage* img : {armory->_Image_Base, armory->_Image_Head})
            if (img) img->SetColor({1, 1, 1, 1});
    }
}

void BattleDisplay::Talk(Command& unit, SpeechType type) {
    // The cast goes by number, so both SpeechType enums must list their values in the same order.
    if (battle::B_Controller* c = battle::B_Controller::instance())
        c->SetTalk(unit, static_cast<Define::SpeechType>(static_cast<int>(type)));
}

}  // namespace units
