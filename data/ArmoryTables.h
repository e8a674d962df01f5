#pragma once
// Static tables of armory and weapons: levels, growth, composition, decomposition, reinforcement,
// special abilities, blueprints.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// An armory unit.
struct Armory_Info {
    engine::Str id;
    engine::Str property_id;
    engine::Str rating_id;
    engine::Str at_id;
    engine::Str wp_id_1;
    engine::Str wp_id_2;
    engine::Str wp_id_3;
    int hp = 0;
    int def = 0;
    int avoid = 0;
    engine::Str rf_id_1;
    engine::Str rf_id_2;
    engine::Str rf_id_3;
    engine::Str sa_id_1;
    engine::Str sa_id_2;
    engine::Str sa_id_3;
    engine::Str sa_id_4;
    engine::Str sa_id_5;

    Armory_Info() = default;
    // A private copy that can be scaled without touching the table row; an absent source gives defaults.
    explicit Armory_Info(const engine::Ref<Armory_Info>& source) {
        if (source) *this = *source;
    }
};
BOOST_DESCRIBE_STRUCT(Armory_Info, (),
                      (id, property_id, rating_id, at_id, wp_id_1, wp_id_2, wp_id_3, hp, def, avoid,
                       rf_id_1, rf_id_2, rf_id_3, sa_id_1, sa_id_2, sa_id_3, sa_id_4, sa_id_5))

// An armory type.
struct ArmoryType_Info {
    engine::Str id;
    engine::Str property_id;
};
BOOST_DESCRIBE_STRUCT(ArmoryType_Info, (), (id, property_id))

// Armory level row of one rating.
struct ArmoryLevel_Info {
    int id = 0;
    engine::Str rating_id;
    int level = 0;
    int next_exp = 0;
    int cumulative_exp = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryLevel_Info, (), (id, rating_id, level, next_exp, cumulative_exp))

// Experience and cost of feeding armory.
struct ArmoryGrowth_Info {
    int id = 0;
    engine::Str rating_id;
    int money = 0;
    int exp = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryGrowth_Info, (), (id, rating_id, money, exp))

// Cost of composing two armory units, keyed by letter grades.
struct ArmoryCompose_Info {
    int id = 0;
    engine::Str rating1;
    engine::Str rating2;
    int money = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryCompose_Info, (), (id, rating1, rating2, money))

// What decomposing a unit of a branch and rating can yield.
struct ArmoryDecompose_Info {
    int id = 0;
    engine::Str property_id;
    engine::Str rating_id;
    engine::Str m_id_1;
    float percent_1 = 0.0f;
    int get_min_1 = 0;
    int get_max_1 = 0;
    engine::Str m_id_2;
    float percent_2 = 0.0f;
    int get_min_2 = 0;
    int get_max_2 = 0;
    engine::Str m_id_3;
    float percent_3 = 0.0f;
    int get_min_3 = 0;
    int get_max_3 = 0;
    engine::Str m_id_4;
    float percent_4 = 0.0f;
    int get_min_4 = 0;
    int get_max_4 = 0;
    int need_money = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryDecompose_Info, (),
                      (id, property_id, rating_id, m_id_1, percent_1, get_min_1, get_max_1, m_id_2,
                       percent_2, get_min_2, get_max_2, m_id_3, percent_3, get_min_3, get_max_3, m_id_4,
                       percent_4, get_min_4, get_max_4, need_money))

// A reinforcement type and the two stats it raises.
struct ArmoryRF_Type {
    engine::Str id;
    engine::Str st_id_1;
    engine::Str st_id_2;
};
BOOST_DESCRIBE_STRUCT(ArmoryRF_Type, (), (id, st_id_1, st_id_2))

