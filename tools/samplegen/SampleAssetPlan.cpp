/*
 * Works out which pictures and sounds go into which bundle, and which web images are needed, from
 * the game's JSON tables. MakePlan first reads the tables, then collects picture names per bundle
 * in Pictures objects, which drop repeats. Only after that does it walk the download list, which
 * decides the bundles that reach the plan, their order and their versions. The web images are
 * gathered last from the shop and notice tables. Nothing is drawn or written here.
 */
#include "tools/samplegen/SampleAssetPlan.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/BuffType.h"
#include "data/EnvelopesTables.h"
#include "engine/json/Json.h"
#include "units/effects/EffectNames.h"

namespace samplegen {

namespace {

// Decodes root/route.json into out; the route "common/info_pvp" reads common/info_pvp.json. On
// failure, error names the file, followed by the decoder's message if the file was read but did
// not decode.
template <class Rp>
bool Read(const std::filesystem::path& root, const char* route, Rp& out, std::string& error) {
    const auto file = root / (std::string(route) + ".json");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying through rdbuf leaves the state of the input stream as it was after opening, so this
    // catches a file that could not be opened.
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    const auto status = engine::json::Decode(text.str(), out);
    if (!status) {
        error = file.string() + ": " + status.error().message;
        return false;
    }
    return true;
}

// "ch0012" -> "12", "mp0003" -> "3".
std::string Number(const std::string& id, std::size_t prefix = 2) {
    // Going through an integer removes the leading zeros. The id needs digits right after the
    // prefix, because stoi throws without them.
    return std::to_string(std::stoi(id.substr(prefix)));
}

std::string Strip(std::string name) {
    // Table cells may carry the extension, and Add appends ".png" itself, so it has to be removed
    // here to avoid doubling it.
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

// Keeps the first of each name.
class Pictures {
public:
    // Empty names are ignored, so optional table cells can be passed in unchecked. A repeated name
    // keeps the size of its first use, which makes the order of the calls matter. The folder is
    // part of the key and of the entry but not of the label: "x_batt" with "Armory/Battle/" gives
    // the entry "Armory/Battle/x_batt.png" labelled "x_batt".
    void Add(const std::string& name, int width = 128, int height = 128, const std::string& folder = {}) {
        if (name.empty() || !seen_.insert(folder + name).second) return;
        list.push_back({folder + name + ".png", name, width, height});
    }
    std::vector<PlannedPicture> list;

private:
    std::set<std::string> seen_;
};

}  // namespace

// The plan is left untouched if a table cannot be read. A failure in the download list comes after
// the plan was cleared and partly filled, so a caller must not use the plan when this returns
// false.
bool MakePlan(const std::filesystem::path& root, SamplePlan& plan, std::string& error) {
    CharacterInfo_Rp characters;
    RatingInfo_Rp ratings;
    ArmoryInfo_Rp armory;
    MaterialInfo_Rp materials;
    MedalInfo_Rp medals;
    SkillInfo_Rp skills;
    CharacterTacticalTrainingAbilityInfo_Rp abilities;
    PvpInfo_Rp grades;
    CountryInfo_Rp countries;
    WeatherInfo_Rp weather;
    TerrainInfo_Rp terrain;
    WeaponTypeInfo_Rp weaponTypes;
    BossSpeechInfo_Rp bosses;
    ShopInfo_Rp shop;
    NoticeList_Rp notices;
    DownloadInfo_Rp download;
    // The chain stops at the first table that fails, so error describes that one.
    if (!Read(root, "common/info_character", characters, error) || !Read(root, "common/info_rating", ratings, error) ||
        !Read(root, "common/info_armory", armory, error) || !Read(root, "common/info_material", materials, error) ||
        !Read(root, "common/info_medal", medals, error) || !Read(root, "common/info_cha_skill", skills, error) ||
        !Read(root, "common/info_cha_tactical_training_ability", abilities, error) ||
        !Read(root, "common/info_pvp", grades, error) || !Read(root, "common/country_info", countries, error) ||
        !Read(root, "common/info_weather", weather, error) || !Read(root, "common/info_terrain", terrain, error) ||
        !Read(root, "common/info_weapon_type", weaponTypes, error) ||
        !Read(root, "common/info_boss_speech", bosses, error) || !Read(root, "common/shop_info", shop, error) ||
        !Read(root, "common/notice_list", notices, error) || !Read(root, "common/os_asset_download", download, error)) {
        return false;
    }
    if (!download.data) {
        error = "the download list has no data";
        return false;
    }

    // References to several entries are held below while others are added. A std::map keeps them
    // valid on insertion; a container that moves its elements would not.
    std::map<std::string, Pictures> bundles;
    Pictures& ui = bundles["ui_common"];
    ui.Add("char_icon_empty");
    for (const auto& c : characters.data) {
        const auto n = Number(c->id);
        // These names use the number without padding, so "ch0012" gives "char_icon_12_1".
        ui.Add("char_icon_" + n + "_1");
        ui.Add("char_rect_" + n + "_1");
        ui.Add("char_illu_" + n + "_1", 192, 256);
    }
    for (const auto& r : ratings.data) {
        ui.Add("char_icon_grade_" + r->rating);
        ui.Add("char_icon_grade_edge_" + r->rating);
        ui.Add(r->id + "bg");
    }
    // The steps of the compose result's mosaic reveal.
    for (int i = 1; i <= 5; ++i) ui.Add(fmt::format("char_mosaic_{:02d}", i));
    for (const char* name : {"char_icon_army", "char_icon_navy", "char_icon_airforce", "wea_icon_army02",
                             "wea_icon_navy02", "wea_icon_airforce02", "bp_icon_army", "bp_icon_navy",
                             "bp_icon_airforce", "bp_ill_army", "bp_ill_navy", "bp_ill_airforce"})
        ui.Add(name);
    // Here the number is padded to two digits: "wt0001" gives "wea_icon_wea01".
    for (const auto& w : weaponTypes.data) ui.Add(fmt::format("wea_icon_wea{:02d}", std::stoi(w->id.substr(2))));
    for (const auto& m : materials.data) ui.Add(m->id);
    for (const auto& m : medals.data) ui.Add(m->id);
    for (const auto& s : skills.data) ui.Add(s->id);
    for (const auto& a : abilities.data) ui.Add(Strip(a->icon_name));
    for (int p = 1; p <= 9; ++p) {
        ui.Add(fmt::format("pz_{}", p));
        ui.Add(fmt::format("pz_{}_off", p));
    }
    // The first four characters of the grade's id are replaced by "pvp_grade"; substr throws if
    // the id is shorter than that.
    for (const auto& g : grades.data) ui.Add("pvp_grade" + g->id.substr(4));
    for (const auto& c : countries.data) {
        // Cutting three characters keeps three digits: "mp0101" gives "map_101_s". Its number 101
        // is above 100, so it also gets "mp0101_board", while "mp0003" gets no board.
        ui.Add("map_" + c->id.substr(3) + "_s", 256, 160);
        ui.Add(c->id);
        // The entry box of a daily or event map shows its board picture.
        if (std::stoi(Number(c->id)) > 100) ui.Add(c->id + "_board", 640, 130);
    }
    // The world map's emblems of the daily maps and the event groups, and the event chooser's
    // illustration of each event map.
    for (const char* id : {"mp0101", "mp0102", "mp0103", "mp0104", "mp0107", "mp0110"}) ui.Add(id, 100, 100);
    // The range includes both ends, from "mp0104_Illu" to "mp0112_Illu".
    for (int n = 104; n <= 112; ++n) ui.Add(fmt::format("mp{:04d}_Illu", n), 200, 290);
    for (const auto& w : weather.data) {
        for (const auto* id : {&w->wt_id_1, &w->wt_id_2, &w->wt_id_3}) ui.Add(*id);
    }
    using Define::BuffType1;
    // Value 0 is left out, and a kind numbered after Temp_Ammo gets no picture until this bound is
    // moved.
    for (int b = 1; b <= static_cast<int>(BuffType1::Temp_Ammo); ++b)
        ui.Add(Define::BuffType1Name(static_cast<BuffType1>(b)), 64, 64);
    for (int i = 1; i <= 7; ++i) ui.Add(fmt::format("loading_img{:02d}", i), 360, 640);
    // The stage screen's enemy cells mark each branch with a tile, and a daily map slides in its
    // banner.
    for (const char* tile : {"ti0016", "ti0070", "ti0079"}) ui.Add(tile, 64, 56);
    for (int i = 1; i <= 3; ++i) ui.Add(fmt::format("loading_event_{:02d}", i), 720, 400);

    // The battle's unit, cut-in and effect-marker pictures and the bosses are read through the
    // picture getters, which search the main bundles only; the battle and story bundles hold what
    // their scenes alone read (the map tiles, the story backgrounds), loaded with the scene.
    Pictures& units = bundles["ui_armory"];
    for (const auto& a : armory.data) {
        units.Add(a->id + "_icon");
        units.Add(a->id, 256, 192);
        units.Add(a->id + "_batt", 128, 128, "Armory/Battle/");
        units.Add(a->id + "_batt_body");
        units.Add(a->id + "_batt_head");
    }
    // A second pass over the characters, for battle pictures that go into ui_common because the
    // picture getters do not search the battle bundle.
    for (const auto& c : characters.data) {
        const auto n = Number(c->id);
        ui.Add("batt_char_cutscene_" + n, 256, 128);
        ui.Add("char_icon_j" + n);
    }
    for (int s = 1; s <= 12; ++s) {
        ui.Add(fmt::format("st{:04d}_pos", s), 48, 48);
        ui.Add(fmt::format("st{:04d}_neg", s), 48, 48);
    }
    Pictures& battle = bundles["battle_common"];
    for (const auto& t : terrain.data) battle.Add(Strip(t->tile_img_name), 128, 112);
    // Every pooled bullet and effect of a battle, at about the size it is drawn ("BuffText" is a
    // text and needs none).
    for (std::string_view pooled : units::kEffectPoolNames) {
        const std::string name(pooled);
        const bool bullet = name.find("Bullet") != std::string::npos;
        // rfind with position 0 tests for a prefix. The bullet test below comes first, so a name
        // matching both is drawn at the bullet's size.
        const bool small = name.rfind("expl_", 0) == 0 || name == "SmokeWhiteSoft" || name == "SoftPunchHeavy" ||
                           name == "MissileSmoke" || name == "Ef_Smoke_01";
        if (name == "BuffText") continue;
        if (bullet) {
            battle.Add(name, 16, 36);
        } else if (small) {
            battle.Add(name, 40, 40);
        } else {
            battle.Add(name, 96, 96);
        }
    }

    // A boss picture is made under the character's number and under the map's number. "ch0012" on
    // "mp0003" gives "char_boss12" and "char_boss03"; if the two numbers are equal, Add drops the
    // second.
    for (const auto& b : bosses.data) {
        ui.Add(fmt::format("char_boss{:02d}", std::stoi(b->cha_id.substr(2))), 256, 384);
        ui.Add(fmt::format("char_boss{:02d}", std::stoi(b->map_id.substr(2))), 256, 384);
    }
    Pictures& story = bundles["story_common"];
    for (int i = 1; i <= 3; ++i) story.Add(fmt::format("story_bg_{:02d}", i), 360, 640);
    Pictures& tutorial = bundles["tutorial_common"];
    for (const char* name : {"tuto_hand", "tuto_arrow", "tuto_frame"}) tutorial.Add(name);
    // The two language bundles hold the same entry name, and the label suffix added below tells
    // them apart on screen.
    bundles["ui_local.kr"].Add("title_logo", 320, 160);
    bundles["ui_local.jp"].Add("title_logo", 320, 160);

    plan = {};
    plan.host = download.data->host;
    for (const auto& f : download.data->file) {
        const std::string& name = f->file_name;
        // This entry is the manifest itself, which Generate writes, so just its version is taken.
        if (name == "Android") {
            plan.manifestVersion = f->ver;
            continue;
        }
        // Version entries of the videos, and the other platform's manifest.
        if (name == "IOS" || name == "ui_video" || name == "tutorial_video.kr" || name == "tutorial_video.jp") continue;
        // A listed bundle without pictures here is an error, but the reverse is not: a bundle
        // collected above and missing from the list is left out of the plan. A new bundle
        // therefore needs both.
        const auto found = bundles.find(name);
        if (found == bundles.end()) {
            error = "the download list names " + name + ", which the sample game does not make";
            return false;
        }
        // The labels say which language bundle a picture came from.
        auto pictures = found->second.list;
        // Changes the label and not the entry: in "ui_local.kr" the picture reads "title_logo
        // (kr)" but is still stored as "title_logo.png".
        if (const auto dot = name.find('.'); dot != std::string::npos) {
            for (auto& p : pictures) p.label += " (" + name.substr(dot + 1) + ")";
        }
        // Stays empty except for ui_common. The four notes of M02.wav share its 4 seconds, one
        // second each.
        std::vector<PlannedSound> sounds;
        // The button click and the menu music, which the start-up and the home screen play.
        if (name == "ui_common") sounds = {{"000se.wav", 0.12, {1320}}, {"M02.wav", 4, {262, 330, 392, 330}}};
        plan.bundles.push_back({name, f->ver, std::move(pictures), std::move(sounds)});
    }
    // Zero means that no entry was found, so the listed version has to be something other than 0.
    if (plan.manifestVersion == 0) {
        error = "the download list has no manifest entry \"Android\"";
        return false;
    }

    Pictures web;
    for (const auto& s : shop.data) {
        // Languages that name the same image share one picture, since Add drops the repeats.
        for (const auto* img : {&s->img_name_kr, &s->img_name_jp, &s->img_name_en, &s->img_name_tw, &s->img_name_cn}) {
            if (!img->empty()) web.Add(Strip(*img), 320, 120, "shop/");
        }
    }
    for (const auto& n : notices.data) {
        for (const auto* urls : {&n->pop_img_url, &n->banner_img_url, &n->news_img_url}) {
            // A notice may lack any of the three image sets, so the pointer is tested before its
            // languages are read.
            if (!*urls) continue;
            for (const auto* img : {&(*urls)->kr, &(*urls)->jp, &(*urls)->en, &(*urls)->tw, &(*urls)->cn}) {
                if (!img->empty()) web.Add(Strip(*img), 480, 240, "notice/");
            }
        }
    }
    plan.webImages = std::move(web.list);
    return true;
}

}  // namespace samplegen
