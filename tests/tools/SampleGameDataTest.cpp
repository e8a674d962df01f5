// The sample game's recorded answers: every file goes through the record of its route unchanged,
// and every id a row names exists where it points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "net/Routes.h"
#include "tests/data/EnvelopeRecordChecks.h"

namespace {

namespace fs = std::filesystem;
namespace r = net::routes;

// Route names are file paths relative to this folder, so moving it does not change which route a
// file answers.
fs::path Root() { return fs::path(GC_TESTDATA_DIR) / "sample-game"; }

// A file that cannot be opened gives an empty text and no error here, so it is left to the check
// of the content to notice it.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Check = std::function<std::string(const std::string&)>;

// Pairs a route's path with the check for its record type. The compiler takes the type from the
// route, and std::function hides it again, so one map can hold checks for many records. A check
// takes the text of a file and gives back an empty string when the record kept it unchanged.
template <class Rp>
std::pair<std::string, Check> E(const net::Route<Rp>& route) {
    return {std::string(route.path), &envelopetest::ThroughRecord<Rp, envelopetest::Numbers::asFloat>};
}

// The routes that may have an answer file, built at the first call and shared by later ones. A new
// answer file needs its route in this list, or the test below reports that it answers no known
// route. A route that occurs twice in the list takes a single place in the map.
const std::map<std::string, Check>& Checks() {
    static const std::map<std::string, Check> checks = {
        E(r::url_armory_compose_info), E(r::url_armory_growth_info), E(r::url_building_info),
        E(r::url_cha_compose_info), E(r::url_cha_growth_info), E(r::url_country_info), E(r::url_info_achievements),
        E(r::url_info_achievements_type), E(r::url_info_app_version), E(r::url_info_armory),
        E(r::url_info_armory_decompose), E(r::url_info_armory_level), E(r::url_info_armory_reinforce),
        E(r::url_info_armory_reinforce_type), E(r::url_info_armory_special_ability),
        E(r::url_info_armory_special_ability_apply), E(r::url_info_armory_special_ability_open),
        E(r::url_info_armory_type), E(r::url_info_attend_reward_list), E(r::url_info_blueprint),
        E(r::url_info_boss_speech), E(r::url_info_cha_level), E(r::url_info_cha_skill), E(r::url_info_cha_sound),
        E(r::url_info_cha_speech), E(r::url_info_cha_tactical_training), E(r::url_info_cha_tactical_training_ability),
        E(r::url_info_character), E(r::url_info_country_upgrade), E(r::url_info_damage), E(r::url_info_dw_mission),
        E(r::url_info_enemy), E(r::url_info_inven_limit), E(r::url_info_localization), E(r::url_info_material),
        E(r::url_info_material_mix), E(r::url_info_medal), E(r::url_info_medal_effect), E(r::url_info_pvp),
        E(r::url_info_rating), E(r::url_info_stage), E(r::url_info_stage_map), E(r::url_info_stage_mission),
        E(r::url_info_stage_mission_reward), E(r::url_info_stage_turn_enemy), E(r::url_info_terrain),
        E(r::url_info_terrain_effect), E(r::url_info_user_level), E(r::url_info_version), E(r::url_info_weapon),
        E(r::url_info_weapon_type), E(r::url_info_weather), E(r::url_notice_list), E(r::url_os_asset_download),
        E(r::url_shop_info), E(r::url_special_shop_info), E(r::url_stage_start), E(r::url_server_now_time), E(r::url_free_gacha_state),
        E(r::url_login), E(r::url_nick_change), E(r::url_sign_up), E(r::url_user_achiev), E(r::url_user_armory_inven_info),
        E(r::url_user_attendance), E(r::url_user_blueprint_inven_info), E(r::url_user_book),
        E(r::url_user_bp_puzzle_inven_info), E(r::url_user_building_info), E(r::url_user_cha_inven_info), E(r::url_cha_growth), E(r::url_user_cha_lock_set),
        E(r::url_user_show_cha_set), E(r::url_user_team_change), E(r::url_user_team_unequip), E(r::url_user_cha_armory_unequip),
        E(r::url_user_pvp_defence_team_change), E(r::url_user_armory_lock_set), E(r::url_user_cha_armory_equip), E(r::url_user_cha_armory_equip_change), E(r::url_armory_growth), E(r::url_armory_compose), E(r::url_armory_decompose),
        E(r::url_armory_reinforce), E(r::url_armory_special_ability_open), E(r::url_armory_making), E(r::url_blueprint_gacha),
        E(r::url_user_country_info), E(r::url_user_dw_mission), E(r::url_user_friend_list),
        E(r::url_user_friend_req_list), E(r::url_user_fuel_info), E(r::url_user_mail_list),
        E(r::url_user_material_inven_info), E(r::url_user_package_buy_state), E(r::url_user_pvp_info),
        E(r::url_user_ss_open), E(r::url_user_stage_info), E(r::url_user_team_info), E(r::url_user_union_info),
        E(r::url_users_inven_limit), E(r::url_users_medal_inven_info), E(r::url_users_stage_mission_reward),
        E(r::url_stage_start), E(r::url_cha_compose), E(r::url_cha_tta_open), E(r::url_user_medal_equip_state),
        E(r::url_stage_clear), E(r::url_pvp_end), E(r::url_ss_open), E(r::url_user_stage_mission_reward_get),
        E(r::url_users_e_ticket_charge), E(r::url_user_building_create), E(r::url_user_building_create_cancel),
        E(r::url_user_building_create_complete), E(r::url_user_building_cha_dispatch),
        E(r::url_user_building_cha_return), E(r::url_user_building_production),
        E(r::url_user_building_production_cancel), E(r::url_user_building_production_complete),
        E(r::url_user_country_upgrade), E(r::url_user_country_upgrade_cancel), E(r::url_user_country_upgrade_complete),
        E(r::url_item_sell), E(r::url_material_mix),
    };
    return checks;
}

// "user/login@user_id=u20002.json" answers the route "user/login".
std::string RouteOf(const fs::path& file) {
    // generic_string writes "/" on every platform, as the route paths do.
    std::string route = fs::relative(file, Root()).generic_string();
    // Drops the 5 characters of ".json"; the next step drops the variant from "@" on. Without an
    // "@", as in "common/info_version.json", find gives npos and the whole rest is kept. The file
    // must have that extension, which AnswerFiles sees to.
    route.resize(route.size() - 5);
    return route.substr(0, route.find('@'));
}

std::vector<fs::path> AnswerFiles() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        if (!entry.is_regular_file()) continue;
        const auto rel = fs::relative(entry.path(), Root()).generic_string();
        // What lies under files/ is not taken as an answer, even when it is JSON.
        if (rel.starts_with("files/") || entry.path().extension() != ".json") continue;
        out.push_back(entry.path());
    }
    return out;
}

