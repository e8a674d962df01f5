#pragma once
// The account row and the rows of the player's inventories and holdings, keyed by the server's seq.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/json/Types.h"

// The account row; screens change the store's one instance in place.
struct User_Info {
    int seq = 0;
    engine::Str user_id;
    engine::Str user_nick;
    engine::Str i_id;
    // "-" when not linked.
    engine::Str g_id;
    engine::Str f_id;
    engine::Str t_id;
    // Flags count as set only when they hold 1.
    int is_nick = 0;
    int user_level = 0;
    int user_exp = 0;
    int is_tuto = 0;
    int tuto_num = 0;
    int e_ticket_1 = 0;
    int charge_count_1 = 0;
    int e_ticket_2 = 0;
    int charge_count_2 = 0;
    int e_ticket_3 = 0;
    int charge_count_3 = 0;
    int e_ticket_4 = 0;
    int charge_count_4 = 0;
    int current_fuel = 0;
    // When fuel dropped below the maximum; the none value while at or above it.
    engine::Str last_use_fuel_time;
    // The only 64-bit numbers on the wire: money and the two crystal counts.
    int64_t money = 0;
    int64_t crystal = 0;
    int64_t pay_crystal = 0;
    int show_cha_seq = 0;
    int m_point = 0;
    int f_point = 0;
    engine::Str session_id;
    engine::Str push_token;
    engine::Str login_time;
    engine::Str leave_time;
    engine::Str create_date;
    engine::Str last_req_time;

    // Free plus bought crystals. Setting a new total spends bought crystals first, and a gain made
    // this way lands in pay_crystal (rewards of free crystals add to crystal directly instead).
    // Two counts near the int64 limit would overflow their sum; the total stops at the limit.
    int64_t Crystal() const {
        int64_t total = 0;
        if (__builtin_add_overflow(crystal, pay_crystal, &total)) return crystal > 0 ? INT64_MAX : INT64_MIN;
        return total;
    }
    void Crystal(int64_t total);

    // Setting fuel keeps last_use_fuel_time in step with the level's maximum: stamped with the store's
    // clock when fuel drops below it from a full tank, cleared once it is reached again.
    int Fuel() const { return current_fuel; }
    void Fuel(int value);
};
BOOST_DESCRIBE_STRUCT(User_Info, (),
                      (seq, user_id, user_nick, i_id, g_id, f_id, t_id, is_nick, user_level, user_exp,
                       is_tuto, tuto_num, e_ticket_1, charge_count_1, e_ticket_2, charge_count_2,
                       e_ticket_3, charge_count_3, e_ticket_4, charge_count_4, current_fuel,
                       last_use_fuel_time, money, crystal, pay_crystal, show_cha_seq, m_point, f_point,
                       session_id, push_token, login_time, leave_time, create_date, last_req_time))

// An owned commander.
struct UserCharInven_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str cha_id;
    int level = 0;
    int exp = 0;
    // seq references to the player's own rows; 0 is none.
    int armory_seq = 0;
    int lock_state = 0;
    int tta_point = 0;
    // Cell (r, c) is 1 when the ability of cell (r, c) of the board's tta_id is learnt.
    engine::Grid<int> is_tta;
    int md_seq_1 = 0;
    int md_seq_2 = 0;
    engine::Str get_date;
};
BOOST_DESCRIBE_STRUCT(UserCharInven_Info, (),
                      (seq, user_seq, cha_id, level, exp, armory_seq, lock_state, tta_point, is_tta,
                       md_seq_1, md_seq_2, get_date))

// An owned armory unit. Ability slot 1 is always active; slots 2-5 use the armory's ids once open,
// slots 6-10 carry their own.
struct UserArmoryInven_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str armory_id;
    int level = 0;
    int exp = 0;
    int lock_state = 0;
    int equip_state = 0;
    int rf_lv_1 = 0;
    int rf_lv_2 = 0;
    int rf_lv_3 = 0;
    int is_get_sa_2 = 0;
    int is_get_sa_3 = 0;
    int is_get_sa_4 = 0;
    int is_get_sa_5 = 0;
    engine::Str sa_id_6;
    int is_get_sa_6 = 0;
    engine::Str sa_id_7;
    int is_get_sa_7 = 0;
    engine::Str sa_id_8;
    int is_get_sa_8 = 0;
    engine::Str sa_id_9;
    int is_get_sa_9 = 0;
    engine::Str sa_id_10;
    int is_get_sa_10 = 0;
    engine::Str get_date;
};
BOOST_DESCRIBE_STRUCT(UserArmoryInven_Info, (),
                      (seq, user_seq, armory_id, level, exp, lock_state, equip_state, rf_lv_1, rf_lv_2,
                       rf_lv_3, is_get_sa_2, is_get_sa_3, is_get_sa_4, is_get_sa_5, sa_id_6, is_get_sa_6,
                       sa_id_7, is_get_sa_7, sa_id_8, is_get_sa_8, sa_id_9, is_get_sa_9, sa_id_10,
                       is_get_sa_10, get_date))

// A stack of one material.
struct UserMatInven_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str material_id;
    int ea = 0;
};
BOOST_DESCRIBE_STRUCT(UserMatInven_Info, (), (seq, user_seq, material_id, ea))

