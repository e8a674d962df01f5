#pragma once
// The rows of one commander with its armory unit, as plain values a test tweaks before it builds
// the Command_Info, plus a capture of the warnings the formulas log.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Command_Info.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/Log.h"

struct StatUnit {
    // The worked example: a level 11 commander on a level 3 unit with one weapon.
    StatUnit() {
        commander.id = "ch0007";
        commander.property_id = "ab0001";
        commander.rating_id = "rt0002";
        commander.ap = 100;
        commander.ls = 50;
        commander.smt = 40;
        commander.tt_id = "tt0007";
        level.rating_id = "rt0002";
        level.level = 11;
        armory.id = "ar1001";
        armory.property_id = "ab0001";
        armory.rating_id = "rt0002";
        armory.at_id = "at1001";
        armory.wp_id_1 = "wp0001";
        armory.hp = 1000;
        armory.def = 50;
        armory.avoid = 20;
        armory_level.rating_id = "rt0002";
        armory_level.level = 3;
        weapons[0] = Weapon("wp0001", "wt0001");
    }

    static Weapon_Info Weapon(const char* id, const char* type) {
        Weapon_Info w;
        w.id = id;
        w.wp_type_id = type;
        w.atk = 100;
        w.cri = 10;
        w.hit = 80;
        w.speed = 10.0f;
        w.ammo_ea = 5;
        w.turn = 2;
        return w;
    }

    // A reinforcement type and its row at the current level, in slot `slot`.
    void Reinforce(int slot, const char* st_id_1, int is_percent_1, int param_1) {
        ArmoryRF_Type type;
        type.id = "rf" + std::to_string(slot);
        type.st_id_1 = st_id_1;
        type.st_id_2 = "st0000";
        tables.List_ArmoryRFType.push_back(engine::MakeRef<ArmoryRF_Type>(type));
        ArmoryRF_Info row;
        row.rf_id = type.id;
        row.level = 1;
        row.is_percent_1 = is_percent_1;
        row.param_1 = param_1;
        row.param_2 = 1000;  // names no stat
        rf[slot] = row;
    }

    // A medal whose first effect is the given one; the second names no effect row.
    void Medal(int me_type, const char* property_id, const char* st_id, int is_add_type, int is_percent, int param) {
        MedalEffect_Info effect;
        effect.id = "me" + std::to_string(1000 + medals.size());
        effect.me_type = me_type;
        effect.property_id = property_id;
        effect.st_id = st_id;
        effect.is_add_type = is_add_type;
        tables.List_MedalEffect.push_back(engine::MakeRef<MedalEffect_Info>(effect));
        Medal_Info medal;
        medal.id = "md" + std::to_string(1000 + medals.size());
        medal.me_id_1 = effect.id;
        medal.is_percent_1 = is_percent;
        medal.param1 = param;
        medal.me_id_2 = "0";
        medals.push_back(medal);
    }

    void Train(int tta_type, const char* st_id, int is_add_state, int is_percent, int param,
               const char* at_or_wt_id = "0") {
        CharacterTacticalTrainingAbility_Info a;
        a.id = "tta" + std::to_string(training.size());
        a.tta_type = tta_type;
        a.st_id = st_id;
        a.is_add_state = is_add_state;
        a.is_percent = is_percent;
        a.param = param;
        a.at_id = at_or_wt_id;
        a.wt_id = at_or_wt_id;
        training.push_back(a);
    }

    void Ability(const char* id, int type, int is_percent_1, int param1, int is_percent_2 = 0, int param2 = 0) {
        ArmorySA_Info sa;
        sa.id = id;
        sa.type = type;
        sa.is_percent_1 = is_percent_1;
        sa.param1 = param1;
        sa.is_percent_2 = is_percent_2;
        sa.param2 = param2;
        abilities.push_back(sa);
    }

    // Fresh rows each time, so a Command_Info never shares a row a test changes afterwards.
    Command_Info Info() const {
        Command_Info info{engine::Ref<UserCharInven_Info>()};
        info.char_inven = engine::MakeRef<UserCharInven_Info>();
        info.char_inven->cha_id = commander.id;
        info.char_inven->level = level.level;
        info.char_inven->armory_seq = 1;
        if (has_commander) info.char_info = engine::MakeRef<Character_Info>(commander);
        if (has_level) info.char_level_info = engine::MakeRef<CharLevel_Info>(level);
        info.list_tta_info = engine::List<CharacterTacticalTrainingAbility_Info>::Empty();
        for (const auto& a : training)
            info.list_tta_info.push_back(engine::MakeRef<CharacterTacticalTrainingAbility_Info>(a));
        if (medals.size() > 0) info.medal01_info = engine::MakeRef<Medal_Info>(medals[0]);
        if (medals.size() > 1) info.medal02_info = engine::MakeRef<Medal_Info>(medals[1]);
        info.list_sa_info = engine::List<ArmorySA_Info>::Empty();
        if (!has_armory) return info;
        info.armory_inven = engine::MakeRef<UserArmoryInven_Info>();
        info.armory_inven->seq = 1;
        info.armory_inven->armory_id = armory.id;
        info.armory_inven->level = armory_level.level;
        if (!has_armory_row) return info;
        info.armory_info = engine::MakeRef<Armory_Info>(armory);
        if (has_armory_level) info.armory_level_info = engine::MakeRef<ArmoryLevel_Info>(armory_level);
        if (rf[0]) info.rf01_info = engine::MakeRef<ArmoryRF_Info>(*rf[0]);
        if (rf[1]) info.rf02_info = engine::MakeRef<ArmoryRF_Info>(*rf[1]);
        if (rf[2]) info.rf03_info = engine::MakeRef<ArmoryRF_Info>(*rf[2]);
        for (const auto& sa : abilities)
            info.list_sa_info.push_back(sa ? engine::MakeRef<ArmorySA_Info>(*sa) : nullptr);
        for (std::size_t i = 0; i < weapons.size(); ++i)
            if (weapons[i]) info.weapon_info[i] = engine::MakeRef<Weapon_Info>(*weapons[i]);
        return info;
    }

    Character_Info commander;
    CharLevel_Info level;
    Armory_Info armory;
    ArmoryLevel_Info armory_level;
    std::array<std::optional<Weapon_Info>, 3> weapons;
    std::array<std::optional<ArmoryRF_Info>, 3> rf;
    std::vector<CharacterTacticalTrainingAbility_Info> training;
    std::vector<Medal_Info> medals;
    // An empty entry is an open slot whose ability has no row.
    std::vector<std::optional<ArmorySA_Info>> abilities;
    bool has_commander = true;
    bool has_level = true;
    // The owned unit, and the table row it names.
    bool has_armory = true;
    bool has_armory_row = true;
    bool has_armory_level = true;
    // Reinforcement types and medal effects.
    ServerData tables;
};

// Collects the warnings logged while it lives, with a clean slate of reported rows.
class WarningCapture {
public:
    WarningCapture() {
        Define::TableRows::ForgetReports();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~WarningCapture() {
        engine::Log::SetSink({});
        Define::TableRows::ForgetReports();
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    // How many captured lines mention `text`.
    int Mentions(std::string_view text) const {
        int n = 0;
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> lines;
};
