// Typed decode of a start-up's worth of table answers against simdjson's parse of the same bytes.
// BM_TypedVsParse alternates both over the same answers and reports their ratio, which is the
// figure to quote on a shared machine.
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Grid;
using engine::List;
using engine::Ref;

// Generates one fixed set of JSON answers and times decoding them into typed records beside
// simdjson's bare parse of the same texts. MakeAnswers fills the record structs through Gen, and
// AnswerSet encodes each answer and stores a decoder of the matching type at the same index.
// AnswersFor hands out that set or one of two copies with reordered keys. ParseAll and DecodeAll
// each walk a whole set; the benchmarks fetch their set before the timed loop, so generation and
// shuffling are not measured.
struct Character_Info {
    engine::Str id, property_id, rating_id;
    int ap = 0, ls = 0, smt = 0;
    engine::Str skill_id, tt_id;
};
// Boost.Describe exposes just the members named here, so a field added to the struct has to be
// added to this list as well. The macro must stay in the struct's own namespace, and the empty
// parentheses mean no base classes.
BOOST_DESCRIBE_STRUCT(Character_Info, (), (id, property_id, rating_id, ap, ls, smt, skill_id, tt_id))

struct Armory_Info {
    engine::Str id, property_id, rating_id, at_id, wp_id_1, wp_id_2, wp_id_3;
    int hp = 0, def = 0, avoid = 0;
    engine::Str rf_id_1, rf_id_2, rf_id_3, sa_id_1, sa_id_2, sa_id_3, sa_id_4, sa_id_5;
};
BOOST_DESCRIBE_STRUCT(Armory_Info, (), (id, property_id, rating_id, at_id, wp_id_1, wp_id_2, wp_id_3, hp, def, avoid,
                                        rf_id_1, rf_id_2, rf_id_3, sa_id_1, sa_id_2, sa_id_3, sa_id_4, sa_id_5))

struct Weapon_Info {
    engine::Str id, wp_type_id;
    int atk = 0, cri = 0, hit = 0;
    float speed = 0;
    int ammo_ea = 0, turn = 0, size = 0, muzzle_ea = 0;
    engine::Str detail;
};
BOOST_DESCRIBE_STRUCT(Weapon_Info, (), (id, wp_type_id, atk, cri, hit, speed, ammo_ea, turn, size, muzzle_ea, detail))

struct Enemy_Info {
    engine::Str id;
    int is_boss = 0;
    engine::Str cha_id;
    int cha_level = 0;
    engine::Str armory_id;
    // Filled from Gen::Factor, so these hold fractions between 0.50 and 4.00, where the stats of
    // Character_Info are whole numbers.
    float hp = 0, def = 0, avoid = 0, atk = 0, cri = 0, hit = 0, speed = 0;
};
BOOST_DESCRIBE_STRUCT(Enemy_Info, (), (id, is_boss, cha_id, cha_level, armory_id, hp, def, avoid, atk, cri, hit, speed))

struct Stage_Info {
    engine::Str id;
    int recommend_power = 0, use_fuel = 0;
    engine::Str map_id, diff;
    int reward_exp = 0, reward_min_money = 0, reward_max_money = 0;
    engine::Str m_id_1;
    int m_percent_1 = 0;
    engine::Str m_id_2;
    int m_percent_2 = 0;
    engine::Str m_id_3;
    int m_percent_3 = 0;
    engine::Str m_id_4;
    int m_percent_4 = 0;
};
BOOST_DESCRIBE_STRUCT(Stage_Info, (), (id, recommend_power, use_fuel, map_id, diff, reward_exp, reward_min_money,
                                       reward_max_money, m_id_1, m_percent_1, m_id_2, m_percent_2, m_id_3, m_percent_3,
                                       m_id_4, m_percent_4))

struct StageMap_Info {
    int seq = 0;
    engine::Str stage_id, stage_name, wtt_id;
    // Parallel to fd_id_data: the generator pushes one entry to each per cell, so both have the
    // same length.
    std::vector<int> tile_type_data;
    std::vector<engine::Str> fd_id_data;
};
BOOST_DESCRIBE_STRUCT(StageMap_Info, (), (seq, stage_id, stage_name, wtt_id, tile_type_data, fd_id_data))