TEST(SampleGameDataTest, EveryAnswerFileGoesThroughTheRecordOfItsRouteUnchanged) {
    const auto files = AnswerFiles();
    // An empty folder would let the loop pass without a single check.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const auto route = RouteOf(file);
        const auto check = Checks().find(route);
        // Fatal, because the end iterator has no check to call. An unknown route therefore hides
        // the files after it until it is added.
        ASSERT_NE(check, Checks().end()) << file << " answers no known route";
        // The check returns a text about what went wrong, so comparing it with "" both decides the
        // result and prints the reason.
        EXPECT_EQ(check->second(Read(file)), "") << file;
    }
}

// Decodes one answer file of the sample game.
template <class Rp>
Rp Load(const net::Route<Rp>& route, const std::string& variant = "") {
    Rp record;
    // `variant` is the part of the file name between route and extension, such as
    // "@user_id=u20002"; left empty, it picks the plain answer. A failed decode is reported but
    // does not stop the test.
    const auto file = Root() / (std::string(route.path) + variant + ".json");
    const auto status = engine::json::Decode(Read(file), record);
    EXPECT_TRUE(status.ok()) << file;
    return record;
}

// Collects ids per table and reports each reference that points nowhere.
class Refs {
public:
    // insert tells whether the id is new, so a row listed twice lands in the same list as a
    // reference to nowhere. Adding the same rows to one Refs a second time is reported for the
    // same reason.
    void Add(const std::string& table, const std::string& id) {
        if (!ids_[table].insert(id).second) dangling_.push_back(table + " lists " + id + " twice");
    }
    // find keeps this const and creates no empty table. A table name that was never filled holds
    // nothing, so a misspelt name in a test shows up as dangling ids and does not pass unseen.
    bool Has(const std::string& table, const std::string& id) const {
        const auto found = ids_.find(table);
        return found != ids_.end() && found->second.count(id);
    }
    // `id` must be in one of `tables`; "0" stands for none where `noneOk`.
    void Expect(const std::string& where, const std::string& id, std::initializer_list<const char*> tables,
                bool noneOk = false) {
        // Only the exact text "0" stands for none. An empty id goes on to the lookup and, when not
        // found, is reported as naming "nothing", even where none is allowed.
        if (noneOk && id == "0") return;
        // A hit in one of the tables is enough; which one it was is not recorded.
        for (const char* t : tables) {
            if (Has(t, id)) return;
        }
        dangling_.push_back(where + " names " + (id.empty() ? "nothing" : id));
    }
    const std::vector<std::string>& dangling() const { return dangling_; }
    size_t Count(const std::string& table) const {
        const auto found = ids_.find(table);
        return found == ids_.end() ? 0 : found->second.size();
    }

private:
    // The keys are the table names used in this file, which are not routes. Tests may add tables
    // of their own, as ExpectCoherent does with a player's rows.
    std::map<std::string, std::set<std::string>> ids_;
    // One text per duplicate or failed lookup, in the order found. Nothing is printed until
    // Dangling joins them.
    std::vector<std::string> dangling_;
};

// Id("st", 12) gives "st0012": zeros are put in front until `width` digits are reached. A number
// with more digits is kept whole, and Id("sk", 1000) needs no zeros.
std::string Id(const char* prefix, int n, int width = 4) {
    std::string digits = std::to_string(n);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return prefix + digits;
}

// The static tables with the ids they name.
struct Tables {
    // The tables are members with initialisers, so they are loaded before this body runs, and
    // their ids can be added here. Each Tables object reads the files again and starts with a
    // fresh set of ids.
    Tables() {
        // These five sets are written by hand and not read from an answer: ab0000 to ab0003,
        // st0001 to st0012, wt0005 to wt0017, mi0001 to mi0007 and the two difficulties. A new id
        // of these kinds must be added here before a row may name it.
        for (int i = 0; i <= 3; ++i) refs.Add("property", Id("ab", i));
        for (int i = 1; i <= 12; ++i) refs.Add("stat", Id("st", i));
        // Weather effects share the prefix "wt" with the weapon types, and wt0001 to wt0004 are
        // required there. Two table names keep a weather row from passing with a weapon type's id.
        for (int i = 5; i <= 17; ++i) refs.Add("weather effect", Id("wt", i));
        for (int i = 1; i <= 7; ++i) refs.Add("mission kind", Id("mi", i));
        refs.Add("diff", "df0001");
        refs.Add("diff", "df0002");

        // The ids of the loaded tables go in before any reference is looked up, because rows may
        // name ids of a table that is handled later.
        for (const auto& x : rating.data) refs.Add("rating", x->id);
        for (const auto& x : skill.data) refs.Add("skill", x->id);
        for (const auto& x : ability.data) refs.Add("ability", x->id);
        for (const auto& x : board.data) refs.Add("board", x->id);
        for (const auto& x : character.data) refs.Add("commander", x->id);
        for (const auto& x : armoryType.data) refs.Add("armory type", x->id);
        for (const auto& x : weaponType.data) refs.Add("weapon type", x->id);
        for (const auto& x : weapon.data) refs.Add("weapon", x->id);
        for (const auto& x : rfType.data) refs.Add("reinforcement", x->id);
        for (const auto& x : sa.data) refs.Add("special ability", x->id);
        for (const auto& x : armory.data) refs.Add("armory", x->id);
        for (const auto& x : material.data) refs.Add("material", x->id);
        for (const auto& x : country.data) refs.Add("country", x->id);
        for (const auto& x : stage.data) refs.Add("stage", x->id);
        for (const auto& x : terrain.data) refs.Add("terrain", x->id);
        for (const auto& x : terrainEffect.data) refs.Add("terrain effect", x->id);
        for (const auto& x : weather.data) refs.Add("weather", x->id);
        for (const auto& x : enemy.data) refs.Add("enemy", x->id);
        for (const auto& x : medalEffect.data) refs.Add("medal effect", x->id);
        for (const auto& x : medal.data) refs.Add("medal", x->id);
        for (const auto& x : blueprint.data) refs.Add("blueprint", x->id);
        for (const auto& x : building.data) refs.Add("building", x->id);
        for (const auto& x : shop.data) refs.Add("shop", x->id);
        for (const auto& x : specialShop.data) refs.Add("special shop", x->id);
        for (const auto& x : achievement.data) refs.Add("achievement", x->id);
        for (const auto& x : dw.dw_mission_data) refs.Add("mission", x->id);
        for (const auto& x : pvp.data) refs.Add("grade", x->id);
    }

