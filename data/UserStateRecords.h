#pragma once
// The player's arena, mission, achievement, package and special-shop state.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// The player's arena record and defence team.
struct UserPvp_Info {
    int seq = 0;
    int user_seq = 0;
    int pvp_point = 0;
    int win_count = 0;
    int lose_count = 0;
    int continued_win_count = 0;
    int slot_1 = 0;
    int slot_2 = 0;
    int slot_3 = 0;
    int slot_4 = 0;
    int slot_5 = 0;
    int slot_6 = 0;
    int refresh_count = 0;
    engine::Str refresh_time;
};
BOOST_DESCRIBE_STRUCT(UserPvp_Info, (),
                      (seq, user_seq, pvp_point, win_count, lose_count, continued_win_count, slot_1,
                       slot_2, slot_3, slot_4, slot_5, slot_6, refresh_count, refresh_time))

// Arena tickets.
struct PvpTicket_Info {
    int pvp_ticket = 0;
    engine::Str last_use_pvp_time;
};
BOOST_DESCRIBE_STRUCT(PvpTicket_Info, (), (pvp_ticket, last_use_pvp_time))

// The player's arena standing.
struct PvpUserRank_Info {
    int pvp_point = 0;
    int rank = 0;
};
BOOST_DESCRIBE_STRUCT(PvpUserRank_Info, (), (pvp_point, rank))

// Progress of one mission.
struct MissionGoal_Info {
    engine::Str dw_id;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(MissionGoal_Info, (), (dw_id, count))

// Reward state of one mission.
struct MissionGet_Info {
    engine::Str dw_id;
    int is_get = 0;
};
BOOST_DESCRIBE_STRUCT(MissionGet_Info, (), (dw_id, is_get))

// The player's daily and weekly mission state.
struct UserDWMission_Info {
    engine::Str daily_reset_date;
    engine::Str weekly_reset_date;
    int is_all_daily_reward = 0;
    int is_all_weekly_reward = 0;
    engine::List<MissionGoal_Info> daily_goal_count_array;
    engine::List<MissionGoal_Info> weekly_goal_count_array;
    engine::List<MissionGet_Info> is_get_daily_array;
    engine::List<MissionGet_Info> is_get_weekly_array;
};
BOOST_DESCRIBE_STRUCT(UserDWMission_Info, (),
                      (daily_reset_date, weekly_reset_date, is_all_daily_reward, is_all_weekly_reward,
                       daily_goal_count_array, weekly_goal_count_array, is_get_daily_array,
                       is_get_weekly_array))

// Progress of one achievement type.
struct UserAchievementCount_Info {
    int type = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(UserAchievementCount_Info, (), (type, count))

// Reward state of one achievement.
struct UserAchievementGet_Info {
    engine::Str av_id;
    int is_get = 0;
};
BOOST_DESCRIBE_STRUCT(UserAchievementGet_Info, (), (av_id, is_get))

// The player's achievement state.
struct UserAchievement_Info {
    engine::List<UserAchievementCount_Info> goal_count_array;
    // The server's spelling.
    engine::List<UserAchievementGet_Info> is_get_achiev_id_array;
};
BOOST_DESCRIBE_STRUCT(UserAchievement_Info, (), (goal_count_array, is_get_achiev_id_array))

// Purchase state of a package; buy_state 1 means it can still be bought.
struct UserPackageBuyState {
    engine::Str shop_id;
    int buy_state = 0;
};
BOOST_DESCRIBE_STRUCT(UserPackageBuyState, (), (shop_id, buy_state))

// The player's special-shop offer of eight slots.
struct SSOpen_Info {
    int seq = 0;
    int user_seq = 0;
    engine::Str ss_id_1;
    int is_buy_1 = 0;
    engine::Str ss_id_2;
    int is_buy_2 = 0;
    engine::Str ss_id_3;
    int is_buy_3 = 0;
    engine::Str ss_id_4;
    int is_buy_4 = 0;
    engine::Str ss_id_5;
    int is_buy_5 = 0;
    engine::Str ss_id_6;
    int is_buy_6 = 0;
    engine::Str ss_id_7;
    int is_buy_7 = 0;
    engine::Str ss_id_8;
    int is_buy_8 = 0;
    engine::Str next_open_time;
    engine::Str close_time;
};
BOOST_DESCRIBE_STRUCT(SSOpen_Info, (),
                      (seq, user_seq, ss_id_1, is_buy_1, ss_id_2, is_buy_2, ss_id_3, is_buy_3, ss_id_4,
                       is_buy_4, ss_id_5, is_buy_5, ss_id_6, is_buy_6, ss_id_7, is_buy_7, ss_id_8,
                       is_buy_8, next_open_time, close_time))