struct ArmoryDecompose_Info {
    int id = 0;
    engine::Str property_id, rating_id, m_id_1;
    float percent_1 = 0;
    int get_min_1 = 0, get_max_1 = 0;
    engine::Str m_id_2;
    float percent_2 = 0;
    int get_min_2 = 0, get_max_2 = 0;
    int need_money = 0;
};
BOOST_DESCRIBE_STRUCT(ArmoryDecompose_Info, (), (id, property_id, rating_id, m_id_1, percent_1, get_min_1, get_max_1,
                                                 m_id_2, percent_2, get_min_2, get_max_2, need_money))

struct CharacterTacticalTraining_Info {
    engine::Str id, property_id, rating_id;
    Grid<engine::Str> tta_id;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTraining_Info, (), (id, property_id, rating_id, tta_id))

struct CharacterTacticalTrainingAbility_Info {
    engine::Str id;
    int level = 0;
    engine::Str icon_name;
    int tta_type = 0;
    engine::Str at_id, wt_id, st_id;
    int is_add_state = 0, is_percent = 0, param = 0;
    engine::Str skill_id, m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0, need_money = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTrainingAbility_Info, (),
                      (id, level, icon_name, tta_type, at_id, wt_id, st_id, is_add_state, is_percent, param, skill_id,
                       m_id_1, m_ea_1, m_id_2, m_ea_2, need_money))

struct CharacterSpeech_Info {
    engine::Str cha_id;
    std::vector<engine::Str> attack_jp, attack_kr, attack_en, damage_jp, damage_kr, damage_en, dead_jp, dead_kr,
        dead_en;
};
BOOST_DESCRIBE_STRUCT(CharacterSpeech_Info, (), (cha_id, attack_jp, attack_kr, attack_en, damage_jp, damage_kr,
                                                 damage_en, dead_jp, dead_kr, dead_en))

struct BossSpeech_Info {
    int id = 0;
    engine::Str map_id, stage_id, cha_id;
    int num = 0, clear = 0;
    engine::Str kr, jp, en;
};
BOOST_DESCRIBE_STRUCT(BossSpeech_Info, (), (id, map_id, stage_id, cha_id, num, clear, kr, jp, en))

struct Localize_Info {
    int id = 0;
    engine::Str key, type, kr_name, kr_info, jp_name, jp_info, en_name, en_info;
};
BOOST_DESCRIBE_STRUCT(Localize_Info, (), (id, key, type, kr_name, kr_info, jp_name, jp_info, en_name, en_info))

struct UserCharInven_Info {
    int seq = 0, user_seq = 0;
    engine::Str cha_id;
    int level = 0, exp = 0, armory_seq = 0, lock_state = 0, tta_point = 0;
    Grid<int> is_tta;
    int md_seq_1 = 0, md_seq_2 = 0;
    engine::Str get_date;
};
BOOST_DESCRIBE_STRUCT(UserCharInven_Info, (), (seq, user_seq, cha_id, level, exp, armory_seq, lock_state, tta_point,
                                               is_tta, md_seq_1, md_seq_2, get_date))

struct UserArmoryInven_Info {
    int seq = 0, user_seq = 0;
    engine::Str armory_id;
    int level = 0, exp = 0, lock_state = 0, equip_state = 0, rf_lv_1 = 0, rf_lv_2 = 0, rf_lv_3 = 0;
    int is_get_sa_2 = 0, is_get_sa_3 = 0, is_get_sa_4 = 0, is_get_sa_5 = 0;
    engine::Str sa_id_6;
    int is_get_sa_6 = 0;
    engine::Str sa_id_7;
    int is_get_sa_7 = 0;
    engine::Str get_date;
};
BOOST_DESCRIBE_STRUCT(UserArmoryInven_Info, (), (seq, user_seq, armory_id, level, exp, lock_state, equip_state,
                                                 rf_lv_1, rf_lv_2, rf_lv_3, is_get_sa_2, is_get_sa_3, is_get_sa_4,
                                                 is_get_sa_5, sa_id_6, is_get_sa_6, sa_id_7, is_get_sa_7, get_date))

struct User_Info {
    int seq = 0;
    engine::Str user_id, user_nick;
    int user_level = 0, user_exp = 0, is_tuto = 0, tuto_num = 0, current_fuel = 0;
    engine::Str last_use_fuel_time;
    // 64 bits wide because the login answer carries 3,000,000,000, above the 2,147,483,647 a
    // 32-bit int can hold.
    std::int64_t money = 0, crystal = 0, pay_crystal = 0;
    engine::Str session_id;
};
BOOST_DESCRIBE_STRUCT(User_Info, (), (seq, user_id, user_nick, user_level, user_exp, is_tuto, tuto_num, current_fuel,
                                      last_use_fuel_time, money, crystal, pay_crystal, session_id))