    // Holds the ids and also the complaints, so it carries state from the constructor into the
    // tests and from one check to the next.
    Refs refs;
    RatingInfo_Rp rating = Load(r::url_info_rating);
    SkillInfo_Rp skill = Load(r::url_info_cha_skill);
    CharacterTacticalTrainingAbilityInfo_Rp ability = Load(r::url_info_cha_tactical_training_ability);
    CharacterTacticalTrainingInfo_Rp board = Load(r::url_info_cha_tactical_training);
    CharacterInfo_Rp character = Load(r::url_info_character);
    ArmoryTypeInfo_Rp armoryType = Load(r::url_info_armory_type);
    WeaponTypeInfo_Rp weaponType = Load(r::url_info_weapon_type);
    WeaponInfo_Rp weapon = Load(r::url_info_weapon);
    ArmoryRFType_Rp rfType = Load(r::url_info_armory_reinforce_type);
    // Rows are tied to `rfType` through rf_id and add no ids to `refs`.
    ArmoryRFInfo_Rp rf = Load(r::url_info_armory_reinforce);
    ArmorySAInfo_Rp sa = Load(r::url_info_armory_special_ability);
    ArmorySAApply_RP saApply = Load(r::url_info_armory_special_ability_apply);
    ArmorySAOpenInfo_Rp saOpen = Load(r::url_info_armory_special_ability_open);
    ArmoryDecomposeInfo_Rp decompose = Load(r::url_info_armory_decompose);
    ArmoryInfo_Rp armory = Load(r::url_info_armory);
    MaterialInfo_Rp material = Load(r::url_info_material);
    MaterialMixInfo_Rp mix = Load(r::url_info_material_mix);
    CountryInfo_Rp country = Load(r::url_country_info);
    CountryUpInfo_Rp countryUp = Load(r::url_info_country_upgrade);
    StageInfo_Rp stage = Load(r::url_info_stage);
    StageMapInfo_Rp stageMap = Load(r::url_info_stage_map);
    TerrainInfo_Rp terrain = Load(r::url_info_terrain);
    TerrainEffectInfo_Rp terrainEffect = Load(r::url_info_terrain_effect);
    WeatherInfo_Rp weather = Load(r::url_info_weather);
    EnemyInfo_Rp enemy = Load(r::url_info_enemy);
    StageEnemyLocationInfo_Rp waves = Load(r::url_info_stage_turn_enemy);
    StageMissionInfo_Rp stageMission = Load(r::url_info_stage_mission);
    StageMissRwd_Rp stageReward = Load(r::url_info_stage_mission_reward);
    BossSpeechInfo_Rp boss = Load(r::url_info_boss_speech);
    CharLevelInfo_Rp charLevel = Load(r::url_info_cha_level);
    ArmoryLevelInfo_Rp armoryLevel = Load(r::url_info_armory_level);
    CharGrowthInfo_Rp charGrowth = Load(r::url_cha_growth_info);
    ArmoryGrowthInfo_Rp armoryGrowth = Load(r::url_armory_growth_info);
    CharComposeInfo_Rp charCompose = Load(r::url_cha_compose_info);
    ArmoryComposeInfo_Rp armoryCompose = Load(r::url_armory_compose_info);
    MedalEffectInfo_Rp medalEffect = Load(r::url_info_medal_effect);
    MedalInfo_Rp medal = Load(r::url_info_medal);
    BlueprintInfo_Rp blueprint = Load(r::url_info_blueprint);
    BuildingInfo_Rp building = Load(r::url_building_info);
    ShopInfo_Rp shop = Load(r::url_shop_info);
    SpecialShopInfo_Rp specialShop = Load(r::url_special_shop_info);
    AchievementsTypeInfo_Rp achievementType = Load(r::url_info_achievements_type);
    AchievementInfo_Rp achievement = Load(r::url_info_achievements);
    DWMissionInfo_Rp dw = Load(r::url_info_dw_mission);
    CharacterVoiceInfo_Rp voice = Load(r::url_info_cha_sound);
    CharacterSpeechInfo_Rp speech = Load(r::url_info_cha_speech);
    PvpInfo_Rp pvp = Load(r::url_info_pvp);
    AttendRewardInfo_Rp attend = Load(r::url_info_attend_reward_list);
    LocalizeInfo_Rp localization = Load(r::url_info_localization);
};

// Puts each complaint on a line of its own. The result is empty when nothing dangles, so a
// comparison with "" prints the whole list on failure.
std::string Dangling(const Refs& refs) {
    std::string out;
    for (const auto& d : refs.dangling()) out += "\n  " + d;
    return out;
}