// One level of one reinforcement type.
struct ArmoryRF_Info {
    int id = 0;
    engine::Str rf_id;
    int level = 0;
    int param_1 = 0;
    int is_percent_1 = 0;
    int param_2 = 0;
    int is_percent_2 = 0;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    engine::Str m_id_3;
    int m_ea_3 = 0;
    engine::Str m_id_4;
    int m_ea_4 = 0;
    int need_money = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryRF_Info, (),
                      (id, rf_id, level, param_1, is_percent_1, param_2, is_percent_2, m_id_1, m_ea_1,
                       m_id_2, m_ea_2, m_id_3, m_ea_3, m_id_4, m_ea_4, need_money))

// A special ability.
struct ArmorySA_Info {
    engine::Str id;
    int type = 0;
    int is_percent_1 = 0;
    int param1 = 0;
    int is_percent_2 = 0;
    int param2 = 0;
};
BOOST_DESCRIBE_STRUCT(ArmorySA_Info, (), (id, type, is_percent_1, param1, is_percent_2, param2))

// Which abilities fit which armory types, one column per type id; kept but never read.
struct ArmorySA_Apply {
    engine::Str id;
    int at1001 = 0;
    int at1002 = 0;
    int at1003 = 0;
    int at1004 = 0;
    int at1005 = 0;
    int at1006 = 0;
    int at1007 = 0;
    int at1008 = 0;
    int at1009 = 0;
    int at1010 = 0;
    int at2001 = 0;
    int at2002 = 0;
    int at2003 = 0;
    int at2004 = 0;
    int at2005 = 0;
    int at2006 = 0;
    int at3001 = 0;
    int at3002 = 0;
    int at3003 = 0;
    int at3004 = 0;
    int at3005 = 0;
};
BOOST_DESCRIBE_STRUCT(ArmorySA_Apply, (),
                      (id, at1001, at1002, at1003, at1004, at1005, at1006, at1007, at1008, at1009, at1010,
                       at2001, at2002, at2003, at2004, at2005, at2006, at3001, at3002, at3003, at3004,
                       at3005))

// Cost of opening an ability slot.
struct ArmorySA_Open {
    engine::Str id;
    engine::Str property_id;
    engine::Str rating_id;
    int slot_num = 0;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    engine::Str m_id_3;
    int m_ea_3 = 0;
    engine::Str m_id_4;
    int m_ea_4 = 0;
    int need_money = 0;
};
BOOST_DESCRIBE_STRUCT(ArmorySA_Open, (),
                      (id, property_id, rating_id, slot_num, m_id_1, m_ea_1, m_id_2, m_ea_2, m_id_3,
                       m_ea_3, m_id_4, m_ea_4, need_money))

// A weapon.
struct Weapon_Info {
    engine::Str id;
    engine::Str wp_type_id;
    int atk = 0;
    int cri = 0;
    int hit = 0;
    float speed = 0.0f;
    int ammo_ea = 0;
    int turn = 0;
    int size = 0;
    int muzzle_ea = 0;
    engine::Str detail;

    Weapon_Info() = default;
    // A private copy that can be scaled without touching the table row; an absent source gives defaults.
    explicit Weapon_Info(const engine::Ref<Weapon_Info>& source) {
        if (source) *this = *source;
    }
};
BOOST_DESCRIBE_STRUCT(Weapon_Info, (),
                      (id, wp_type_id, atk, cri, hit, speed, ammo_ea, turn, size, muzzle_ea, detail))

// A weapon type.
struct WeaponType_Info {
    engine::Str id;
    int atk_type = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponType_Info, (), (id, atk_type))

// A blueprint and its making cost.
struct Blueprint_Info {
    engine::Str id;
    engine::Str armory_id;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    engine::Str m_id_3;
    int m_ea_3 = 0;
    engine::Str m_id_4;
    int m_ea_4 = 0;
    int need_money = 0;
    int sell_money = 0;
};
BOOST_DESCRIBE_STRUCT(Blueprint_Info, (),
                      (id, armory_id, m_id_1, m_ea_1, m_id_2, m_ea_2, m_id_3, m_ea_3, m_id_4, m_ea_4,
                       need_money, sell_money))