template <class Row>
struct Table_Rp {
    int ErrorCode = 100;
    std::string msg;
    List<Row> data;
    // The description sits inside the class because Table_Rp is a template, which
    // BOOST_DESCRIBE_STRUCT cannot describe from outside. The two empty lists at the end stand for
    // protected and private members.
    BOOST_DESCRIBE_CLASS(Table_Rp, (), (ErrorCode, msg, data), (), ())
};

// Has the same outer fields as Table_Rp, but data is a single record instead of a list, so the set
// also covers an answer whose data is an object.
struct Login_Rp {
    int ErrorCode = 100;
    std::string msg;
    Ref<User_Info> data;
};
BOOST_DESCRIBE_STRUCT(Login_Rp, (), (ErrorCode, msg, data))

class Gen {
public:
    // Both ends are included, and lo must not exceed hi. The random choices of the generator come
    // through here from one engine, so an extra draw changes the values generated after it.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Draws whole hundredths and scales them: 50 gives 0.50, 137 gives 1.37 and 400 gives 4.00.
    float Factor() { return static_cast<float>(Int(50, 400)) / 100.0f; }
    // The width of 4 is a minimum: 7 after "ch" gives ch0007, while a five-digit number is written
    // in full. The buffer holds 15 characters and the terminator; snprintf would cut anything
    // longer.
    std::string Id(const char* prefix, int n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%s%04d", prefix, n);
        return buf;
    }
    // The list must not be empty, since its upper bound would then be -1, below the lower bound of
    // 0. The string is returned by value, so a temporary list may be passed.
    std::string Pick(const std::vector<std::string>& from) { return from[Int(0, static_cast<int>(from.size()) - 1)]; }
    // Counts down so that the last word, at i = 1, gets no separator. A draw of 3 with a space
    // gives "a b c"; a draw of 0 gives an empty string.
    std::string Words(const std::vector<std::string>& from, int lo, int hi, const char* sep) {
        std::string s;
        for (int i = Int(lo, hi); i > 0; --i) s += Pick(from) + (i > 1 ? sep : "");
        return s;
    }
    std::string Korean(int lo, int hi) { return Words(kKorean, lo, hi, " "); }
    std::string Japanese(int lo, int hi) { return Words(kJapanese, lo, hi, ""); }
    std::string English(int lo, int hi) { return Words(kEnglish, lo, hi, " "); }
    // Days stop at 28, so the date exists in whichever month is drawn. The text is 19 characters
    // long and fits the buffer.
    std::string Date() {
        char buf[32];
        std::snprintf(buf, sizeof buf, "2024-%02d-%02d %02d:%02d:%02d", Int(1, 12), Int(1, 28), Int(0, 23), Int(0, 59),
                      Int(0, 59));
        return buf;
    }

private:
    // The fixed seed repeats the same sequence of draws in each run, so runs of one build measure
    // the same answers.
    std::mt19937 rng_{42};
    // One phrase contains double quotes, which JSON must escape, so some strings need unescaping
    // on top of multi-byte UTF-8 text.
    const std::vector<std::string> kKorean = {"전차", "함대", "지휘관", "공격력", "방어력", "회피", "폭격기", "잠수함",
                                              "보급", "작전", "돌격하라!", "전 포문 개방", "적 기지를", "점령했다",
                                              "\"긴급\" 상황", "연료가 부족합니다", "명중률이", "상승합니다"};
    const std::vector<std::string> kJapanese = {"戦車", "艦隊", "司令官", "攻撃力", "防御力", "回避", "爆撃機", "潜水艦",
                                                "補給", "作戦", "突撃せよ！", "全砲門、開け", "敵基地を", "占領した",
                                                "「緊急」事態", "燃料が足りません", "命中率が", "上昇します"};
    const std::vector<std::string> kEnglish = {"tank", "fleet", "commander", "attack", "defence", "evasion", "bomber",
                                               "submarine", "supply", "operation", "charge!", "enemy base", "rises"};
};

// Decoded answers are kept until the timed pass ends: freeing them is timed on its own.
using Decoded = std::vector<std::shared_ptr<void>>;

