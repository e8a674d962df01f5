#include "units/effects/BattleDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "units/effects/Badges.h"
#include "units/effects/BattleStage.h"
#include "units/effects/BuffText.h"
#include "units/effects/EffectPool.h"

namespace units {

BattleDisplay& BattleDisplay::Instance() {
    static BattleDisplay display;
    return display;
}

Command_CharIcon* BattleDisplay::Badge(Command& unit) { return unit.gameObject()->GetComponentInChildren<Command_CharIcon>(true); }

Command_Accuracy* BattleDisplay::Accuracy(Command& unit) {
    return unit.gameObject()->GetComponentInChildren<Command_Accuracy>(true);
}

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
    units::BuffText::PopBuffText(&unit, kind, delay);
}

void BattleDisplay::ShowAccuracy(Command& unit, float percent) {
    if (auto* a = Accuracy(unit)) a->Show(percent);
}

void BattleDisplay::HideAccuracy(Command& unit) {
    if (auto* a = Accuracy(unit)) a->Dismiss();
}

void BattleDisplay::PlaceEffect(Command& unit, std::string_view name, bool) {
    BattleStage* stage = BattleStage::Instance;
    if (!stage || !stage->frame) return;
    engine::Vec3 at = stage->frame->InverseTransformPoint(unit.transform()->position());
    at.z = 0;
    EffectPool::Show(name, at);
}

void BattleDisplay::ReleaseEffect(Command&, std::string_view) {}

void BattleDisplay::PlaySkillSound(std::string_view clip) { Sound(clip, "Explosion", true); }

void BattleDisplay::Dead(Command& unit) {
    PlaceEffect(unit, "Dead", false);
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

}  // namespace units
