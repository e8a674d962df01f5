#pragma once
// Static tables of achievements, daily and weekly missions, arena grades and attendance.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// An achievement.
struct Achievement_Info {
    engine::Str id;
    int type = 0;
    int goal_ea = 0;
    int user_exp = 0;
    engine::Str m_id;
    int m_ea = 0;
};
BOOST_DESCRIBE_STRUCT(Achievement_Info, (), (id, type, goal_ea, user_exp, m_id, m_ea))

// An achievement type; row n describes type n.
struct AchievementsType_Info {
    engine::Str type_id;
    int is_use = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementsType_Info, (), (type_id, is_use))

// A daily (dw_type 1) or weekly (dw_type 2) mission.
struct DWMission_Info {
    engine::Str id;
    int dw_type = 0;
    int goal_ea = 0;
    int user_exp = 0;
    engine::Str m_id;
    int m_ea = 0;
};
BOOST_DESCRIBE_STRUCT(DWMission_Info, (), (id, dw_type, goal_ea, user_exp, m_id, m_ea))

// A reward bundle.
struct MissionReward_Info {
    int user_exp = 0;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    engine::Str m_id_3;
    int m_ea_3 = 0;
};
BOOST_DESCRIBE_STRUCT(MissionReward_Info, (), (user_exp, m_id_1, m_ea_1, m_id_2, m_ea_2, m_id_3, m_ea_3))

// The all-clear rewards of the daily and weekly missions.
struct DWMissionReward_Info {
    engine::Ref<MissionReward_Info> d_all_reward_data;
    engine::Ref<MissionReward_Info> w_all_reward_data;
};
BOOST_DESCRIBE_STRUCT(DWMissionReward_Info, (), (d_all_reward_data, w_all_reward_data))

// An arena grade, in ascending order.
struct Pvp_Info {
    engine::Str id;
    int rank_point = 0;
    int ranking_conditions = 0;
    int lose_point = 0;
    engine::Str m_id;
    int m_ea = 0;
};
BOOST_DESCRIBE_STRUCT(Pvp_Info, (), (id, rank_point, ranking_conditions, lose_point, m_id, m_ea))

// A day of an attendance calendar.
struct AttendReward_Info {
    int seq = 0;
    int attend_type = 0;
    engine::Str reward_id;
    int reward_ea = 0;
    int day = 0;
};
BOOST_DESCRIBE_STRUCT(AttendReward_Info, (), (seq, attend_type, reward_id, reward_ea, day))

// The player's attendance state.
struct Attendance_Info {
    int attend_day = 0;
};
BOOST_DESCRIBE_STRUCT(Attendance_Info, (), (attend_day))