// The entry at index i of texts belongs to the entry at index i of decoders. Add appends to both
// together, and they must stay in step because DecodeAll pairs them by index.
struct AnswerSet {
    std::vector<std::string> texts;
    std::vector<std::function<bool(std::string_view, Decoded&)>> decoders;
    std::size_t bytes = 0;

    template <class Rp>
    void Add(const Rp& rp) {
        texts.push_back(engine::json::Encode(rp));
        bytes += texts.back().size();
        // The lambda captures nothing; the record type is fixed by the template argument. Storing
        // it in a std::function lets answers of different types share one vector.
        decoders.emplace_back([](std::string_view text, Decoded& keep) {
            auto out = std::make_shared<Rp>();
            const bool ok = engine::json::Decode(text, *out).ok();
            // The result is kept even when decoding failed, so a pass adds one entry per text. A
            // shared_ptr<void> made from a shared_ptr<Rp> still destroys the object as an Rp.
            keep.push_back(std::move(out));
            return ok;
        });
    }

    template <class Row, class Fill>
    void AddTable(int rows, Gen& g, Fill fill) {
        // The whole table is built in memory and then encoded once by Add; the rows are freed on
        // return and just the text remains.
        Table_Rp<Row> rp;
        for (int i = 0; i < rows; ++i) {
            auto row = engine::MakeRef<Row>();
            fill(*row, i, g);
            rp.data.push_back(std::move(row));
        }
        Add(rp);
    }
};