// Goes through the static tables and looks up the ids that their rows name. The lookups do not
// stop the test; the complaints pile up and are judged once near the end, so one run shows them
// all.
TEST(SampleGameDataTest, EveryIdAStaticTableNamesExists) {
    Tables t;
    // A reference, because the complaints that the constructor's Add calls left must stay visible:
    // a duplicate row in a table fails this test too.
    Refs& x = t.refs;
    // Where a cost or reward may be a material or a commander, both tables are searched.
    const auto item = {"material", "commander"};
    for (const auto& c : t.character.data) {
        const std::string w = "commander " + c->id;
        x.Expect(w, c->property_id, {"property"});
        x.Expect(w, c->rating_id, {"rating"});
        x.Expect(w, c->skill_id, {"skill"});
        x.Expect(w, c->tt_id, {"board"});
    }
    for (const auto& b : t.board.data) {
        // cells() gives the ids of the board's grid one after another. "0" is not allowed here, so
        // each cell must name an ability.
        for (const auto& cell : b->tta_id.cells()) x.Expect("board " + b->id, cell, {"ability"});
        x.Expect("board " + b->id, b->rating_id, {"rating"});
    }
    for (const auto& a : t.ability.data) {
        const std::string w = "ability " + a->id;
        // An ability may do without a skill or an armory type and then holds "0", but it must name
        // a weapon type and a stat.
        x.Expect(w, a->skill_id, {"skill"}, true);
        x.Expect(w, a->at_id, {"armory type"}, true);
        x.Expect(w, a->wt_id, {"weapon type"});
        x.Expect(w, a->st_id, {"stat"});
        x.Expect(w, a->m_id_1, item, true);
        x.Expect(w, a->m_id_2, item, true);
    }
    for (const auto& a : t.armory.data) {
        const std::string w = "armory " + a->id;
        x.Expect(w, a->property_id, {"property"});
        x.Expect(w, a->rating_id, {"rating"});
        x.Expect(w, a->at_id, {"armory type"});
        // No "0" is accepted in these slots: each armory row must fill its three weapons, three
        // reinforcements and five special abilities.
        for (const auto* wp : {&a->wp_id_1, &a->wp_id_2, &a->wp_id_3}) x.Expect(w, *wp, {"weapon"});
        for (const auto* rf : {&a->rf_id_1, &a->rf_id_2, &a->rf_id_3}) x.Expect(w, *rf, {"reinforcement"});
        for (const auto* s : {&a->sa_id_1, &a->sa_id_2, &a->sa_id_3, &a->sa_id_4, &a->sa_id_5})
            x.Expect(w, *s, {"special ability"});
    }
    for (const auto& a : t.armoryType.data) x.Expect("armory type " + a->id, a->property_id, {"property"});
    for (const auto& wp : t.weapon.data) x.Expect("weapon " + wp->id, wp->wp_type_id, {"weapon type"});
    for (const auto& rf : t.rfType.data) {
        x.Expect("reinforcement " + rf->id, rf->st_id_1, {"stat"});
        x.Expect("reinforcement " + rf->id, rf->st_id_2, {"stat"});
    }
    for (const auto& rf : t.rf.data) {
        const std::string w = "reinforcement level of " + rf->rf_id;
        x.Expect(w, rf->rf_id, {"reinforcement"});
        // The row has four material slots, and the unused ones hold "0".
        for (const auto* m : {&rf->m_id_1, &rf->m_id_2, &rf->m_id_3, &rf->m_id_4}) x.Expect(w, *m, item, true);
    }
    for (const auto& s : t.saApply.data) x.Expect("special ability row", s->id, {"special ability"});
    for (const auto& s : t.saOpen.data) {
        x.Expect("special ability slot " + s->id, s->rating_id, {"rating"});
        for (const auto* m : {&s->m_id_1, &s->m_id_2, &s->m_id_3, &s->m_id_4}) x.Expect(s->id, *m, item, true);
    }
    for (const auto& d : t.decompose.data) {
        x.Expect("decompose", d->rating_id, {"rating"});
        for (const auto* m : {&d->m_id_1, &d->m_id_2, &d->m_id_3, &d->m_id_4}) x.Expect("decompose", *m, item, true);
    }
    for (const auto& m : t.mix.data) {
        x.Expect("mix", m->mix_m_id, {"material"});
        for (const auto* i : {&m->m_id_1, &m->m_id_2, &m->m_id_3, &m->m_id_4}) x.Expect("mix", *i, item, true);
    }

    // Counts the rows per stage. operator[] starts a new key at 0, so a stage that no row mentions
    // reads as 0 in the loop below and fails there.
    std::map<std::string, int> mapsOf, wavesOf;
    for (const auto& s : t.stage.data) {
        const std::string w = "stage " + s->id;
        x.Expect(w, s->map_id, {"country"});
        x.Expect(w, s->diff, {"diff"});
        // Event stages also drop medals.
        for (const auto* m : {&s->m_id_1, &s->m_id_2, &s->m_id_3, &s->m_id_4, &s->m_id_5, &s->m_id_6, &s->m_id_7,
                              &s->m_id_8})
            x.Expect(w, *m, {"material", "commander", "medal"}, true);
    }
    for (const auto& m : t.stageMap.data) {
        const std::string w = "map of " + m->stage_id;
        x.Expect(w, m->stage_id, {"stage"});
        x.Expect(w, m->wtt_id, {"weather"});
        for (const auto& fd : m->fd_id_data) x.Expect(w, fd, {"terrain"});
        // Each terrain entry has its tile type at the same position of the other list, so the two
        // must be equally long.
        EXPECT_EQ(m->fd_id_data.size(), m->tile_type_data.size()) << w;
        ++mapsOf[m->stage_id];
    }
    for (const auto& tr : t.terrain.data) x.Expect("terrain " + tr->id, tr->fde_id, {"terrain effect"});
    for (const auto& e : t.terrainEffect.data) x.Expect("terrain effect " + e->id, e->st_id, {"stat"});
    for (const auto& wt : t.weather.data) {
        for (const auto* id : {&wt->wt_id_1, &wt->wt_id_2, &wt->wt_id_3}) x.Expect("weather " + wt->id, *id, {"weather effect"});
    }
    for (const auto& wave : t.waves.data) {
        x.Expect("wave", wave->stage_id, {"stage"});
        // "0" marks a place of the wave that stays empty.
        for (const auto& en : wave->en_id_data) x.Expect("wave of " + wave->stage_id, en, {"enemy"}, true);
        ++wavesOf[wave->stage_id];
    }
    // A second pass over the stages, since the counts are complete only after the map and wave
    // tables have been read. A stage needs exactly one map but may have more than one wave.
    for (const auto& s : t.stage.data) {
        EXPECT_EQ(mapsOf[s->id], 1) << s->id << " has one map";
        EXPECT_GE(wavesOf[s->id], 1) << s->id << " has enemies";
    }
    for (const auto& e : t.enemy.data) {
        x.Expect("enemy " + e->id, e->cha_id, {"commander"});
        x.Expect("enemy " + e->id, e->armory_id, {"armory"});
    }
    for (const auto& m : t.stageMission.data) {
        x.Expect("stage mission", m->stage_id, {"stage"});
        x.Expect("stage mission of " + m->stage_id, m->mission_id, {"mission kind"});
    }
    for (const auto& m : t.stageReward.data) {
        x.Expect("star reward", m->map_id, {"country"});
        x.Expect("star reward", m->diff, {"diff"});
        for (const auto* i : {&m->m_id_1, &m->m_id_2, &m->m_id_3}) x.Expect("star reward", *i, item, true);
    }
    for (const auto& b : t.boss.data) {
        x.Expect("boss line", b->map_id, {"country"});
        x.Expect("boss line", b->stage_id, {"stage"});
        x.Expect("boss line", b->cha_id, {"commander"});
    }
    for (const auto& l : t.charLevel.data) x.Expect("commander level", l->rating_id, {"rating"});
    for (const auto& l : t.armoryLevel.data) x.Expect("armory level", l->rating_id, {"rating"});
    for (const auto& g : t.charGrowth.data) x.Expect("commander growth", g->rating_id, {"rating"});
    for (const auto& g : t.armoryGrowth.data) x.Expect("armory growth", g->rating_id, {"rating"});
    // Compose rows name ratings by the `rating` text and not by id, so they are compared with a
    // set of those texts instead of going through `refs`.
    std::set<std::string> letters;
    for (const auto& rt : t.rating.data) letters.insert(rt->rating);
    for (const auto& c : t.charCompose.data) {
        EXPECT_TRUE(letters.count(c->rating1) && letters.count(c->rating2)) << "compose row " << c->id;
    }
    for (const auto& b : t.building.data) {
        x.Expect("building " + b->id, b->map_id, {"country"});
        x.Expect("building " + b->id, b->m_id, {"material"});
    }
    for (const auto& c : t.countryUp.data) x.Expect("country upgrade " + c->id, c->map_id, {"country"});
    for (const auto& m : t.medal.data) {
        // The first effect is required, while the second may be "0".
        x.Expect("medal " + m->id, m->me_id_1, {"medal effect"});
        x.Expect("medal " + m->id, m->me_id_2, {"medal effect"}, true);
    }
    for (const auto& e : t.medalEffect.data) {
        x.Expect("medal effect " + e->id, e->property_id, {"property"});
        x.Expect("medal effect " + e->id, e->st_id, {"stat"});
    }
    for (const auto& b : t.blueprint.data) {
        x.Expect("blueprint " + b->id, b->armory_id, {"armory"});
        for (const auto* m : {&b->m_id_1, &b->m_id_2, &b->m_id_3, &b->m_id_4}) x.Expect(b->id, *m, item, true);
    }
    // The item is required here, as in the achievement, mission, grade and attendance rows below:
    // "0" counts as dangling, because a row that gives nothing would be of no use.
    for (const auto& s : t.specialShop.data) x.Expect("special shop " + s->id, s->m_id, item);
    for (const auto& a : t.achievement.data) {
        x.Expect("achievement " + a->id, a->m_id, item);
        // `type` is a position counted from 1. With three achievement types, 1 to 3 pass while 0
        // and 4 fail.
        EXPECT_TRUE(a->type >= 1 && a->type <= static_cast<int>(t.achievementType.data.size())) << a->id;
    }
    for (const auto& m : t.dw.dw_mission_data) x.Expect("mission " + m->id, m->m_id, item);
    for (const auto& v : t.voice.data) x.Expect("voice", v->cha_id, {"commander"});
    for (const auto& s : t.speech.data) {
        // "en0000" is the one speaker allowed without a row in the commander table.
        if (s->cha_id != "en0000") x.Expect("speech", s->cha_id, {"commander"});
    }
    for (const auto& p : t.pvp.data) x.Expect("grade " + p->id, p->m_id, item);
    for (const auto& a : t.attend.data) x.Expect("attendance day", a->reward_id, item);
    EXPECT_EQ(Dangling(x), "");

    // Each commander's board is of its own branch and rating.
    std::map<std::string, const CharacterTacticalTraining_Info*> boards;
    // The pointers are borrowed from `t`, which lives to the end of the test.
    for (const auto& b : t.board.data) boards[b->id] = b.get();
    for (const auto& c : t.character.data) {
        // operator[] gives a null pointer for an unknown board id, so the assertion has to come
        // before the fields are read. Existence alone was checked above; here the board must also
        // suit its commander.
        const auto* b = boards[c->tt_id];
        ASSERT_NE(b, nullptr) << c->id;
        EXPECT_EQ(b->property_id, c->property_id) << c->id;
        EXPECT_EQ(b->rating_id, c->rating_id) << c->id;
    }
}

