#pragma once
// A bare store with one country's building rows, stars made from stage rows and a clock the test
// sets, for the site buttons and the detail board of the base.
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/DateTime.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace sitetest {

inline constexpr const char* kNow = "2026-05-01 12:00:00";

class SiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        root = engine::RectTransform::Create("Root");
        SetClock(kNow);
    }

public:
    // Public so the cases of a table can set their rows up.
    void SetClock(std::string_view text) {
        store->curTime = *engine::DateTime::Parse(text);
        store->lastInputTime = store->curTime;
    }
    void Later(int seconds) { SetClock(store->curTime.AddSeconds(seconds).ToString()); }
    // The clock moved by `seconds` from now, as a time text.
    std::string At(int seconds) const { return store->curTime.AddSeconds(seconds).ToString(); }

    engine::Ref<Building_Info> Building(const char* id, const char* map_id, int soket, int ea = 100) {
        auto b = engine::MakeRef<Building_Info>();
        b->id = id;
        b->map_id = map_id;
        b->m_id = "mt0001";
        b->soket_id = soket;
        b->ea = ea;
        b->sec = 1000;
        b->build_time = 600;
        b->build_cost = 1500;
        b->use_fuel = 7;
        b->add_ea_wf_lv_1 = 10;
        b->add_ea_wf_lv_2 = 20;
        b->add_ea_wf_lv_3 = 30;
        store->List_Building.push_back(b);
        return b;
    }
    // One stage of the map and difficulty with these mission flags cleared.
    void Cleared(const char* map_id, const char* diff, int m1, int m2, int m3) {
        auto s = engine::MakeRef<Stage_Info>();
        s->id = engine::Str("st" + std::to_string(9000 + stageCount));
        s->map_id = map_id;
        s->diff = diff;
        store->List_Stage.push_back(s);
        auto u = engine::MakeRef<UserStage_Info>();
        u->stage_id = s->id;
        u->is_mission_1 = m1;
        u->is_mission_2 = m2;
        u->is_mission_3 = m3;
        store->List_User_Stage.push_back(u);
        ++stageCount;
    }
    // `count` stars on normal difficulty of the map, three a stage.
    void Stars(const char* map_id, int count) {
        for (; count >= 3; count -= 3) Cleared(map_id, "df0001", 1, 1, 1);
        if (count > 0) Cleared(map_id, "df0001", 1, count > 1 ? 1 : 0, 0);
    }
    void NoStars() {
        store->List_User_Stage = engine::List<UserStage_Info>::Empty();
        store->List_Stage = engine::List<Stage_Info>::Empty();
    }
    engine::Ref<UserBuilding_Info> Row(const char* b_id) {
        auto r = engine::MakeRef<UserBuilding_Info>();
        r->b_id = b_id;
        r->create_time = At(-10);
        r->production_time = engine::Str(engine::DateTime::kNone);
        store->List_User_Building.push_back(r);
        return r;
    }
    // Built, commander 4 sent, producing until `productionIn` seconds from now.
    engine::Ref<UserBuilding_Info> Running(const char* b_id, int productionIn) {
        auto row = Row(b_id);
        row->is_build = 1;
        row->cha_seq = 4;
        row->is_start = 1;
        row->production_time = At(productionIn);
        return row;
    }
    void Headquarters(const char* map_id, int level) {
        auto c = engine::MakeRef<UserCountry_Info>();
        c->map_id = map_id;
        c->level = level;
        store->List_User_Country.push_back(c);
    }
    // An owned commander of level 1 (his smt as in the table) with this seq.
    void Commander(int seq, int smt) {
        auto info = engine::MakeRef<Character_Info>();
        info->id = engine::Str("ch" + std::to_string(100 + seq));
        info->smt = smt;
        store->List_CharacterInfo.push_back(info);
        auto owned = engine::MakeRef<UserCharInven_Info>();
        owned->seq = seq;
        owned->cha_id = info->id;
        owned->level = 1;
        store->List_User_Character.push_back(owned);
    }

    engine::testing::Harness h;
    ServerData* store = nullptr;
    engine::RectTransform* root = nullptr;
    int stageCount = 0;
};

}  // namespace sitetest