// One Gen serves the tables in turn, so their order and row counts are part of the data: changing
// an early table also changes the random values of those after it. The result is 14 tables with
// 34,100 rows and one login answer.
AnswerSet MakeAnswers() {
    AnswerSet set;
    Gen g;
    const std::vector<std::string> props = {"ab0001", "ab0002", "ab0003"};
    const std::vector<std::string> ratings = {"rt0001", "rt0002", "rt0003", "rt0004"};
    set.AddTable<Localize_Info>(9000, g, [](Localize_Info& r, int i, Gen& g) {
        r.id = i + 1;
        // The remainder makes each key occur three times among the 9,000 rows: rows 5, 3005 and
        // 6005 all get ch0005. The id field stays unique.
        r.key = g.Id("ch", i % 3000);
        r.type = g.Pick({"CHA", "AR", "SK", "ST", "MAT", "TUTO"});
        r.kr_name = g.Korean(1, 3);
        r.kr_info = g.Korean(4, 14);
        r.jp_name = g.Japanese(1, 3);
        r.jp_info = g.Japanese(4, 14);
        r.en_name = g.English(1, 3);
        r.en_info = g.English(4, 12);
    });
    set.AddTable<Character_Info>(1500, g, [&](Character_Info& r, int i, Gen& g) {
        r.id = g.Id("ch", i);
        r.property_id = g.Pick(props);
        r.rating_id = g.Pick(ratings);
        // The comma operator evaluates from left to right, so the three draws happen in the
        // written order.
        r.ap = g.Int(10, 999), r.ls = g.Int(10, 999), r.smt = g.Int(10, 999);
        r.skill_id = g.Id("sk", g.Int(1, 29));
        r.tt_id = g.Id("tt", g.Int(1, 300));
    });
    set.AddTable<Armory_Info>(3000, g, [&](Armory_Info& r, int i, Gen& g) {
        r.id = g.Id("ar", i);
        r.property_id = g.Pick(props);
        r.rating_id = g.Pick(ratings);
        r.at_id = g.Id("at", 1000 + g.Int(1, 10));
        r.wp_id_1 = g.Id("wp", g.Int(1, 3000));
        // About half the rows get an empty string here, so the decoder meets empty as well as
        // filled text. The id is drawn only when the first draw is 1.
        r.wp_id_2 = g.Int(0, 1) ? g.Id("wp", g.Int(1, 3000)) : "";
        r.hp = g.Int(100, 9999), r.def = g.Int(1, 999), r.avoid = g.Int(1, 99);
        r.rf_id_1 = g.Id("rf", g.Int(1, 20)), r.rf_id_2 = g.Id("rf", g.Int(1, 20)), r.rf_id_3 = g.Id("rf", g.Int(1, 20));
        r.sa_id_1 = g.Id("sa", g.Int(1, 31)), r.sa_id_2 = g.Id("sa", g.Int(1, 31)), r.sa_id_3 = g.Id("sa", g.Int(1, 31));
        r.sa_id_4 = g.Id("sa", g.Int(1, 31)), r.sa_id_5 = g.Id("sa", g.Int(1, 31));
    });
    set.AddTable<Weapon_Info>(3000, g, [](Weapon_Info& r, int i, Gen& g) {
        r.id = g.Id("wp", i);
        r.wp_type_id = g.Id("wt", g.Int(1, 4));
        r.atk = g.Int(10, 999), r.cri = g.Int(0, 50), r.hit = g.Int(50, 100);
        r.speed = g.Factor() * 10;
        r.ammo_ea = g.Int(1, 12), r.turn = g.Int(1, 3), r.size = g.Int(1, 5), r.muzzle_ea = g.Int(1, 4);
        r.detail = "fx_" + std::to_string(g.Int(1, 40));
    });
    set.AddTable<Enemy_Info>(5000, g, [](Enemy_Info& r, int i, Gen& g) {
        r.id = g.Id("en", i);
        // One value in 21 is zero, so about 238 of the 5,000 rows are marked 1 and the others 0.
        r.is_boss = g.Int(0, 20) == 0;
        r.cha_id = g.Id("ch", g.Int(1, 1500));
        r.cha_level = g.Int(1, 80);
        r.armory_id = g.Id("ar", g.Int(1, 3000));
        r.hp = g.Factor(), r.def = g.Factor(), r.avoid = g.Factor(), r.atk = g.Factor();
        r.cri = g.Factor(), r.hit = g.Factor(), r.speed = g.Factor();
    });
    set.AddTable<Stage_Info>(2000, g, [](Stage_Info& r, int i, Gen& g) {
        r.id = g.Id("st", i);
        r.recommend_power = g.Int(100, 90000), r.use_fuel = g.Int(1, 12);
        r.map_id = g.Id("mp", g.Int(1, 3));
        r.diff = g.Id("df", g.Int(1, 2));
        // The two money ranges meet at 500, so the minimum can equal the maximum but never exceed
        // it.
        r.reward_exp = g.Int(1, 900), r.reward_min_money = g.Int(100, 500), r.reward_max_money = g.Int(500, 900);
        r.m_id_1 = g.Id("sc", g.Int(1, 60)), r.m_percent_1 = g.Int(1, 100);
        r.m_id_2 = g.Id("sc", g.Int(1, 60)), r.m_percent_2 = g.Int(1, 100);
        r.m_id_3 = g.Id("sc", g.Int(1, 60)), r.m_percent_3 = g.Int(1, 100);
        r.m_id_4 = g.Id("sc", g.Int(1, 60)), r.m_percent_4 = g.Int(1, 100);
    });
    set.AddTable<StageMap_Info>(800, g, [](StageMap_Info& r, int i, Gen& g) {
        r.seq = i;
        r.stage_id = g.Id("st", i);
        r.stage_name = g.Korean(1, 2);
        r.wtt_id = g.Id("wtt", g.Int(1, 30));
        // With 800 rows this makes 64,800 numbers and as many short strings, so this table weighs
        // heavily on array decoding rather than on key lookup.
        for (int c = 0; c < 81; ++c) {
            r.tile_type_data.push_back(g.Int(0, 3));
            r.fd_id_data.emplace_back(g.Id("fd", g.Int(1, 12)));
        }
    });
    set.AddTable<ArmoryDecompose_Info>(600, g, [&](ArmoryDecompose_Info& r, int i, Gen& g) {
        r.id = i;
        r.property_id = g.Pick(props);
        r.rating_id = g.Pick(ratings);
        // The factors stretch the range of Gen::Factor to 3.65 up to 29.2 here and to 1.55 up to
        // 12.4 for percent_2, giving values that are not limited to whole hundredths.
        r.m_id_1 = g.Id("sc", g.Int(1, 60)), r.percent_1 = g.Factor() * 7.3f;
        r.get_min_1 = 1, r.get_max_1 = g.Int(1, 5);
        r.m_id_2 = g.Id("sc", g.Int(1, 60)), r.percent_2 = g.Factor() * 3.1f;
        r.get_min_2 = 1, r.get_max_2 = g.Int(1, 5);
        r.need_money = g.Int(100, 90000);
    });
    set.AddTable<CharacterTacticalTraining_Info>(300, g, [&](CharacterTacticalTraining_Info& r, int i, Gen& g) {
        r.id = g.Id("tt", i);
        r.property_id = g.Pick(props);
        r.rating_id = g.Pick(ratings);
        // The grid has to get its size before the loops write to it by index; each row then
        // carries 5 × 3 = 15 ids.
        r.tta_id = Grid<engine::Str>(5, 3);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) r.tta_id(x, y) = g.Id("tta", g.Int(1, 2000));
    });
    set.AddTable<CharacterTacticalTrainingAbility_Info>(2000, g, [](CharacterTacticalTrainingAbility_Info& r, int i,
                                                                    Gen& g) {
        r.id = g.Id("tta", i);
        r.level = g.Int(1, 5);
        r.icon_name = "icon_tta_" + std::to_string(g.Int(1, 80));
        r.tta_type = g.Int(1, 3);
        r.at_id = "0", r.wt_id = "0", r.st_id = g.Id("st", g.Int(1, 12));
        r.is_add_state = g.Int(1, 4), r.is_percent = g.Int(0, 1), r.param = g.Int(1, 50);
        r.skill_id = "0";
        r.m_id_1 = g.Id("sc", g.Int(1, 60)), r.m_ea_1 = g.Int(1, 30);
        r.m_id_2 = g.Id("sc", g.Int(1, 60)), r.m_ea_2 = g.Int(1, 30);
        r.need_money = g.Int(100, 90000);
    });
    set.AddTable<CharacterSpeech_Info>(400, g, [](CharacterSpeech_Info& r, int i, Gen& g) {
        r.cha_id = g.Id("ch", i);
        // The number of lines is drawn once for each list, when the inner loop starts, so the
        // lists of one row can differ in length from 1 to 4.
        for (auto* lines : {&r.attack_kr, &r.damage_kr, &r.dead_kr})
            for (int k = g.Int(1, 4); k > 0; --k) lines->emplace_back(g.Korean(2, 6));
        for (auto* lines : {&r.attack_jp, &r.damage_jp, &r.dead_jp})
            for (int k = g.Int(1, 4); k > 0; --k) lines->emplace_back(g.Japanese(2, 6));
        // English lists get exactly one line each, unlike the Korean and Japanese ones.
        for (auto* lines : {&r.attack_en, &r.damage_en, &r.dead_en}) lines->emplace_back(g.English(2, 6));
    });
    set.AddTable<BossSpeech_Info>(2500, g, [](BossSpeech_Info& r, int i, Gen& g) {
        r.id = i;
        r.map_id = g.Id("mp", g.Int(1, 3));
        r.stage_id = g.Id("st", g.Int(1, 2000));
        r.cha_id = g.Id("ch", g.Int(1, 1500));
        r.num = g.Int(1, 6), r.clear = g.Int(0, 1);
        r.kr = g.Korean(3, 10), r.jp = g.Japanese(3, 10), r.en = g.English(3, 10);
    });
    set.AddTable<UserCharInven_Info>(1500, g, [&](UserCharInven_Info& r, int i, Gen& g) {
        r.seq = 100000 + i, r.user_seq = 41;
        r.cha_id = g.Id("ch", g.Int(1, 1500));
        // armory_seq is drawn without regard to the armory answer, whose seq values start at
        // 200000. The benchmarks decode each answer on its own and do not follow the link.
        r.level = g.Int(1, 80), r.exp = g.Int(0, 99999), r.armory_seq = g.Int(0, 200000);
        r.lock_state = g.Int(0, 1), r.tta_point = g.Int(0, 20);
        r.is_tta = Grid<int>(5, 3);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) r.is_tta(x, y) = g.Int(0, 1);
        r.md_seq_1 = g.Int(0, 9000), r.md_seq_2 = g.Int(0, 9000);
        r.get_date = g.Date();
    });
    set.AddTable<UserArmoryInven_Info>(2500, g, [](UserArmoryInven_Info& r, int i, Gen& g) {
        r.seq = 200000 + i, r.user_seq = 41;
        r.armory_id = g.Id("ar", g.Int(1, 3000));
        r.level = g.Int(1, 80), r.exp = g.Int(0, 99999), r.lock_state = g.Int(0, 1), r.equip_state = g.Int(0, 1);
        r.rf_lv_1 = g.Int(0, 10), r.rf_lv_2 = g.Int(0, 10), r.rf_lv_3 = g.Int(0, 10);
        r.is_get_sa_2 = g.Int(0, 1), r.is_get_sa_3 = g.Int(0, 1), r.is_get_sa_4 = g.Int(0, 1), r.is_get_sa_5 = g.Int(0, 1);
        r.sa_id_6 = g.Id("sa", g.Int(1, 31)), r.is_get_sa_6 = g.Int(0, 1);
        r.sa_id_7 = g.Id("sa", g.Int(1, 31)), r.is_get_sa_7 = g.Int(0, 1);
        r.get_date = g.Date();
    });
    // The one answer without a list, and far smaller than the tables. Fields not set here are
    // encoded with their default values.
    Login_Rp login;
    login.data = engine::MakeRef<User_Info>();
    login.data->user_nick = g.Korean(1, 1) + g.Japanese(1, 1);
    login.data->money = 3'000'000'000LL;
    set.Add(login);
    return set;
}

