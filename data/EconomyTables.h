/*
 * Plain rows for the economy side of the game, with no methods and no checks of their own. Fields
 * start at zero or empty, so a value that was never filled looks the same as a real zero. The
 * describe macro after each struct names its fields for generic code such as the JSON reader, and
 * those names double as the keys. Links between tables are text ids, which nothing here resolves.
 */
#pragma once
// Static tables of materials, shops, draws, inventory limits, account levels, buildings and
// countries.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// A material.
struct Material_Info {
    engine::Str id;
    int sc_type = 0;
    int sell_money = 0;
};
// A new field has to be named here too, or code that walks the described fields passes over it.
BOOST_DESCRIBE_STRUCT(Material_Info, (), (id, sc_type, sell_money))

// A material-mix recipe.
struct MaterialMix_Info {
    int id = 0;
    engine::Str mix_m_id;
    // Four flat pairs: m_id_1 goes with m_ea_1, and so on up to 4, so code handling a recipe names
    // each pair itself.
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
BOOST_DESCRIBE_STRUCT(MaterialMix_Info, (),
                      (id, mix_m_id, m_id_1, m_ea_1, m_id_2, m_ea_2, m_id_3, m_ea_3, m_id_4, m_ea_4,
                       need_money))

// Goods of the shop.
struct Shop_Info {
    int crystal = 0;
    int money = 0;
    int yen = 0;
    int type = 0;
    engine::Str id;
    engine::Str title;
    int shop_type = 0;
    // 1 crystals (through Crystal()), 2 money, anything else a store purchase.
    int buy_type = 0;
    // Means nothing without buy_type: 100 is crystals under 1 but money under 2.
    int price = 0;
    int unit_type = 0;
    int get_type = 0;
    int get_ea = 0;
    int m_point = 0;
    engine::Str android_p_id;
    engine::Str ios_p_id;
    engine::Str one_p_id;
    int is_use = 0;
    int is_event = 0;
    // Both ends of the event period are text; nothing here makes sure that the start comes first.
    engine::Str event_start_date;
    engine::Str event_end_date;
    engine::Str inapp_price_kr;
    engine::Str inapp_price_jp;
    engine::Str inapp_price_en;
    engine::Str inapp_price_tw;
    engine::Str inapp_price_cn;
    engine::Str img_name_kr;
    engine::Str img_name_jp;
    engine::Str img_name_en;
    engine::Str img_name_tw;
    engine::Str img_name_cn;
    engine::Str pop_title_kr;
    engine::Str pop_title_jp;
    engine::Str pop_title_en;
    engine::Str pop_title_tw;
    engine::Str pop_title_cn;
};
BOOST_DESCRIBE_STRUCT(Shop_Info, (),
                      (crystal, money, yen, type, id, title, shop_type, buy_type, price, unit_type,
                       get_type, get_ea, m_point, android_p_id, ios_p_id, one_p_id, is_use, is_event,
                       event_start_date, event_end_date, inapp_price_kr, inapp_price_jp, inapp_price_en,
                       inapp_price_tw, inapp_price_cn, img_name_kr, img_name_jp, img_name_en, img_name_tw,
                       img_name_cn, pop_title_kr, pop_title_jp, pop_title_en, pop_title_tw, pop_title_cn))

// Goods of the special shop.
struct SpecialShop_Info {
    engine::Str id;
    int m_type = 0;
    engine::Str m_id;
    int m_ea = 0;
    engine::Str cost_c_name;
    int cost = 0;
    float percent = 0.0f;
};
BOOST_DESCRIBE_STRUCT(SpecialShop_Info, (), (id, m_type, m_id, m_ea, cost_c_name, cost, percent))

// Published chance of one draw result.
struct GachaChance_Info {
    int id = 0;
    engine::Str get_id;
    engine::Str shop_id;
    // A float keeps small chances: 0.5 would become 0 in an int.
    float percent = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GachaChance_Info, (), (id, get_id, shop_id, percent))

// Inventory expansion rule; rows are read by position (commanders, armory, storage).
struct InvenLimit_Info {
    // Since rows are found by position, sorting or filtering the list would hand one inventory the
    // rule of another.
    int id = 0;
    engine::Str inven_name;
    int min = 0;
    int max = 0;
    int add_slot = 0;
    int need_crystal = 0;
};
BOOST_DESCRIBE_STRUCT(InvenLimit_Info, (), (id, inven_name, min, max, add_slot, need_crystal))

// Account level row.
struct UserLevel_Info {
    int level = 0;
    // Stored beside the running total instead of derived from it, so the table has to keep the two
    // in step.
    int next_exp = 0;
    int cumulative_exp = 0;
    int max_fuel = 0;
};
BOOST_DESCRIBE_STRUCT(UserLevel_Info, (), (level, next_exp, cumulative_exp, max_fuel))

// A home-base building.
struct Building_Info {
    engine::Str id;
    engine::Str map_id;
    engine::Str m_id;
    int sec = 0;
    int ea = 0;
    int use_fuel = 0;
    int build_cost = 0;
    int build_time = 0;
    // The server's spelling.
    int soket_id = 0;
    // Extra amount per headquarters level 1..3 of the country.
    int add_ea_wf_lv_1 = 0;
    // Each level has its own column, so a fourth level would need a new field here and in the
    // describe list.
    int add_ea_wf_lv_2 = 0;
    int add_ea_wf_lv_3 = 0;
};
BOOST_DESCRIBE_STRUCT(Building_Info, (),
                      (id, map_id, m_id, sec, ea, use_fuel, build_cost, build_time, soket_id,
                       add_ea_wf_lv_1, add_ea_wf_lv_2, add_ea_wf_lv_3))

// A country of the world map.
struct Country_Info {
    engine::Str id;
    int area = 0;
    // Text, unlike area, so it has to be parsed before any arithmetic.
    engine::Str population;
    engine::Str weather;
    engine::Str time;
};
BOOST_DESCRIBE_STRUCT(Country_Info, (), (id, area, population, weather, time))

// A headquarters upgrade of a country.
struct CountryUp_Info {
    engine::Str id;
    engine::Str map_id;
    int level = 0;
    int upgrade_money = 0;
    int upgrade_time = 0;
};
BOOST_DESCRIBE_STRUCT(CountryUp_Info, (), (id, map_id, level, upgrade_money, upgrade_time))
