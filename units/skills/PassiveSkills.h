#pragma once
// The passive skills of tactical training, "sk1000" to "sk1013". Each puts a marker buff of its
// own kind on its unit for the whole battle; the unit and the damage calculation read the marker
// where its situation arises. Revival (sk1000) and last stand (sk1006) also play a routine when
// their marker is used up.
#include "units/BaseBuff.h"
#include "units/skills/BaseSkill.h"

#include <memory>
#include <string>

namespace engine {
class Routine;
}

namespace units {

class PassiveSkill : public BaseSkill {
public:
    static constexpr int kTurn = 9999;

    std::string buff_id;
    int turn = kTurn;
    // The float the marker carries: atk_per, def_per, rec_per or damage_per by the skill.
    float value = 0;

    explicit PassiveSkill(std::string id) : buff_id(std::move(id)) {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;

protected:
    std::shared_ptr<BaseBuff> MakeMarker() const;
};

// Revival: at the end of the turn in which the unit died it stands up again with part of its HP
// and, two seconds later, a raise of attack for some turns.
class Skill1000 : public PassiveSkill {
public:
    float hp_per = 0;
    int buff_turn = 0;
    float atk_per = 0;

    Skill1000() : PassiveSkill("sk1000") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void EndPassiveBuff(Command& command);
};

// Last stand: a lethal hit leaves 1 HP; the unit turns invincible for a while and its living
// companions give up part of their defence meanwhile.
class Skill1006 : public PassiveSkill {
public:
    int buff_turn = 0;
    float def_per = 0;

    Skill1006() : PassiveSkill("sk1006") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void EndPassiveBuff(Command& command);
};

// The passive of an id, not yet initialised; null for any other id.
std::shared_ptr<PassiveSkill> MakePassiveSkill(const std::string& id);

}  // namespace units