// Works the other way round from the test above: the ids are written here, and the tables must
// hold them. The later parts count rows, so that each choice a player makes has something to
// offer.
TEST(SampleGameDataTest, TheTablesHoldEveryIdTheClientNamesAndSeveralOfEachKind) {
    Tables t;
    const Refs& x = t.refs;
    // The skills come in two runs, sk0001 to sk0029 and sk1000 to sk1013, which makes 29 + 14 = 43
    // required ids.
    for (int i = 1; i <= 29; ++i) EXPECT_TRUE(x.Has("skill", Id("sk", i))) << Id("sk", i);
    for (int i = 1000; i <= 1013; ++i) EXPECT_TRUE(x.Has("skill", Id("sk", i))) << Id("sk", i);
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(x.Has("grade", Id("rk", i))) << Id("rk", i);
    for (int i = 1; i <= 15; ++i) EXPECT_TRUE(x.Has("mission", Id("dw", i))) << Id("dw", i);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(x.Has("weapon type", Id("wt", i))) << Id("wt", i);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(x.Has("country", Id("mp", i))) << Id("mp", i);
    // Ratings have two families: rt0001 to rt0004, counted for commanders below, and rt1001 to
    // rt1004, counted for armory.
    for (int i : {1, 2, 3, 4, 1001, 1002, 1003, 1004}) EXPECT_TRUE(x.Has("rating", Id("rt", i))) << i;
    for (int i : {5001, 5002, 5003, 5004, 5005}) EXPECT_TRUE(x.Has("material", Id("sc", i))) << i;
    for (const char* s : {"st0015", "st0020", "st0025", "st0030"}) EXPECT_TRUE(x.Has("stage", s)) << s;
    for (const char* s : {"bm0012", "bm0015", "bm0024", "bm0025", "bm1000", "bm1001"}) EXPECT_TRUE(x.Has("shop", s)) << s;
    for (const char* at : {"at1001", "at1010", "at2001", "at2006", "at3001", "at3005"})
        EXPECT_TRUE(x.Has("armory type", at)) << at;
    EXPECT_TRUE(x.Has("achievement", "av1003"));

    // Several commanders and armory units of every branch and rating; armory with weapons.
    std::map<std::pair<std::string, std::string>, int> commanders, units;
    for (const auto& c : t.character.data) ++commanders[{c->property_id, c->rating_id}];
    for (const auto& a : t.armory.data) ++units[{a->property_id, a->rating_id}];
    for (const char* p : {"ab0001", "ab0002", "ab0003"}) {
        for (int rt = 1; rt <= 4; ++rt) {
            // The inner parentheses are needed: without them the macro would take the comma inside
            // the braces as the end of its first argument.
            EXPECT_GE((commanders[{p, Id("rt", rt)}]), 2) << p << " " << rt;
            // Armory ratings are numbered 1000 higher, so for `rt` = 3 the commander key ends in
            // rt0003 and this one in rt1003. Three branches times four ratings times two rows make
            // at least 24 commanders and 24 armory units.
            EXPECT_GE((units[{p, Id("rt", 1000 + rt)}]), 2) << p << " " << rt;
        }
    }
    // Each country has stages of both difficulties.
    std::map<std::pair<std::string, std::string>, int> stages;
    for (const auto& s : t.stage.data) ++stages[{s->map_id, s->diff}];
    for (int c = 1; c <= 3; ++c) {
        // A country without stages of a difficulty reads as 0 and fails. The minimum is five
        // stages for df0001 and one for df0002.
        EXPECT_GE((stages[{Id("mp", c), "df0001"}]), 5) << c;
        EXPECT_GE((stages[{Id("mp", c), "df0002"}]), 1) << c;
    }
    // Ids keep their families.
    const std::regex family("(ch|ar|sk|st|mp|sc|wp|at|bm|bd|md|me|bp|av|dw|rk|en|fd|fde|wtt|tt|tta|sa|sao|ss|cu|rf)[0-9]{4,5}");
    // An empty table would pass each loop over its rows, so the sizes are checked on their own.
    for (const char* table : {"commander", "armory", "skill", "stage", "country", "material", "weapon", "shop",
                              "building", "medal", "blueprint", "achievement", "mission", "grade", "enemy", "terrain"}) {
        EXPECT_GE(x.Count(table), 1u) << table;
    }
    // regex_match must cover the whole id, so "ch0001" passes while five digits or a trailing
    // letter fail.
    for (const auto& c : t.character.data) EXPECT_TRUE(std::regex_match(c->id.str(), std::regex("ch[0-9]{4}"))) << c->id;
    for (const auto& a : t.armory.data) EXPECT_TRUE(std::regex_match(a->id.str(), std::regex("ar[0-9]{4}"))) << a->id;
    for (const auto& s : t.stage.data) EXPECT_TRUE(std::regex_match(s->id.str(), std::regex("st[0-9]{4}"))) << s->id;
    // Enemy ids are held to the looser pattern: one of the listed prefixes followed by four or
    // five digits.
    for (const auto& e : t.enemy.data) EXPECT_TRUE(std::regex_match(e->id.str(), family)) << e->id;
}