// The same answers with every object's keys in a random order: the key lookup's fallback path.
// With `orders`, objects with the same keys (the rows of one list) share one random order, as a
// server that writes its columns in another order than the record declares them.
using KeyOrders = std::map<std::string, std::vector<std::size_t>>;

// Appends el to out, going down through objects and arrays. Object keys change places while array
// items keep theirs, so the text still decodes to the same rows. A null orders gives each object
// its own random order.
void WriteShuffled(simdjson::dom::element el, std::mt19937& rng, KeyOrders* orders, std::string& out) {
    if (el.is_object()) {
        std::vector<simdjson::dom::key_value_pair> fields;
        // Skipping the error check is valid here because is_object has just been tested. The
        // copied pairs refer to the parser's document, so that must stay loaded until the
        // recursion ends.
        const simdjson::dom::object object = el.get_object().value_unsafe();
        for (auto field : object) fields.push_back(field);
        // Indices are shuffled rather than the fields themselves, so that one order can be stored
        // and applied to another object with the same keys.
        std::vector<std::size_t> order(fields.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), rng);
        if (orders != nullptr) {
            std::string keys;
            // The zero character keeps key lists apart that would otherwise join to the same text:
            // "ab", "c" and "a", "bc" would both become "abc".
            for (const auto& field : fields) keys.append(field.key).push_back('\0');
            // try_emplace stores the order if the key list is new and otherwise returns the one
            // already stored. If the first row drew 2, 0, 1 and the next draws 1, 2, 0, the next
            // row is still written as 2, 0, 1.
            order = orders->try_emplace(keys, order).first->second;
        }
        std::vector<simdjson::dom::key_value_pair> shuffled;
        // Position k of the result takes the field that order names: with 2, 0, 1 the fields id,
        // ap, ls come out as ls, id, ap.
        for (std::size_t k : order) shuffled.push_back(fields[k]);
        fields = std::move(shuffled);
        out += '{';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            // Encoded again because the parsed key comes without its quotes and with its escapes
            // already resolved.
            out += engine::json::Encode(fields[i].key);
            out += ':';
            WriteShuffled(fields[i].value, rng, orders, out);
        }
        out += '}';
    } else if (el.is_array()) {
        out += '[';
        bool first = true;
        const simdjson::dom::array array = el.get_array().value_unsafe();
        for (auto item : array) {
            if (!first) out += ',';
            first = false;
            WriteShuffled(item, rng, orders, out);
        }
        out += ']';
    } else {
        // Strings, numbers, booleans and null are written back as JSON by simdjson, which also
        // escapes strings again.
        out += simdjson::minify(el);
    }
}

