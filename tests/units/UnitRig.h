/*
 * Builds battle units for rule tests and records what the rules send to the view. A test makes a
 * unit's rows with Info, may add a passive with Learn, and passes them to Unit, which creates the
 * unit through the registered maker, places and lists it, then overwrites its stats through Stats.
 * While a test runs, the fixture's view is the shared UnitView, so the calls end up in its vectors
 * and counters. The view, the maker, the table parameters and the battle clock are static state,
 * so SetUp puts them in a known condition for the next test.
 */
#pragma once
// Battle units on the battle's own objects: units made from hand-built rows, in the battle
// manager's lists, optionally on tiles of the standard map; a view that records what the rules
// show; the shared table parameters set by each test.
#include "tests/battle/BattleRig.h"
#include "units/Command.h"
#include "units/UnitView.h"

#include <string>
#include <variant>
#include <vector>

namespace units_test {

using units::Command;
using units::Damage_Info;
using units::TickerParam;
using BuffType1 = Define::BuffType1;
using State = battle::BattleUnit::State;

struct TickerLine {
    std::string id;
    std::vector<TickerParam> params;
};

// Texts and talks are stored without the unit they were shown for, so a test with several units
// has to tell them apart by order or by value.
class RecordingView : public units::UnitView {
public:
    bool fog = false;
    std::vector<TickerLine> ticker;
    std::vector<float> damageTexts;
    int missTexts = 0;
    std::vector<float> recTexts;
    std::vector<units::SpeechType> talks;
    std::vector<BuffType1> buffTexts;
    std::vector<std::string> effects;
    std::vector<std::string> released;
    std::vector<std::string> sounds;
    int zoomIns = 0;
    int zoomOuts = 0;
    int shakes = 0;

    // The one answer the view gives back to the rules; a test sets fog before it acts.
    bool FogActive() const override { return fog; }
    void DamageText(Command&, const Damage_Info& d) override { damageTexts.push_back(d.damage); }
    void MissText(Command&) override { ++missTexts; }
    void RecText(Command&, float v) override { recTexts.push_back(v); }
    // The id comes as a string_view and is copied, so the line stays readable after the caller's
    // text is gone.
    void Ticker(std::string_view id, std::vector<TickerParam> p) override { ticker.push_back({std::string(id), std::move(p)}); }
    void Talk(Command&, units::SpeechType t) override { talks.push_back(t); }
    void BuffText(Command&, BuffType1 k, float) override { buffTexts.push_back(k); }
    // This and the two other placing calls add to one list in call order. The place and the flag
    // are dropped, so a test can check which effect was placed but not where.
    void PlaceEffect(Command&, std::string_view n, bool) override { effects.emplace_back(n); }
    void ReleaseEffect(Command&, std::string_view n) override { released.emplace_back(n); }
    void PlaceEffectAt(engine::Transform&, std::string_view n, bool) override { effects.emplace_back(n); }
    void PlaceEffectAtPoint(engine::Vec3, std::string_view n) override { effects.emplace_back(n); }
    void PlaySkillSound(std::string_view clip) override { sounds.emplace_back(clip); }
    // Both overloads raise the same counter, whether the zoom aims at a transform or at a side.
    void ZoomIn(engine::Transform&) override { ++zoomIns; }
    void ZoomIn(battle::Side) override { ++zoomIns; }
    void ZoomOut() override { ++zoomOuts; }
    void Shake(float, float) override { ++shakes; }

