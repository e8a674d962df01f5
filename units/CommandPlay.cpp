// The unit's side of the turn playback: its armory fires the orders, its skill runs, its speech
// and hit-chance label show.
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "units/skills/BaseSkill.h"

namespace units {

void Command::ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (_Armory_Class) _Armory_Class->ReadyAttack(order);
}

void Command::StartAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (_Armory_Class) {
        _Armory_Class->StartAttack(order);
    } else {
        NowAttack = false;
    }
}

bool Command::ExecuteSkill(const std::shared_ptr<battle::Battle_Info>& order) {
    auto skill = BaseSkill::GetSkill(order);
    if (!skill) return false;
    skill->Execute();
    return true;
}

void Command::AttackTalk() { UnitView::Get().Talk(*this, SpeechType::Attack); }

void Command::ShowAccuracy(float percent) { UnitView::Get().ShowAccuracy(*this, percent); }

void Command::HideAccuracy() { UnitView::Get().HideAccuracy(*this); }

}  // namespace units
