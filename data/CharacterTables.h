#pragma once
// Static tables of commanders: levels, growth, composition, grades, tactical training, skills,
// medals, voices, speech.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/json/Types.h"

// A commander.
struct Character_Info {
    engine::Str id;
    engine::Str property_id;
    engine::Str rating_id;
    int ap = 0;
    int ls = 0;
    int smt = 0;
    engine::Str skill_id;
    engine::Str tt_id;
};
BOOST_DESCRIBE_STRUCT(Character_Info, (), (id, property_id, rating_id, ap, ls, smt, skill_id, tt_id))

// Commander level row of one rating.
struct CharLevel_Info {
    int id = 0;
    engine::Str rating_id;
    int level = 0;
    int next_exp = 0;
    int cumulative_exp = 0;
};
BOOST_DESCRIBE_STRUCT(CharLevel_Info, (), (id, rating_id, level, next_exp, cumulative_exp))

// Experience and cost of feeding a commander to another.
struct CharGrowth_Info {
    int id = 0;
    engine::Str rating_id;
    int money = 0;
    int exp = 0;
};
BOOST_DESCRIBE_STRUCT(CharGrowth_Info, (), (id, rating_id, money, exp))

// Cost of composing two commanders, keyed by their letter grades.
struct CharCompose_Info {
    int id = 0;
    engine::Str rating1;
    engine::Str rating2;
    int money = 0;
};
BOOST_DESCRIBE_STRUCT(CharCompose_Info, (), (id, rating1, rating2, money))

// A grade of commanders and armory.
struct Rating_Info {
    engine::Str id;
    engine::Str rating;
    int type = 0;
    int cha_max_lv = 0;
    int armory_max_lv = 0;
};
BOOST_DESCRIBE_STRUCT(Rating_Info, (), (id, rating, type, cha_max_lv, armory_max_lv))

// A tactical-training board; its grid has the shape of UserCharInven_Info::is_tta.
struct CharacterTacticalTraining_Info {
    engine::Str id;
    engine::Str property_id;
    engine::Str rating_id;
    engine::Grid<engine::Str> tta_id;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTraining_Info, (), (id, property_id, rating_id, tta_id))

// One learnable tactical-training ability.
struct CharacterTacticalTrainingAbility_Info {
    engine::Str id;
    int level = 0;
    engine::Str icon_name;
    int tta_type = 0;
    engine::Str at_id;
    engine::Str wt_id;
    engine::Str st_id;
    int is_add_state = 0;
    int is_percent = 0;
    int param = 0;
    engine::Str skill_id;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    int need_money = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTrainingAbility_Info, (),
                      (id, level, icon_name, tta_type, at_id, wt_id, st_id, is_add_state, is_percent,
                       param, skill_id, m_id_1, m_ea_1, m_id_2, m_ea_2, need_money))

// A commander skill.
struct Skill_Info {
    engine::Str id;
    int type = 0;
    // param1/param2 here and in Medal_Info and ArmorySA_Info, param_1/param_2 elsewhere: as sent.
    int param1 = 0;
    int is_percent_1 = 0;
    int param2 = 0;
    int is_percent_2 = 0;
    int param3 = 0;
    int is_percent_3 = 0;
    int param4 = 0;
    int is_percent_4 = 0;
    int speed = 0;
    int turn = 0;
    int need_gage = 0;
};
BOOST_DESCRIBE_STRUCT(Skill_Info, (),
                      (id, type, param1, is_percent_1, param2, is_percent_2, param3, is_percent_3, param4,
                       is_percent_4, speed, turn, need_gage))

// A medal with two effects.
struct Medal_Info {
    engine::Str id;
    engine::Str me_id_1;
    int is_percent_1 = 0;
    int param1 = 0;
    engine::Str me_id_2;
    int is_percent_2 = 0;
    int param2 = 0;
    int sell_money = 0;
};
BOOST_DESCRIBE_STRUCT(Medal_Info, (),
                      (id, me_id_1, is_percent_1, param1, me_id_2, is_percent_2, param2, sell_money))

// One medal effect.
struct MedalEffect_Info {
    engine::Str id;
    engine::Str info;
    int me_type = 0;
    engine::Str property_id;
    engine::Str st_id;
    int is_add_type = 0;
};
BOOST_DESCRIBE_STRUCT(MedalEffect_Info, (), (id, info, me_type, property_id, st_id, is_add_type))

// Voice clips of a commander; type_1..type_7 are Select, Deploy, SetAttack1..3, Victory, Skill.
struct CharacterVoice_Info {
    engine::Str cha_id;
    std::vector<engine::Str> type_1;
    std::vector<engine::Str> type_2;
    std::vector<engine::Str> type_3;
    std::vector<engine::Str> type_4;
    std::vector<engine::Str> type_5;
    std::vector<engine::Str> type_6;
    std::vector<engine::Str> type_7;
};
BOOST_DESCRIBE_STRUCT(CharacterVoice_Info, (),
                      (cha_id, type_1, type_2, type_3, type_4, type_5, type_6, type_7))

// Battle speech lines of a commander; cha_id "en0000" is the fallback row.
struct CharacterSpeech_Info {
    engine::Str cha_id;
    std::vector<engine::Str> attack_jp;
    std::vector<engine::Str> attack_kr;
    std::vector<engine::Str> attack_en;
    std::vector<engine::Str> damage_jp;
    std::vector<engine::Str> damage_kr;
    std::vector<engine::Str> damage_en;
    std::vector<engine::Str> dead_jp;
    std::vector<engine::Str> dead_kr;
    std::vector<engine::Str> dead_en;
};
BOOST_DESCRIBE_STRUCT(CharacterSpeech_Info, (),
                      (cha_id, attack_jp, attack_kr, attack_en, damage_jp, damage_kr, damage_en, dead_jp,
                       dead_kr, dead_en))