    std::vector<std::string> TickerIds() const {
        std::vector<std::string> ids;
        for (const auto& l : ticker) ids.push_back(l.id);
        return ids;
    }
};

// One weapon slot, used in two places: Info writes the type into the weapon row, and Stats writes
// the five numbers into the unit. An empty type means an empty slot in both.
struct RigWeapon {
    std::string type = "wt0001";
    float atk = 100;
    float hit = 50;
    float speed = 3;
    float ammo = 5;
    float turn = 1;
};

class UnitRig : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        units::RegisterCommandMaker();
        // The view is a member of the fixture, so TearDown has to withdraw this pointer before the
        // fixture is destroyed.
        units::UnitView::Set(&view);
        Command::ResetStaticParams();
        // These values must come after the reset, so that each test starts from the same
        // parameters whatever the last one set.
        Command::s1004_param2 = 3;
        Command::s1005_param1 = 2;
        Command::s1009_param1 = 3;
        // The clock is static and would otherwise carry over from the test before.
        battle::B_BattleManager::battle_time = 0;
    }
    void TearDown() override {
        units::UnitView::Set(nullptr);
        battle::BattleUnit::SetMaker(nullptr);
        Command::ResetStaticParams();
        BattleRig::TearDown();
    }

    // The rows of a unit: commander "ch<n>" of a branch with an armory of that branch and weapons.
    std::shared_ptr<Command_Info> Info(const std::string& cha_id, std::vector<RigWeapon> weapons,
                                       const std::string& property = "ab0001") {
        auto info = std::make_shared<Command_Info>(engine::Ref<Enemy_Info>());
        Character_Info ch;
        ch.id = cha_id;
        ch.property_id = property;
        info->char_info = battle_test::Row(ch);
        Armory_Info ar;
        ar.id = "ar_" + cha_id;
        ar.property_id = property;
        ar.hp = 1000;
        ar.def = 10;
        ar.avoid = 10;
        info->armory_info = battle_test::Row(ar);
        ArmoryLevel_Info lv;
        lv.level = 1;
        info->armory_level_info = battle_test::Row(lv);
        // Both lists start present but empty, so Learn can append to the first one without
        // checking it.
        info->list_tta_info = engine::List<CharacterTacticalTrainingAbility_Info>::Empty();
        info->list_sa_info = engine::List<ArmorySA_Info>::Empty();
        // A unit has three slots, and further weapons are ignored. The index is the slot, so an
        // empty type leaves a gap: types {"wt0001", "", "wt0001"} fill slots 0 and 2.
        for (size_t i = 0; i < weapons.size() && i < 3; ++i) {
            if (weapons[i].type.empty()) continue;
            Weapon_Info w;
            w.id = "wp_" + std::to_string(i);
            w.wp_type_id = weapons[i].type;
            // The smallest calibre with one muzzle: every weapon kind has its routine.
            w.size = 1;
            w.muzzle_ea = 1;
            w.detail = "dt_20001";
            info->weapon_info[i] = battle_test::Row(w);
        }
        return info;
    }

    // A unit of a side made by the registered maker, set up on a tile (or none) and listed; its
    // stats then set to round numbers.
    Command* Unit(Side side, std::shared_ptr<Command_Info> info, battle::HexTile* onTile = nullptr,
                  std::vector<RigWeapon> weapons = {RigWeapon{}}) {
        auto* unit = dynamic_cast<Command*>(battle::BattleUnit::Make(side, root->transform()));
        EXPECT_NE(unit, nullptr);
        EXPECT_TRUE(unit->SetInfo(onTile, std::move(info), side, false));
        if (onTile) onTile->isSet = true;
        bm->AddUnit(unit);
        // Stats comes last so that its numbers replace whatever SetInfo worked out from the rows.
        // The weapons argument must match the list given to Info: the default holds one weapon, so
        // slots 1 and 2 would be cleared even if their rows exist.
        Stats(*unit, 1000, weapons);
        return unit;
    }
    Command* Unit(Side side, const std::string& cha_id = "ch0001", battle::HexTile* onTile = nullptr) {
        return Unit(side, Info(cha_id, {RigWeapon{}}), onTile);
    }

    // Leaves the unit at full health and full ammunition, since the current and the maximum value
    // are set together. A test that needs a damaged unit lowers the current value afterwards.
    static void Stats(Command& unit, float hp, const std::vector<RigWeapon>& weapons) {
        unit.command_stat.armory_stat.hp = unit.max_hp = hp;
        unit.command_stat.armory_stat.def = 10;
        unit.command_stat.armory_stat.avoid = 10;
        for (int i = 0; i < 3; ++i) {
            // A slot past the end of the list counts as empty, just like one with an empty type;
            // its stat is reset and its maximum ammunition becomes 0.
            const bool has = i < static_cast<int>(weapons.size()) && !weapons[i].type.empty();
            if (!has) {
                unit.command_stat.weapon_stat[i].reset();
                unit.max_ammo[i] = 0;
                continue;
            }
            Weapon_Stat w;
            w.atk = weapons[i].atk;
            w.hit = weapons[i].hit;
            w.speed = weapons[i].speed;
            w.ammo = unit.max_ammo[i] = weapons[i].ammo;
            w.turn = weapons[i].turn;
            unit.command_stat.weapon_stat[i] = w;
        }
    }

    // The buff is only built here; the test itself has to give it to a unit.
    static std::shared_ptr<units::BaseBuff> Buff(BuffType1 kind, float value, const std::string& id = "sk0001",
                                                 int turn = 3) {
        auto b = std::make_shared<units::BaseBuff>();
        b->id = id;
        b->type01 = kind;
        b->value = value;
        b->turn = turn;
        return b;
    }

    static Damage_Info HitOf(float damage, Command* by = nullptr, Damage_Info::Type type = Damage_Info::Type::Hit) {
        return Damage_Info(type, by, nullptr, damage);
    }

    // A skill row of the store.
    void SkillRow(const std::string& id, int p1, int pc1, int p2 = 0, int pc2 = 0, int p3 = 0, int pc3 = 0) {
        // The list is created on first use, so rows added earlier in the same test are kept. Ids
        // are not checked for repeats.
        if (!store->List_Skill.present()) store->List_Skill = engine::List<Skill_Info>::Empty();
        Skill_Info s;
        s.id = id;
        s.param1 = p1;
        s.is_percent_1 = pc1;
        s.param2 = p2;
        s.is_percent_2 = pc2;
        s.param3 = p3;
        s.is_percent_3 = pc3;
        store->List_Skill.push_back(battle_test::Row(s));
    }
    // A learnt ability granting a passive.
    static void Learn(Command_Info& info, const std::string& skill_id) {
        // Stores just the skill's id; its parameters belong in the row that SkillRow adds under
        // the same id.
        CharacterTacticalTrainingAbility_Info a;
        a.id = "tta_" + skill_id;
        a.skill_id = skill_id;
        info.list_tta_info.push_back(battle_test::Row(a));
    }

    RecordingView view;
};

}  // namespace units_test
