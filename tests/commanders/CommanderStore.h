/*
 * Builds a ServerData in memory and makes it the global instance for the length of one test. SetUp
 * fills the tables and the player's rows but leaves the owned commanders empty; a test adds them
 * with Own, places them through Team and compares results with Seqs. Code under test may reach the
 * same data through the global instance or through the store member passed to it. A derived
 * fixture that overrides SetUp has to call this one before adding its own rows.
 */
#pragma once
// A small store for the commander rules: commanders of every grade and branch, two material
// grades, level rows of 100 EXP per level step, four teams, an arena defence team and a player.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "commanders/CharRules.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/prefs/Prefs.h"

namespace cmdtest {

using commanders::CharRef;
using commanders::CharRows;

class CommanderStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The global points into this fixture, so TearDown has to clear it before the store is
        // destroyed with the test object.
        ServerData::Instance = &store;
        Define::TableRows::ForgetReports();
        engine::Prefs::DeleteAll();
        // id, branch, rating
        const char* kinds[][3] = {{"ch0001", "ab0001", "rt0001"}, {"ch0002", "ab0002", "rt0002"},
                                  {"ch0003", "ab0003", "rt0003"}, {"ch0004", "ab0001", "rt0004"},
                                  {"ch0005", "ab0002", "rt0001"}, {"ch1001", "ab0001", "rt1001"},
                                  {"ch1002", "ab0002", "rt1002"}, {"ch1004", "ab0001", "rt1004"}};
        for (auto& k : kinds) {
            Character_Info c;
            c.id = k[0];
            c.property_id = k[1];
            c.rating_id = k[2];
            c.ap = 100;
            c.ls = 50;
            c.smt = 40;
            c.skill_id = "sk0001";
            c.tt_id = "0";
            store.List_CharacterInfo.push_back(engine::MakeRef<Character_Info>(c));
        }
        const char* grades[][2] = {{"rt0001", "S"}, {"rt0002", "A"}, {"rt0003", "B"}, {"rt0004", "C"},
                                   {"rt1001", "S"}, {"rt1002", "A"}, {"rt1004", "C"}};
        for (auto& g : grades) {
            Rating_Info r;
            r.id = g[0];
            r.rating = g[1];
            r.cha_max_lv = 10;
            store.List_Rating.push_back(engine::MakeRef<Rating_Info>(r));
        }
        // Only these four ratings get level rows. The rt1001, rt1002 and rt1004 commanders have
        // none.
        for (const char* rating : {"rt0001", "rt0002", "rt0003", "rt0004"}) {
            for (int level = 1; level <= 10; ++level) {
                CharLevel_Info l;
                l.rating_id = rating;
                l.level = level;
                // Level 1 costs nothing and each later level 100, so the running total is 0 at
                // level 1, 100 at level 2 and 900 at level 10.
                l.next_exp = level == 1 ? 0 : 100;
                l.cumulative_exp = (level - 1) * 100;
                store.List_CharLevel.push_back(engine::MakeRef<CharLevel_Info>(l));
            }
        }
        // rt0003 and rt1002 have no row here, so a lookup of their growth values finds nothing.
        for (auto [rating, money, exp] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"rt0001", 200, 101}, {"rt0002", 400, 40}, {"rt0004", 800, 400}, {"rt1001", 100, 50}, {"rt1004", 300, 60}}) {
            CharGrowth_Info g;
            g.rating_id = rating;
            g.money = money;
            g.exp = exp;
            store.List_CharGrowth.push_back(engine::MakeRef<CharGrowth_Info>(g));
        }
        for (int n = 1; n <= 4; ++n) {
            UserTeam_Info t;
            t.seq = 500 + n;
            t.team_num = n;
            store.List_User_Team.push_back(engine::MakeRef<UserTeam_Info>(t));
        }
        store.UserPvpInfo = engine::MakeRef<UserPvp_Info>();
        store.User = engine::MakeRef<User_Info>();
        store.User->user_id = "u1";
        store.UserInvenLimit = engine::MakeRef<UserInvenLimit_Info>();
        store.UserInvenLimit->cha = 50;
    }
    void TearDown() override {
        ServerData::Instance = nullptr;
        engine::Prefs::DeleteAll();
    }

    // The returned reference is the row held by the store, so a test can go on changing it, for
    // example to give it an armory. A seq used twice is not rejected.
    CharRef Own(int seq, const std::string& cha_id, int level = 1, int exp = 0) {
        auto c = engine::MakeRef<UserCharInven_Info>();
        c->seq = seq;
        c->cha_id = cha_id;
        c->level = level;
        c->exp = exp;
        c->is_tta = engine::Grid<int>(2, 3, 0);
        store.List_User_Character.push_back(c);
        return c;
    }
    // Takes the team number, not an index: 1 to 4 for the rows made in SetUp. There is no range
    // check.
    UserTeam_Info& Team(int n) { return *store.List_User_Team[static_cast<size_t>(n - 1)]; }

    static std::vector<int> Seqs(const CharRows& rows) {
        std::vector<int> out;
        // A null row becomes -1, so a hole in a result shows up as a mismatch and does not crash
        // the test.
        for (const auto& r : rows) out.push_back(r ? r->seq : -1);
        return out;
    }

    ServerData store;
};

}  // namespace cmdtest
