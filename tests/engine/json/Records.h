/*
 * Declares sample records for the JSON tests, each a plain struct paired with a Boost.Describe
 * list of its members. Member names double as JSON keys, so renaming one changes the text it reads
 * and writes. The order of a list matters as well, since encoding follows it. Scalars start at
 * zero, which leaves a defined value when a key is absent.
 */
#pragma once
// Records in the shapes the game's tables and answers take.
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

using engine::Grid;
using engine::List;
using engine::Ref;

struct UserCharInven_Info {
    int seq = 0;
    int user_seq = 0;
    std::string cha_id;
    int level = 0;
    Grid<int> is_tta;
    std::string get_date;
};
BOOST_DESCRIBE_STRUCT(UserCharInven_Info, (), (seq, user_seq, cha_id, level, is_tta, get_date))

struct CharacterTacticalTraining_Info {
    std::string id;
    Grid<std::string> tta_id;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTraining_Info, (), (id, tta_id))

struct User_Info {
    int seq = 0;
    std::string user_id;
    std::string user_nick;
    int user_level = 0;
    std::int64_t money = 0;
    std::int64_t crystal = 0;
    std::int64_t pay_crystal = 0;
    std::string last_use_fuel_time;
};
BOOST_DESCRIBE_STRUCT(User_Info, (), (seq, user_id, user_nick, user_level, money, crystal, pay_crystal,
                                      last_use_fuel_time))

struct Enemy_Info {
    std::string id;
    int is_boss = 0;
    float hp = 0;
    float speed = 0;
};
BOOST_DESCRIBE_STRUCT(Enemy_Info, (), (id, is_boss, hp, speed))

struct SimpleCoord {
    int info = 0;
};
BOOST_DESCRIBE_STRUCT(SimpleCoord, (), (info))

struct SimpleMapData {
    float mapSizeX = 0;
    float mapSizeY = 0;
    int tileSize = 0;
    // Nested vectors allow rows of unequal length. A Grid does not: decoding [["a"],["b","c"]]
    // into one fails as ragged.
    std::vector<std::vector<SimpleCoord>> simpleMapCoord;
};
BOOST_DESCRIBE_STRUCT(SimpleMapData, (), (mapSizeX, mapSizeY, tileSize, simpleMapCoord))

struct CharacterSpeech_Info {
    std::string cha_id;
    std::vector<std::string> attack_jp;
    std::vector<std::string> attack_kr;
};
BOOST_DESCRIBE_STRUCT(CharacterSpeech_Info, (), (cha_id, attack_jp, attack_kr))

// An answer envelope: result code and text, then the payload.
template <class Row>
struct Rows_Rp {
    int ErrorCode = 0;
    std::string msg;
    List<Row> data;
    // Described inside the body because this is a template: the namespace-scope macro used for the
    // other records needs a concrete type.
    BOOST_DESCRIBE_CLASS(Rows_Rp, (), (ErrorCode, msg, data), (), ())
};

struct Login_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Stays null when the answer carries no such member, so test it before use.
    Ref<User_Info> data;
};
BOOST_DESCRIBE_STRUCT(Login_Rp, (), (ErrorCode, msg, data))

struct UserResourceData_Rp {
    int money = 0;
    int crystal = 0;
    int current_fuel = 0;
};
BOOST_DESCRIBE_STRUCT(UserResourceData_Rp, (), (money, crystal, current_fuel))

struct Building_Rp {
    int ErrorCode = 0;
    std::string msg;
    Ref<UserResourceData_Rp> user_data;
    // Unset is distinct from a decoded 0.
    std::optional<int> next_time;
    std::vector<int> g_cha_seq_array;
};
BOOST_DESCRIBE_STRUCT(Building_Rp, (), (ErrorCode, msg, user_data, next_time, g_cha_seq_array))

}  // namespace jsontest