TEST(SampleGameDataTest, TheLocalizationNamesEveryShownIdInKoreanAndJapanese) {
    Tables t;
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& row : t.localization.data) {
        // A row needs name and info in both languages; one empty column is enough to fail it.
        EXPECT_FALSE(row->kr_name.empty() || row->kr_info.empty() || row->jp_name.empty() || row->jp_info.empty())
            << row->type << " " << row->key;
        // insert stores the key for the checks below and at the same time reports one already
        // present. The same key under another type is a different text and is allowed.
        EXPECT_TRUE(keys[row->type].insert(row->key).second) << row->type << " " << row->key << " twice";
    }
    std::vector<std::string> missing;
    // An unknown kind gets an empty set from operator[], so its keys are listed as missing. `kind`
    // must match the type column of the localization rows exactly.
    const auto want = [&](const char* kind, const std::string& key) {
        if (!keys[kind].count(key)) missing.push_back(std::string(kind) + " " + key);
    };
    for (const auto& x : t.character.data) want("CHA", x->id);
    for (const auto& x : t.skill.data) want("CHA_SKILL", x->id);
    for (const auto& x : t.ability.data) want("CHA_TTA", x->id);
    for (const auto& x : t.armory.data) want("AR", x->id);
    for (const auto& x : t.armoryType.data) want("AR_TYPE", x->id);
    for (const auto& x : t.rfType.data) want("AR_RF_TYPE", x->id);
    for (const auto& x : t.sa.data) want("AR_SA", x->id);
    for (const auto& x : t.weapon.data) want("WP", x->id);
    // The text belongs to the mission kind and not to the row, so several rows can ask for the
    // same key. That is harmless, as `want` only looks it up; a missing one is then counted once
    // per row.
    for (const auto& x : t.stageMission.data) want("MISSION", x->mission_id);
    for (const auto& x : t.country.data) want("MAP", x->id);
    // Shop texts are keyed by the row's title, not by its id.
    for (const auto& x : t.shop.data) want("SHOP", x->title);
    for (const auto& x : t.material.data) want("MATERIAL", x->id);
    for (const auto& x : t.medal.data) want("MEDAL", x->id);
    // The stats have no table to walk, so the range st0001 to st0012 is repeated from Tables. Both
    // places must change together.
    for (int i = 1; i <= 12; ++i) want("STATS", Id("st", i));
    for (const auto& x : t.terrain.data) want("TERRAIN_NAME", x->id);
    for (const auto& x : t.achievement.data) want("AV", x->id);
    for (const auto& x : t.dw.dw_mission_data) want("DW", x->id);
    for (const auto& x : t.stage.data) want("MST", x->id);
    for (const auto& x : t.pvp.data) want("RANK", x->id);
    for (const auto& x : t.weather.data) {
        // The three weather effects of a row are asked for one by one, and an effect used by
        // several weathers is asked for again each time.
        for (const auto* id : {&x->wt_id_1, &x->wt_id_2, &x->wt_id_3}) want("WEATHER_EFF", *id);
    }
    // The pt ids come from no table read here either; pt0001 to pt0016 must have a text.
    for (int i = 1; i <= 16; ++i) want("PTUTO", Id("pt", i));
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing, first " << missing.front();
    // No table refers to the tips, so just their number is checked.
    EXPECT_GE(keys["TIP"].size(), 3u) << "the loading screen picks from several tips";
}

