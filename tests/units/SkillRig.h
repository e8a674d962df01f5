#pragma once
// Commander skills on a small battle: a caster and a companion on own tiles, an enemy target with
// a unit beside it and one behind it, and an enemy aircraft further off, all with round stats; the skill is cast the way
// the playback casts it (the step held on Skill, the caster's NowSkill set) and run on the stepped
// clock. Each test reads what the skill changed and how long it held the playback.
#include "battle/B_Controller.h"
#include "data/AmiscStats.h"
#include "engine/core/Time.h"
#include "tests/units/UnitRig.h"
#include "units/skills/BaseSkill.h"

#include <cmath>
#include <map>

namespace units_test {

// A skill row: its id and its four parameters, each with its percent flag.
struct SkillParams {
    std::string id;
    int p1 = 0, pc1 = 0, p2 = 0, pc2 = 0, p3 = 0, pc3 = 0, p4 = 0, pc4 = 0;
};

// The row of a skill: its parameters, due at second 4, two turns of cooldown.
inline engine::Ref<Skill_Info> MakeSkillRow(const SkillParams& p) {
    Skill_Info s;
    s.id = p.id;
    s.param1 = p.p1;
    s.is_percent_1 = p.pc1;
    s.param2 = p.p2;
    s.is_percent_2 = p.pc2;
    s.param3 = p.p3;
    s.is_percent_3 = p.pc3;
    s.param4 = p.p4;
    s.is_percent_4 = p.pc4;
    s.speed = 4;
    s.turn = 2;
    return battle_test::Row(s);
}

// The numbers of a unit a skill may change, hp apart.
struct StatSnapshot {
    float def = 0, avoid = 0;
    std::vector<std::array<float, 5>> weapons;  // atk, hit, cri, speed, ammo of each slot
    State state = State::None;

    static StatSnapshot Of(const Command& u) {
        StatSnapshot s;
        s.def = u.command_stat.armory_stat.def;
        s.avoid = u.command_stat.armory_stat.avoid;
        for (int i = 0; i < 3; ++i) {
            const Weapon_Stat* w = u.GetWeaponStat(i);
            s.weapons.push_back(w ? std::array<float, 5>{w->atk, w->hit, w->cri, w->speed, w->ammo}
                                  : std::array<float, 5>{-1, -1, -1, -1, -1});
        }
        s.state = u.state;
        return s;
    }
    bool Near(const StatSnapshot& o) const {
        auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-3f * std::max(1.0f, std::fabs(a)); };
        if (!close(def, o.def) || !close(avoid, o.avoid) || state != o.state) return false;
        for (size_t i = 0; i < weapons.size(); ++i)
            for (size_t k = 0; k < 5; ++k)
                if (!close(weapons[i][k], o.weapons[i][k])) return false;
        return true;
    }
};

class SkillRig : public UnitRig {
protected:
    using Step = battle::B_BattleManager::Step;

    void SetUp() override {
        UnitRig::SetUp();
        BuildStage();
        // The caster's ring holds the companion; the target's ring holds the enemy beside it and the
        // one behind it (and the two empty own tiles in front); the aircraft stands apart.
        caster = Unit(Side::Alians, Owned(Info("ch0001", {RigWeapon{}})), Tile(2, 3));
        companion = Unit(Side::Alians, Owned(Info("ch0002", {RigWeapon{}})), Tile(3, 3));
        target = Unit(Side::Enemy, Info("ch0011", {RigWeapon{}}), Tile(2, 1));
        beside = Unit(Side::Enemy, Info("ch0012", {RigWeapon{}}), Tile(1, 1));
        behind = Unit(Side::Enemy, Info("ch0013", {RigWeapon{}}), Tile(2, 0));
        aircraft = Unit(Side::Enemy, Info("ch0014", {RigWeapon{}}, "ab0003"), Tile(4, 0));
        for (Command* u : All()) Stats(*u, 1000, {RigWeapon{"wt0001", 100, 50, 3, 5, 1}});
        for (Command* u : All()) u->command_stat.weapon_stat[0]->cri = 50;
    }

    std::vector<Command*> All() const { return {caster, companion, target, beside, behind, aircraft}; }

    // Rows of an owned commander and armory, so the unit has a combat power.
    std::shared_ptr<Command_Info> Owned(std::shared_ptr<Command_Info> info) {
        UserCharInven_Info c;
        c.seq = ++seq;
        c.cha_id = info->char_info->id;
        c.level = 1;
        info->char_inven = battle_test::Row(c);
        UserArmoryInven_Info a;
        a.seq = ++seq;
        a.armory_id = info->armory_info->id;
        a.level = 1;
        info->armory_inven = battle_test::Row(a);
        return info;
    }
    static float Power(const Command& u) { return Define::Amisc::CalcPower(u.command_info.get()); }

    static engine::Ref<Skill_Info> Row(const SkillParams& p) { return MakeSkillRow(p); }

    // The order the player would give: aimed at the target for a skill on an enemy, at the
    // companion for one on an own unit, at no tile otherwise.
    std::shared_ptr<battle::Battle_Info> Order(const SkillParams& p) {
        battle::HexTile* aim = nullptr;
        switch (battle::Battle_Info::GetSkillTargetType(p.id)) {
            case battle::SkillTargetType::Enemy: aim = target->tile; break;
            case battle::SkillTargetType::Aliance: aim = companion->tile; break;
            case battle::SkillTargetType::NoTarget: break;
        }
        return bm->MakeBattleSkillInfo(caster->tile, Row(p), aim, false);
    }

    // Casts as the playback does and runs the clock until the skill hands the playback back;
    // gives the seconds it held it (a negative value when it held past `limit`).
    float Cast(const std::shared_ptr<battle::Battle_Info>& order, float limit = 30) {
        bm->cur_step = Step::Skill;
        order->Attacker->NowSkill = true;
        skill = units::BaseSkill::GetSkill(order);
        if (!skill) return -1;
        const float start = engine::Time::time();
        skill->Execute();
        while (bm->cur_step != Step::Play) {
            if (engine::Time::time() - start > limit) return -1;
            h.Step();
        }
        return engine::Time::time() - start;
    }

    // Ends turns the way the playback does until no buff of `id` is left (at most `turns`).
    void EndTurns(const std::string& id, int turns = 12) {
        for (int t = 0; t < turns; ++t) {
            bool left = false;
            for (Command* u : All()) left = left || u->HasBuffId(id);
            if (!left) return;
            EndTurn();
        }
    }
    // One turn's end as the playback closes it: the rig's units and any a test added.
    void EndTurn(const std::vector<Command*>& added = {}) {
        std::vector<Command*> units = All();
        units.insert(units.end(), added.begin(), added.end());
        for (Command* u : units) u->BattleReady();
        for (Command* u : units) u->BuffFinish();
    }

    std::map<Command*, StatSnapshot> Snapshot() const {
        std::map<Command*, StatSnapshot> s;
        for (Command* u : All()) s[u] = StatSnapshot::Of(*u);
        return s;
    }

    int seq = 100;
    Command* caster = nullptr;
    Command* companion = nullptr;
    Command* target = nullptr;
    Command* beside = nullptr;
    Command* behind = nullptr;
    Command* aircraft = nullptr;
    std::shared_ptr<units::BaseSkill> skill;
};

}  // namespace units_test