AnswerSet Shuffled(const AnswerSet& in, bool perList) {
    // The copy brings the decoders along in the same index order, and each text is replaced in
    // place, so the pairs still match. The bytes total is carried over rather than counted again.
    AnswerSet out = in;
    std::mt19937 rng(7);
    simdjson::dom::parser parser;
    for (std::string& text : out.texts) {
        std::string shuffled;
        // Declared inside the loop, so an order is shared within one answer but never between two
        // answers.
        KeyOrders orders;
        // The parsed element lives in the parser and is overwritten by the next parse, so the new
        // text is completed first. value() throws if a text does not parse, when simdjson is built
        // with exceptions.
        WriteShuffled(parser.parse(text).value(), rng, perList ? &orders : nullptr, shuffled);
        text = std::move(shuffled);
    }
    return out;
}

const AnswerSet& Answers() {
    // Built on the first call and reused afterwards, so the benchmarks share one copy of the
    // texts.
    static const AnswerSet set = MakeAnswers();
    return set;
}

// 0: keys in declaration order; 1: each object's keys in its own order; 2: one order per list.
const AnswerSet& AnswersFor(std::int64_t keys) {
    // Both shuffled sets are built on the first call, even when keys is 0; that first call
    // therefore takes longest. Values of keys other than 0 and 1 select the per-list set.
    static const AnswerSet shuffled = Shuffled(Answers(), false);
    static const AnswerSet perList = Shuffled(Answers(), true);
    return keys == 0 ? Answers() : keys == 1 ? shuffled : perList;
}