// The answers of one player, chosen by its user id.
struct Player {
    // Loads a player's answers from the files that end in its variant: for "u20001" the login
    // comes from the login route's path plus "@user_id=u20001.json". A file that fails to decode
    // is reported by Load, and the player is built all the same, so the pointers inside still need
    // a check.
    explicit Player(const std::string& id)
        : variant("@user_id=" + id),
          login(Load(r::url_login, variant)),
          chars(Load(r::url_user_cha_inven_info, variant)),
          armory(Load(r::url_user_armory_inven_info, variant)),
          materials(Load(r::url_user_material_inven_info, variant)),
          blueprints(Load(r::url_user_blueprint_inven_info, variant)),
          teams(Load(r::url_user_team_info, variant)),
          stages(Load(r::url_user_stage_info, variant)),
          stars(Load(r::url_users_stage_mission_reward, variant)),
          buildings(Load(r::url_user_building_info, variant)),
          countries(Load(r::url_user_country_info, variant)),
          book(Load(r::url_user_book, variant)),
          medals(Load(r::url_users_medal_inven_info, variant)),
          packages(Load(r::url_user_package_buy_state, variant)),
          specialShop(Load(r::url_user_ss_open, variant)),
          pvp(Load(r::url_user_pvp_info, variant)),
          mail(Load(r::url_user_mail_list, variant)),
          dw(Load(r::url_user_dw_mission, variant)),
          achiev(Load(r::url_user_achiev, variant)),
          friends(Load(r::url_user_friend_list, variant)),
          requests(Load(r::url_user_friend_req_list, variant)),
          fuel(Load(r::url_user_fuel_info, variant)) {}

    // Must stay the first member. Members are initialised in the order declared here, whatever the
    // constructor's list says, and the loads of the others read it.
    std::string variant;
    Login_Rp login;
    UserCharInvenInfo_Rp chars;
    UserArmoryInvenInfo_Rp armory;
    UserMaterialInvenInfo_Rp materials;
    UserBlueprintInvenInfo_Rp blueprints;
    UserTeamInfo_Rp teams;
    UserStageInfo_Rp stages;
    UserMissRwdInfo_Rp stars;
    UserBuildingInfo_Rp buildings;
    UserCountryInfo_Rp countries;
    UserBookInfo_Rp book;
    UserMedalInven_Rp medals;
    UserPackageBuyState_Rp packages;
    UserSpecialShopOpen_Rp specialShop;
    UserPvpInfo_Rp pvp;
    UserMailList_Rp mail;
    UserDWMission_Rp dw;
    UserAchievementInfo_Rp achiev;
    FriendList_Rp friends;
    FriendReqList_Rp requests;
    UserFuelInfo_Rp fuel;
};

// Checks one player's answers against the static tables and against each other. The player's own
// armory, medals and commanders are added to `t.refs` as further tables, so a row number in a team
// or building can be looked up like an id. This changes `t`, and so each player needs a Tables of
// its own.
void ExpectCoherent(const std::string& id, Tables& t) {
    // Adds the user id to the failure messages of this call, since both players run through the
    // same lines.
    SCOPED_TRACE(id);
    const Player p(id);
    // A fatal check leaves only this function; the calling test goes on with the next player.
    ASSERT_NE(p.login.data, nullptr);
    EXPECT_EQ(p.login.data->user_id, id);
    Refs& x = t.refs;
    // The login's row number, which the player's armory and commander rows must repeat in
    // user_seq.
    const int owner = p.login.data->seq;
    // Two steps lead from an owned commander to its board: the commander id gives the board id,
    // and `boards` turns that into the board.
    std::map<std::string, std::string> boardOf;
    for (const auto& c : t.character.data) boardOf[c->id] = c->tt_id;
    std::map<std::string, const CharacterTacticalTraining_Info*> boards;
    for (const auto& b : t.board.data) boards[b->id] = b.get();

    // Armory and medals come before the commanders that carry them, and the commanders before the
    // teams and buildings that name them. Expect knows only what has been added so far, so a
    // changed order would report good rows as dangling.
    for (const auto& a : p.armory.data) {
        x.Add("own armory", std::to_string(a->seq));
        x.Expect("owned armory", a->armory_id, {"armory"});
        // Slots 6 to 10 belong to the owned unit, while the static armory row has slots 1 to 5.
        // "0" is not accepted, so each must name a special ability.
        for (const auto* s : {&a->sa_id_6, &a->sa_id_7, &a->sa_id_8, &a->sa_id_9, &a->sa_id_10})
            x.Expect("owned armory " + std::to_string(a->seq), *s, {"special ability"});
        EXPECT_EQ(a->user_seq, owner);
    }
    for (const auto& m : p.medals.data) {
        x.Add("own medal", std::to_string(m->seq));
        x.Expect("owned medal", m->medal_id, {"medal"});
    }
    // Counts how many commanders carry each owned armory, by the armory's row number.
    std::map<int, int> holders;
    for (const auto& c : p.chars.data) {
        const std::string w = "owned commander " + std::to_string(c->seq);
        x.Add("own commander", std::to_string(c->seq));
        x.Expect(w, c->cha_id, {"commander"});
        // Row number 0 means that the commander carries none, so it is neither looked up nor
        // counted.
        if (c->armory_seq != 0) {
            x.Expect(w, std::to_string(c->armory_seq), {"own armory"});
            ++holders[c->armory_seq];
        }
        // The two medal places follow the same rule, with 0 for an empty one.
        for (int md : {c->md_seq_1, c->md_seq_2}) {
            if (md != 0) x.Expect(w, std::to_string(md), {"own medal"});
        }
        // An unknown commander gives an empty board id and that in turn a null pointer, which the
        // assertion stops before the grid is read.
        const auto* board = boards[boardOf[c->cha_id]];
        ASSERT_NE(board, nullptr) << w;
        // The player's grid lies over the board's, so rows and columns are compared one by one. A
        // grid of 2 by 6 has as many cells as one of 3 by 4 and still does not fit.
        EXPECT_EQ(c->is_tta.rows(), board->tta_id.rows()) << w;
        EXPECT_EQ(c->is_tta.cols(), board->tta_id.cols()) << w;
        EXPECT_EQ(c->user_seq, owner);
    }
    for (const auto& a : p.armory.data) {
        // The same fact is stored twice, in the armory row and in the commander that carries it.
        // State 1 without a holder fails, and so does another state with one holder. The loop
        // stands apart from the first one over the armory, because `holders` is complete only now.
        EXPECT_EQ(a->equip_state == 1, holders[a->seq] == 1) << "armory " << a->seq << " equipped once or not at all";
    }
    // 0 is not excused here: the player must show a commander that it owns.
    x.Expect("show commander", std::to_string(p.login.data->show_cha_seq), {"own commander"});
    for (const auto& m : p.materials.data) x.Expect("owned material", m->material_id, {"material"});
    for (const auto& b : p.blueprints.data) x.Expect("owned blueprint", b->bp_id, {"blueprint"});
    // Fatal, so the slots are read only when the player has exactly four teams.
    ASSERT_EQ(p.teams.data.size(), 4u);
    for (const auto& team : p.teams.data) {
        // A team may have gaps: a slot with 0 is empty and is passed over. The others hold row
        // numbers of owned commanders, not commander ids.
        for (int slot : {team->slot_1, team->slot_2, team->slot_3, team->slot_4, team->slot_5, team->slot_6}) {
            if (slot != 0) x.Expect("team " + std::to_string(team->team_num), std::to_string(slot), {"own commander"});
        }
    }
    ASSERT_NE(p.pvp.data, nullptr);
    // The defence team is kept in the arena answer, apart from the four teams, and its slots
    // follow the same rule.
    for (int slot : {p.pvp.data->slot_1, p.pvp.data->slot_2, p.pvp.data->slot_3, p.pvp.data->slot_4,
                     p.pvp.data->slot_5, p.pvp.data->slot_6}) {
        if (slot != 0) x.Expect("defence team", std::to_string(slot), {"own commander"});
    }
    for (const auto& s : p.stages.data) x.Expect("cleared stage", s->stage_id, {"stage"});
    for (const auto& s : p.stars.data) x.Expect("stars", s->map_id, {"country"});
    for (const auto& b : p.buildings.data) {
        x.Expect("owned building", b->b_id, {"building"});
        // A building with nobody dispatched to it holds 0.
        if (b->cha_seq != 0) x.Expect("dispatched", std::to_string(b->cha_seq), {"own commander"});
    }
    for (const auto& c : p.countries.data) x.Expect("owned country", c->map_id, {"country"});
    // The type of the entry decides where its id is looked up: 1 means the commanders, any other
    // value the armory.
    for (const auto& b : p.book.data) x.Expect("book", b->book_id, {b->book_type == 1 ? "commander" : "armory"});
    for (const auto& s : p.packages.data) x.Expect("package", s->shop_id, {"shop"});
    ASSERT_NE(p.specialShop.data, nullptr);
    // Eight slots, and each must name a special shop row; "0" is not accepted.
    for (const auto* s : {&p.specialShop.data->ss_id_1, &p.specialShop.data->ss_id_2, &p.specialShop.data->ss_id_3,
                          &p.specialShop.data->ss_id_4, &p.specialShop.data->ss_id_5, &p.specialShop.data->ss_id_6,
                          &p.specialShop.data->ss_id_7, &p.specialShop.data->ss_id_8})
        x.Expect("special shop slot", *s, {"special shop"});
    // Mail may bring an armory unit as well as a material or a commander.
    for (const auto& m : p.mail.data) x.Expect("mail", m->m_id, {"material", "commander", "armory"});
    ASSERT_NE(p.dw.data, nullptr);
    // Progress is kept per mission id, and daily and weekly counts are looked up in the one
    // mission table.
    for (const auto& d : p.dw.data->daily_goal_count_array) x.Expect("daily count", d->dw_id, {"mission"});
    for (const auto& d : p.dw.data->weekly_goal_count_array) x.Expect("weekly count", d->dw_id, {"mission"});
    ASSERT_NE(p.achiev.data, nullptr);
    for (const auto& a : p.achiev.data->is_get_achiev_id_array) x.Expect("achievement got", a->av_id, {"achievement"});
    // Friends and requests show other players, so the commander is looked up in the static table
    // and not among the player's own rows.
    for (const auto& f : p.friends.friend_list) x.Expect("friend", f->cha_id, {"commander"});
    for (const auto& f : p.requests.friend_req_list) x.Expect("friend request", f->cha_id, {"commander"});
    ASSERT_NE(p.fuel.data, nullptr);
    // Two routes give the fuel, and a client that reads both must see the same amount.
    EXPECT_EQ(p.fuel.data->current_fuel, p.login.data->current_fuel);
    // Covers the duplicates found by the Add calls above as well as the failed lookups, together
    // with what the tables themselves reported.
    EXPECT_EQ(Dangling(x), "");
}