// An owned medal.
struct UserMedal_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str medal_id;
    int equip_state = 0;
    engine::Str get_date;
};
BOOST_DESCRIBE_STRUCT(UserMedal_Info, (), (seq, user_seq, medal_id, equip_state, get_date))

// A stack of one blueprint.
struct UserBlueprintInven_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str bp_id;
    int bp_ea = 0;
};
BOOST_DESCRIBE_STRUCT(UserBlueprintInven_Info, (), (seq, user_seq, bp_id, bp_ea))

// The nine piece counters of the blueprint puzzle.
struct UserBpPuzzleInven_Info {
    int seq = 0;
    int user_seq = 0;
    int pz_1 = 0;
    int pz_2 = 0;
    int pz_3 = 0;
    int pz_4 = 0;
    int pz_5 = 0;
    int pz_6 = 0;
    int pz_7 = 0;
    int pz_8 = 0;
    int pz_9 = 0;
};
BOOST_DESCRIBE_STRUCT(UserBpPuzzleInven_Info, (),
                      (seq, user_seq, pz_1, pz_2, pz_3, pz_4, pz_5, pz_6, pz_7, pz_8, pz_9))

// One of the four teams; slots hold cha_seq, 0 when empty.
struct UserTeam_Info {
    int seq = 0;
    int user_seq = 0;
    int team_num = 0;
    int slot_1 = 0;
    int slot_2 = 0;
    int slot_3 = 0;
    int slot_4 = 0;
    int slot_5 = 0;
    int slot_6 = 0;
};
BOOST_DESCRIBE_STRUCT(UserTeam_Info, (),
                      (seq, user_seq, team_num, slot_1, slot_2, slot_3, slot_4, slot_5, slot_6))

// A stage the player has cleared.
struct UserStage_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str stage_id;
    int is_mission_1 = 0;
    int is_mission_2 = 0;
    int is_mission_3 = 0;
    int current_stage = 0;
};
BOOST_DESCRIBE_STRUCT(UserStage_Info, (),
                      (seq, user_seq, stage_id, is_mission_1, is_mission_2, is_mission_3, current_stage))

// Star rewards taken on a map and difficulty.
struct UserStageMissRwd_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str map_id;
    engine::Str diff;
    int star_10_get = 0;
    int star_20_get = 0;
    int star_30_get = 0;
};
BOOST_DESCRIBE_STRUCT(UserStageMissRwd_Info, (),
                      (seq, user_seq, map_id, diff, star_10_get, star_20_get, star_30_get))

// A building of the home base.
struct UserBuilding_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str b_id;
    int cha_seq = 0;
    int cha_ls = 0;
    int cha_smt = 0;
    int is_start = 0;
    engine::Str production_time;
    int is_build = 0;
    engine::Str create_time;
};
BOOST_DESCRIBE_STRUCT(UserBuilding_Info, (),
                      (seq, user_seq, b_id, cha_seq, cha_ls, cha_smt, is_start, production_time, is_build,
                       create_time))

// The headquarters of one country of the home base.
struct UserCountry_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str map_id;
    int level = 0;
    int is_upgrade = 0;
    engine::Str upgrade_date;
};
BOOST_DESCRIBE_STRUCT(UserCountry_Info, (), (seq, user_seq, map_id, level, is_upgrade, upgrade_date))

// An entry of the collection book.
struct UserBook_Info {
    int seq = 0;
    int user_seq = 0;
    int book_type = 0;
    engine::Str book_id;
};
BOOST_DESCRIBE_STRUCT(UserBook_Info, (), (seq, user_seq, book_type, book_id))

// A mail with an optional attachment.
struct UserMail_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str title;
    engine::Str info;
    int m_type = 0;
    engine::Str m_id;
    int m_ea = 0;
    int is_get = 0;
    engine::Str delete_date;
};
BOOST_DESCRIBE_STRUCT(UserMail_Info, (),
                      (seq, user_seq, title, info, m_type, m_id, m_ea, is_get, delete_date))

// A friend.
struct UserFriend_Info {
    int seq = 0;
    engine::Str user_nick;
    int user_level = 0;
    engine::Str union_name;
    engine::Str cha_id;
    engine::Str last_req_time;
    // The none value means points can be sent now.
    engine::Str point_send_time;
};
BOOST_DESCRIBE_STRUCT(UserFriend_Info, (),
                      (seq, user_nick, user_level, union_name, cha_id, last_req_time, point_send_time))

// The player's inventory sizes.
struct UserInvenLimit_Info {
    int seq = 0;
    int user_seq = 0;
    int cha = 0;
    int armory = 0;
    int depot = 0;
};
BOOST_DESCRIBE_STRUCT(UserInvenLimit_Info, (), (seq, user_seq, cha, armory, depot))

// Fuel pair of the fuel route; written straight into User_Info, not through Fuel().
struct UserFuel_Info {
    int current_fuel = 0;
    engine::Str last_use_fuel_time;
};
BOOST_DESCRIBE_STRUCT(UserFuel_Info, (), (current_fuel, last_use_fuel_time))