const char* KeysLabel(std::int64_t keys) {
    return keys == 0 ? "keys in declaration order" : keys == 1 ? "keys shuffled" : "keys shuffled once per list";
}

// simdjson's DOM parse alone, on a parser reused from answer to answer that copies each text into
// its padded buffer, as the decoder's does.
bool ParseAll(const AnswerSet& set) {
    // Being static, the parser keeps its buffers from pass to pass; once they fit the longest
    // text, later passes need not enlarge them.
    static simdjson::dom::parser parser;
    bool ok = true;
    for (const std::string& text : set.texts) {
        simdjson::dom::element root;
        // The last argument asks simdjson to copy the text if it lacks the padding its parser
        // reads past the end. The &= keeps a failure without stopping, so the remaining texts are
        // still parsed.
        ok &= parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
        benchmark::DoNotOptimize(root);
    }
    return ok;
}

// Adds one entry to keep for each text and never clears it, so the caller has to empty it between
// passes or the decoded rows pile up.
bool DecodeAll(const AnswerSet& set, Decoded& keep) {
    bool ok = true;
    for (std::size_t i = 0; i < set.texts.size(); ++i) ok &= set.decoders[i](set.texts[i], keep);
    return ok;
}

void BM_SimdjsonParse(benchmark::State& state) {
    const AnswerSet& set = Answers();
    for (auto _ : state) {
        if (!ParseAll(set)) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["MB"] = static_cast<double>(set.bytes) / 1e6;
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TypedDecode(benchmark::State& state) {
    const AnswerSet& set = AnswersFor(state.range(0));
    // Declared outside the loop because clear() keeps the vector's capacity, so later passes do
    // not pay for growing it.
    Decoded keep;
    for (auto _ : state) {
        if (!DecodeAll(set, keep)) state.SkipWithError("decode failed");
        // Freeing the decoded rows happens with the timer stopped, so this figure covers decoding
        // alone; BM_TypedVsParse reports the cost of freeing.
        state.PauseTiming();
        keep.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.SetLabel(KeysLabel(state.range(0)));
}
BENCHMARK(BM_TypedDecode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Alternates parse-only and typed passes over the same bytes, so drift of a shared machine hits
// both alike. Argument 1: every object's keys shuffled; 2: shuffled once per list.
void BM_TypedVsParse(benchmark::State& state) {
    const AnswerSet& set = AnswersFor(state.range(0));
    using Clock = std::chrono::steady_clock;
    // The braces set the sums to zero; a duration declared without them would start with an
    // indeterminate value.
    Clock::duration parse{}, typed{}, freed{};
    Decoded keep;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!ParseAll(set)) state.SkipWithError("parse failed");
        // Each time point ends one phase and starts the next, so the three durations cover the
        // pass without gaps or overlap.
        const auto t1 = Clock::now();
        if (!DecodeAll(set, keep)) state.SkipWithError("decode failed");
        const auto t2 = Clock::now();
        keep.clear();
        const auto t3 = Clock::now();
        parse += t1 - t0;
        typed += t2 - t1;
        freed += t3 - t2;
    }
    // Total megabytes over all iterations, counted as 1,000,000 bytes each, to match durations
    // that are also summed over all iterations.
    const double mb = static_cast<double>(set.bytes) * static_cast<double>(state.iterations()) / 1e6;
    const auto mbps = [&](Clock::duration d) { return mb / std::chrono::duration<double>(d).count(); };
    state.counters["parse_MB/s"] = mbps(parse);
    state.counters["typed_MB/s"] = mbps(typed);
    // Both speeds use the same byte count, so this equals parse time divided by decode time: 2 s
    // of parsing against 4 s of decoding gives 0.5, and a higher figure means a faster decoder.
    state.counters["typed/parse"] = mbps(typed) / mbps(parse);
    // Replacing every table at once also frees the old rows.
    state.counters["typed+free/parse"] = mbps(typed + freed) / mbps(parse);
    state.SetLabel(KeysLabel(state.range(0)));
}
BENCHMARK(BM_TypedVsParse)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