TEST(SampleGameDataTest, BothPlayersOwnOnlyWhatTheTablesHoldAndReferToTheirOwnRows) {
    Tables t;
    ExpectCoherent("u20001", t);
    // A second Tables is needed because the first call left the rows of u20001 in `t.refs`. With
    // those still there, equal row numbers would be reported as listed twice, and a wrong
    // reference of u20002 could be satisfied by a row of the other player.
    Tables fresh;
    ExpectCoherent("u20002", fresh);
}

TEST(SampleGameDataTest, AGuestSignsUpAsTheNewPlayerAndTheReturningOneIsPastTheTutorial) {
    // Loads the plain login file, the one without a user id in its name.
    const auto noAccount = Load(r::url_login);
    EXPECT_EQ(noAccount.ErrorCode, 10005) << "a login without a known user id leads to sign-up";
    // Sign-up hands out u20001, so the login that follows must be the one recorded for that
    // player. This is what links the two files.
    const auto signUp = Load(r::url_sign_up);
    ASSERT_NE(signUp.data, nullptr);
    EXPECT_EQ(signUp.data->user_id, "u20001");

    const auto fresh = Load(r::url_login, "@user_id=u20001");
    ASSERT_NE(fresh.data, nullptr);
    // The new player stands at the first tutorial step and has no nickname yet.
    EXPECT_EQ(fresh.data->tuto_num, 1);
    EXPECT_EQ(fresh.data->is_nick, 0);
    const auto back = Load(r::url_login, "@user_id=u20002");
    ASSERT_NE(back.data, nullptr);
    // The returning player must differ in each of these fields: step 8 or later, is_tuto set, and
    // a nickname that is flagged as well as filled in.
    EXPECT_GE(back.data->tuto_num, 8);
    EXPECT_EQ(back.data->is_tuto, 1);
    EXPECT_EQ(back.data->is_nick, 1);
    EXPECT_FALSE(back.data->user_nick.empty());
    // Loads both players whole, though only the numbers of their commanders are compared.
    EXPECT_GT(Player("u20002").chars.data.size(), Player("u20001").chars.data.size());

    const auto version = Load(r::url_info_app_version);
    ASSERT_NE(version.data, nullptr);
    EXPECT_EQ(version.data->server_state, 1);
    EXPECT_EQ(version.data->android_ver, "1.0.0");
    // A list without rows could decode without an error, so its size is checked.
    EXPECT_GT(Load(r::url_info_version).data.size(), 0u);
}

}  // namespace
