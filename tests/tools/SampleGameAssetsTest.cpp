// The sample game's generated downloads: the client's own lookups find a picture for every id of
// the tables, and the manifest vouches for every bundle of the download list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/AmiscAssets.h"
#include "data/AssetSource.h"
#include "engine/audio/AudioClip.h"
#include "data/ServerData.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Sha256.h"
#include "engine/json/Json.h"
#include "net/Routes.h"
#include "tools/samplegen/SampleGenerator.h"
#include "units/effects/EffectNames.h"

namespace {

namespace fs = std::filesystem;
namespace r = net::routes;
namespace A = Define::Amisc;

// The recorded answers are both the generator's input and the source of the tables that the tests
// read.
fs::path Answers() { return fs::path(GC_TESTDATA_DIR) / "sample-game"; }

// Reads the recorded answer of a route, stored under the route's path plus ".json", into the
// record type that the route carries. A failed decode is reported with the path, but the record is
// returned all the same, so a test has to check a pointer such as `data` before it follows it.
template <class Rp>
Rp Load(const net::Route<Rp>& route) {
    std::ifstream in(Answers() / (std::string(route.path) + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Rp record;
    EXPECT_TRUE(engine::json::Decode(text.str(), record).ok()) << route.path;
    return record;
}

// Reads the bytes without text conversion, since they are measured, hashed and decoded as
// pictures.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Names = std::initializer_list<const char*>;

// The generated bundles, opened as the start-up would: the main ones, then those the menu scenes
// load; and, apart, the bundles a battle scene loads, which the picture getters do not search.
class GeneratedBundles final : public Define::IAssetSource {
public:
    // The order of the names becomes the order of the bundles handed to the lookups. Registration
    // comes last, so a lookup does not meet a half-filled source.
    explicit GeneratedBundles(const fs::path& folder,
                              Names main = {"ui_common", "ui_armory", "ui_local.kr"},
                              Names battle = {"battle_common"}) {
        Open(folder, main, bundles_);
        Open(folder, battle, battleBundles_);
        Define::AssetSource::Register(this);
    }
    // The registration must end with the object, or lookups would reach bundles that are gone. A
    // test therefore keeps this object in a local for as long as it asks for assets.
    ~GeneratedBundles() override { Define::AssetSource::Unregister(this); }
    std::vector<const engine::Bundle*> bundles() const override { return Of(bundles_); }
    std::vector<const engine::Bundle*> battleBundles() const override { return Of(battleBundles_); }
    // Unloading does nothing here: the bundles stay open as long as the object lives.
    void UnLoadTutorial() override {}
    void UnLoadAll() override {}

private:
    using List = std::vector<std::unique_ptr<engine::Bundle>>;
    // Opens the bundles in the order given. One that fails to open is reported and left out, so
    // `into` holds no null entry and the other bundles can still be searched.
    static void Open(const fs::path& folder, Names names, List& into) {
        for (const char* name : names) {
            auto opened = engine::Bundle::OpenFile(folder / name);
            EXPECT_TRUE(opened.ok()) << name;
            if (opened.ok()) into.push_back(std::make_unique<engine::Bundle>(std::move(opened).value()));
        }
    }
    // Lends bare pointers while the list keeps ownership, so they are valid only during the life
    // of this object.
    static std::vector<const engine::Bundle*> Of(const List& list) {
        std::vector<const engine::Bundle*> out;
        for (const auto& b : list) out.push_back(b.get());
        return out;
    }
    List bundles_;
    List battleBundles_;
};

class SampleGameAssetsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, and the tests then only read the generated
    // files. A second generation per test would cost time and change nothing.
    static void SetUpTestSuite() {
        // The process id keeps runs at the same time apart, and clearing the folder first removes
        // what an earlier run with that id left behind.
        folder_ = new fs::path(fs::temp_directory_path() / ("samplegen-" + std::to_string(::getpid())));
        fs::remove_all(*folder_);
        const auto result = samplegen::Generate(Answers(), *folder_);
        ASSERT_TRUE(result.ok) << result.error;
    }
    static void TearDownTestSuite() {
        fs::remove_all(*folder_);
        delete folder_;
    }
    static const fs::path& Files() { return *folder_; }

private:
    // Static because the suite-wide steps run without a fixture object, and a pointer so that the
    // path is made and deleted with the suite.
    static fs::path* folder_;
};

fs::path* SampleGameAssetsTest::folder_ = nullptr;

// Holds three sources together: the recorded download list, the generated manifest and the files
// on disk. The version is compared with the list, the size and hash with the bytes of the file.
TEST_F(SampleGameAssetsTest, TheManifestListsEveryBundleOfTheDownloadListWithItsSizeAndHash) {
    const auto list = Load(r::url_os_asset_download);
    ASSERT_NE(list.data, nullptr);
    // The manifest travels inside a bundle of its own, as a JSON text asset.
    auto manifestBundle = engine::Bundle::OpenFile(Files() / "bundles" / "Android");
    ASSERT_TRUE(manifestBundle.ok());
    auto text = manifestBundle.value().GetText("AssetBundleManifest", "json");
    ASSERT_TRUE(text.ok());
    auto manifest = engine::Manifest::Parse(text.value());
    ASSERT_TRUE(manifest.ok()) << text.value();

    std::set<std::string> bundles;
    for (const auto& f : list.data->file) {
        const std::string& name = f->file_name;
        // "Android" holds the manifest itself, and the video rows are not compared. The count
        // after the loop is right only if the manifest has no entry for them either.
        if (name == "Android" || name == "ui_video" || name.starts_with("tutorial_video.")) continue;
        bundles.insert(name);
        const auto* entry = manifest.value().Find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->version, f->ver) << name;
        const auto bytes = Bytes(Files() / "bundles" / name);
        EXPECT_EQ(entry->size, bytes.size()) << name;
        EXPECT_EQ(entry->sha256, engine::Sha256::Hex(bytes)) << name;
        auto opened = engine::Bundle::OpenFile(Files() / "bundles" / name);
        ASSERT_TRUE(opened.ok()) << name;
        // A bundle without assets could still have the right size and hash.
        EXPECT_FALSE(opened.value().Assets().empty()) << name;
    }
    // Each name in `bundles` was found above, so equal counts mean that the manifest lists nothing
    // beyond the download list.
    EXPECT_EQ(manifest.value().Entries().size(), bundles.size());
    // Guards against a shortened download list, with which the loop would pass after checking very
    // little.
    EXPECT_TRUE(bundles.count("tutorial_common") && bundles.count("battle_common") && bundles.count("story_common"));
}

// Asks the client's getters for one picture after another and gathers the failures, so a single
// run counts all gaps instead of stopping at the first.
TEST_F(SampleGameAssetsTest, TheClientsLookupsFindAPictureForEveryIdOfTheTables) {
    const GeneratedBundles opened(Files() / "bundles");
    ServerData store;
    ServerData::Instance = &store;
    store.List_Rating = Load(r::url_info_rating).data;

    std::vector<std::string> missing;
    // Generic, because the getters return textures as well as sprites; just the null test matters.
    const auto want = [&](const auto& picture, const std::string& what) {
        if (!picture) missing.push_back(what);
    };
    // Binding the loop to the `data` member keeps the whole temporary record alive until the loop
    // ends. A member function that returns a reference would not do that here, and the rows would
    // be gone.
    for (const auto& c : Load(r::url_info_character).data) {
        want(A::GetCharacterIconTexture(c->id), "icon " + c->id);
        want(A::GetCharacterRectIconTexture(c->id), "rect " + c->id);
        want(A::GetCharacterIlluTexture(c->id), "illustration " + c->id);
        want(A::GetCharacterRectIllSprite(c->id), "cut-in " + c->id);
        want(A::GetEnemyIconTexture(c->id), "enemy icon " + c->id);
        want(A::GetPropertyTexture(c->property_id), "branch " + c->property_id);
        want(A::GetPropertySmallTexture(c->property_id), "small branch " + c->property_id);
        want(A::GetBlueprintIconTexture(c->property_id), "blueprint icon " + c->property_id);
        want(A::GetBlueprintIlluTexture(c->property_id), "blueprint picture " + c->property_id);
        want(A::GetSkillIcon(c->skill_id), "skill " + c->skill_id);
    }
    // Id "0" is asked for apart from the table: an empty place must have a picture as well.
    want(A::GetCharacterIconTexture("0"), "the empty icon");
    for (const auto& rt : store.List_Rating) {
        want(A::GetRatingTexture(rt->id), "grade " + rt->id);
        want(A::GetRatingEdgeTexture(rt->id), "grade edge " + rt->id);
        want(A::GetMaterialBGTexture(rt->id), "background " + rt->id);
    }
    for (const auto& a : Load(r::url_info_armory).data) {
        want(A::GetArmoryIconTexture(a->id), "icon " + a->id);
        want(A::GetArmoryIlluTexture(a->id), "picture " + a->id);
        want(A::GetArmoryBattleTexture(a->id), "battle " + a->id);
        want(A::GetArmoryBattleSprite(a->id), "battle sprite " + a->id);
        want(A::GetArmoryBodyBattleTexture(a->id), "body " + a->id);
        want(A::GetArmoryHeadBattleTexture(a->id), "head " + a->id);
    }
    for (const auto& w : Load(r::url_info_weapon_type).data) want(A::GetWeaponTypeTexture(w->id), "weapon type " + w->id);
    for (const auto& m : Load(r::url_info_material).data) want(A::GetMaterialIconTexture(m->id), "material " + m->id);
    for (const auto& m : Load(r::url_info_medal).data) want(A::GetMedalIconTexture(m->id), "medal " + m->id);
    for (const auto& s : Load(r::url_info_cha_skill).data) want(A::GetSkillIcon(s->id), "skill " + s->id);
    for (const auto& t : Load(r::url_info_cha_tactical_training_ability).data)
        want(A::GetTacticalTrainingIcon(t->icon_name), "training " + t->icon_name);
    // Nine pieces in two states make 18 pictures.
    for (int p = 1; p <= 9; ++p) {
        want(A::GetPuzzlePiece(p, true), "piece " + std::to_string(p));
        want(A::GetPuzzlePiece(p, false), "piece off " + std::to_string(p));
    }
    for (const auto& g : Load(r::url_info_pvp).data) want(A::GetPvpGradeTexture(g->id), "arena grade " + g->id);
    for (const auto& c : Load(r::url_country_info).data) {
        want(A::GetCountryMapSmallTexture(c->id), "small map " + c->id);
        want(A::GetCountryFlagTexture(c->id), "flag " + c->id);
    }
    for (const auto& w : Load(r::url_info_weather).data) {
        // The list holds addresses, so the three columns are walked without copying their strings.
        for (const auto* id : {&w->wt_id_1, &w->wt_id_2, &w->wt_id_3}) want(A::GetWeatherTexture(*id), "weather " + *id);
    }
    for (const auto& t : Load(r::url_info_terrain).data) want(A::GetTileSprite(t->tile_img_name), "tile " + t->id);
    for (const auto& b : Load(r::url_info_boss_speech).data) {
        // The same getter is asked by commander id and by map id, and both must lead to a picture.
        want(A::GetBossIlluSprite(b->cha_id), "boss " + b->cha_id);
        want(A::GetBossIlluSprite(b->map_id), "boss of " + b->map_id);
    }
    for (const auto& t : Load(r::url_info_terrain_effect).data) {
        want(A::GetTileEffectiveSprite(t->st_id, true), "raised " + t->st_id);
        want(A::GetTileEffectiveSprite(t->st_id, false), "lowered " + t->st_id);
    }
    // Walks the enum by number from 1 up to Temp_Ammo. A value added after Temp_Ammo is not
    // covered until this bound is moved.
    for (int k = 1; k <= static_cast<int>(Define::BuffType1::Temp_Ammo); ++k)
        want(A::GetBuffTexture(static_cast<Define::BuffType1>(k)), "buff " + std::to_string(k));
    // `store` is a local, so the global pointer is cleared before it goes out of scope.
    ServerData::Instance = nullptr;
    // The streamed text is built only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing, first " << missing.front();
}

// The battle map draws each terrain's own tile, named by the table, from the battle bundle
// alone, as the manager keeps it apart from the main ones.
TEST_F(SampleGameAssetsTest, EveryTerrainsTileIsFoundInTheBattleBundleByItsTableName) {
    const GeneratedBundles opened(Files() / "bundles", {"ui_common", "ui_armory", "ui_local.kr"}, {"battle_common"});
    const auto terrain = Load(r::url_info_terrain).data;
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(terrain.empty());
    for (const auto& t : terrain) {
        const auto tile = A::GetTileSprite(t->tile_img_name);
        ASSERT_NE(tile, nullptr) << t->id << " " << t->tile_img_name;
        // The table's name carries the extension and the sprite's does not: a sprite "x" belongs
        // to the row "x.png". This also shows that the lookup gave this tile and not some
        // substitute.
        EXPECT_EQ(tile->name() + ".png", t->tile_img_name);
        EXPECT_EQ(tile->texture()->width(), 128);
    }
}

// A battle of the sample game draws every pooled bullet and effect from the battle bundle, and
// every armory's battle pictures from the main ones.
TEST_F(SampleGameAssetsTest, EveryBattleEffectAndArmoryPictureIsInTheBundles) {
    const GeneratedBundles opened(Files() / "bundles", {"ui_common", "ui_armory", "ui_local.kr"}, {"battle_common"});
    std::vector<std::string> missing;
    // The names come from the client's own pool list, so a new pooled effect without a picture
    // fails here without a change to the test.
    for (std::string_view name : units::kEffectPoolNames) {
        if (name == "BuffText") continue;  // a text
        if (!Define::GetSpriteFromBattleCache(name, {"png", "jpg"})) missing.emplace_back(name);
    }
    for (const auto& a : Load(r::url_info_armory).data) {
        // The three getters share one signature, so their addresses fit in one list. A missing id
        // is stored as a string of its own, because the table is gone once the loop ends.
        for (auto* get : {&A::GetArmoryBattleTexture, &A::GetArmoryBodyBattleTexture, &A::GetArmoryHeadBattleTexture})
            if (!get(a->id.view())) missing.push_back(a->id.str());
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing, first " << missing.front();
}

// The click and the menu music are found by the sound manager's lookup and are real sound.
TEST_F(SampleGameAssetsTest, TheStartUpAndHomeScreenSoundsAreInTheBundles) {
    const GeneratedBundles opened(Files() / "bundles");
    // Each name goes with the least length its clip must have, 0.05 for "000se" and 2 for "M02".
    for (const auto& [name, atLeast] : {std::pair{"000se", 0.05f}, std::pair{"M02", 2.0f}}) {
        const auto clip = Define::GetAudioClipFromCache(name, {"wav", "ogg", "mp3"});
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->length(), atLeast) << name;
        int loudest = 0;
        // Samples are widened to int, where the size of -32768 fits; 16 bits end at 32767.
        for (int16_t sample : *clip->data()) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        // 3000 is a little under a tenth of full scale, so a clip of zeros or very faint noise
        // fails.
        EXPECT_GT(loudest, 3000) << name << " is silent";
    }
}

TEST_F(SampleGameAssetsTest, PicturesDifferByNameAndTheWebImagesOfShopAndNoticesExist) {
    const GeneratedBundles opened(Files() / "bundles");
    const auto a = A::GetCharacterIconTexture("ch0001");
    const auto b = A::GetCharacterIconTexture("ch0002");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 128);
    // If two ids shared one picture, the lookups would still succeed; only the pixels tell them
    // apart.
    EXPECT_NE(a->pixels(), b->pixels()) << "each placeholder shows its own name";

    // The shop and notice pictures lie as plain files beside the bundles, so they are checked on
    // disk. Decoding shows that a shop file is a picture and not just a file of the right name.
    for (const auto& s : Load(r::url_shop_info).data) {
        for (const auto* img : {&s->img_name_kr, &s->img_name_jp}) {
            const auto file = Files() / "shop" / img->view();
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_NE(engine::Texture2D::Decode(Bytes(file)), nullptr) << file;
        }
    }
    for (const auto& n : Load(r::url_notice_list).data) {
        // Each notice has three groups of pictures, each with a kr and a jp entry. The loop holds
        // addresses of the group pointers, so `*urls` is the group itself and must not be null,
        // even if its entries are empty.
        for (const auto* urls : {&n->banner_img_url, &n->pop_img_url, &n->news_img_url}) {
            ASSERT_NE(*urls, nullptr);
            for (const auto* img : {&(*urls)->kr, &(*urls)->jp}) {
                // An empty entry means no picture. Joined to the folder it would give the folder
                // itself, which is not a regular file, and the check would fail.
                if (!img->empty()) {
                    EXPECT_TRUE(fs::is_regular_file(Files() / "notice" / img->view())) << *img;
                }
            }
        }
    }
}

}  // namespace
