#pragma once
// Records nested in the answers to the player's actions.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/UserRecords.h"
#include "engine/json/Types.h"

// Short account patch of building, country and training answers (not an envelope; ints where
// User_Info has longs).
struct UserResourceData_Rp {
    int money = 0;
    int crystal = 0;
    int pay_crystal = 0;
    int current_fuel = 0;
    int f_point = 0;
};
BOOST_DESCRIBE_STRUCT(UserResourceData_Rp, (), (money, crystal, pay_crystal, current_fuel, f_point))

// Ids produced by a reward.
struct UserAchievementGacha_Info {
    std::vector<engine::Str> id;
};
BOOST_DESCRIBE_STRUCT(UserAchievementGacha_Info, (), (id))

// Ids produced by a purchase or a mail attachment.
struct BuyID_Info {
    std::vector<engine::Str> id;
};
BOOST_DESCRIBE_STRUCT(BuyID_Info, (), (id))

// A new account.
struct SignUp_Info {
    engine::Str user_id;
};
BOOST_DESCRIBE_STRUCT(SignUp_Info, (), (user_id))

// Inventory sizes after buying slots.
struct UserInvenSlotAdd_Info {
    int cha = 0;
    int armory = 0;
    int depot = 0;
};
BOOST_DESCRIBE_STRUCT(UserInvenSlotAdd_Info, (), (cha, armory, depot))

// One commander of a stage result.
struct StageClearChar_Info {
    int cha_seq = 0;
    int cha_level = 0;
    int cha_exp = 0;
    int cha_max_level = 0;
};
BOOST_DESCRIBE_STRUCT(StageClearChar_Info, (), (cha_seq, cha_level, cha_exp, cha_max_level))

// Levels before and after a won stage.
struct StageClearResult_Info {
    engine::List<StageClearChar_Info> after_level_data;
    engine::List<StageClearChar_Info> before_level_data;
};
BOOST_DESCRIBE_STRUCT(StageClearResult_Info, (), (after_level_data, before_level_data))

// Declared by the server, carried by no answer.
struct StageClearReward_Info {
    int reward_money = 0;
    int reward_crystal = 0;
    engine::Str reward_m_id_1;
    int reward_m_ea_1 = 0;
    engine::Str reward_m_id_2;
    int reward_m_ea_2 = 0;
};
BOOST_DESCRIBE_STRUCT(StageClearReward_Info, (),
                      (reward_money, reward_crystal, reward_m_id_1, reward_m_ea_1, reward_m_id_2,
                       reward_m_ea_2))

// A granted star reward.
struct GetReward {
    engine::Str m_id;
    int m_ea = 0;
};
BOOST_DESCRIBE_STRUCT(GetReward, (), (m_id, m_ea))

// A friend request, sent or received.
struct Friend_Info {
    int seq = 0;
    engine::Str user_nick;
    int user_level = 0;
    engine::Str union_name;
    engine::Str cha_id;
    engine::Str last_req_time;
    engine::Str req_time;
};
BOOST_DESCRIBE_STRUCT(Friend_Info, (),
                      (seq, user_nick, user_level, union_name, cha_id, last_req_time, req_time))

// A player found by search or recommendation.
struct FindFriend_Info {
    engine::Str user_id;
    engine::Str user_nick;
    int user_level = 0;
    engine::Str union_name;
    engine::Str cha_id;
    engine::Str last_req_time;
};
BOOST_DESCRIBE_STRUCT(FindFriend_Info, (),
                      (user_id, user_nick, user_level, union_name, cha_id, last_req_time))

// One commander of an arena defence team with its equipment.
struct PvpEnemy_Info {
    int slot_num = 0;
    engine::Ref<UserCharInven_Info> cha_inven_info;
    engine::Ref<UserArmoryInven_Info> armory_inven_info;
    engine::Ref<UserMedal_Info> medal_inven_info1;
    engine::Ref<UserMedal_Info> medal_inven_info2;
};
BOOST_DESCRIBE_STRUCT(PvpEnemy_Info, (),
                      (slot_num, cha_inven_info, armory_inven_info, medal_inven_info1, medal_inven_info2))

// An arena opponent offered to the player.
struct PvpCurEnemy_Info {
    int index = 0;
    engine::Str nick;
    int level = 0;
    int pvp_point = 0;
    int win_state = 0;
    engine::Str stage_id;
    engine::List<PvpEnemy_Info> inven_info;
};
BOOST_DESCRIBE_STRUCT(PvpCurEnemy_Info, (), (index, nick, level, pvp_point, win_state, stage_id, inven_info))

// An entry of the arena ranking.
struct PvpRanker_Info {
    int rank = 0;
    int user_seq = 0;
    engine::Str show_cha_id;
    int pvp_point = 0;
    engine::Str user_nick;
    engine::Str user_union_name;
};
BOOST_DESCRIBE_STRUCT(PvpRanker_Info, (),
                      (rank, user_seq, show_cha_id, pvp_point, user_nick, user_union_name))
