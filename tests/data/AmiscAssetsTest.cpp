/*
 * Checks how game ids become texture and sprite names, which picture answers when several fit, and
 * how built-in files are read from a folder. The asset tests fill a shelf with small pictures, put
 * rows in the store where a name depends on them, and then call the lookups, which find both
 * without being handed either. A result is judged by its name, or by its width where two pictures
 * share a name. The built-in tests use no shelf: they go through a process-wide setting that names
 * the folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/AmiscAssets.h"
#include "data/BuiltinResources.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "tests/data/AssetShelf.h"
#include "tests/data/StoreFixture.h"

namespace {

using namespace Define;
using amisc_test::AssetShelf;
using amisc_test::Jpg;
using amisc_test::Png;

// Fixture for the lookups that need an asset source. The store from the base class supplies the
// rating rows, the shelf supplies the pictures.
class AmiscAssetsTest : public StoreFixture {
protected:
    // Acts as the registered asset source without further steps in a test, so a test only adds
    // bundles. The order of the Add calls is the order in which bundles are searched.
    AssetShelf shelf;
};

// The name of what a lookup returned; empty when it found nothing.
std::string NameOf(const Amisc::TextureRef& t) { return t ? t->name() : std::string(); }
// The overload for sprites lets texture and sprite lookups share one table of expected names.
std::string NameOf(const Amisc::SpriteRef& s) { return s ? s->name() : std::string(); }

// Fills only the two columns the rating lookups need. The picture name ends in the grade, not the
// id: rt0002 with grade SR leads to char_icon_grade_SR.
engine::Ref<Rating_Info> Rating(const char* id, const char* grade) {
    auto row = engine::MakeRef<Rating_Info>();
    row->id = id;
    row->rating = grade;
    return row;
}

// The lookup is stored as a function because the table is built before the shelf and the store are
// filled; calling it while building the table would find nothing.
struct NameCase {
    const char* what;
    std::function<std::string()> lookup;
    const char* expected;
};

TEST_F(AmiscAssetsTest, IdsTurnIntoTheirAssetNames) {
    // Most character names use the number without its zeros, so ch0007 gives 7, while armory ids
    // stay whole. Padding differs by kind: a boss has at least two digits (mp0003 gives 03, ch0120
    // gives 120) and a skill number has four (7 gives sk0007). Material kinds run against the
    // ratings: kind 1 gives rt0003bg and kind 3 gives rt0001bg.
    const std::vector<NameCase> cases = {
        {"commander icon", [] { return NameOf(Amisc::GetCharacterIconTexture("ch0007")); }, "char_icon_7_1"},
        {"icon of a number text", [] { return NameOf(Amisc::GetCharacterIconTexture("31_stp")); },
         "char_icon_31_stp_1"},
        {"icon of no commander", [] { return NameOf(Amisc::GetCharacterIconTexture("0")); }, "char_icon_empty"},
        {"icon of an empty id", [] { return NameOf(Amisc::GetCharacterIconTexture("")); }, "char_icon_empty"},
        {"icon sprite", [] { return NameOf(Amisc::GetCharaterIconSprite("ch0120")); }, "char_icon_120_1"},
        {"rect icon", [] { return NameOf(Amisc::GetCharacterRectIconTexture("ch0007")); }, "char_rect_7_1"},
        {"rect icon of none", [] { return NameOf(Amisc::GetCharacterRectIconTexture("0")); }, "char_icon_empty"},
        {"illustration", [] { return NameOf(Amisc::GetCharacterIlluTexture("ch0007")); }, "char_illu_7_1"},
        {"illustration of a row",
         [] {
             // The overload for a row needs no more than the id, so the rest of the row stays at
             // its defaults.
             Character_Info row;
             row.id = "ch0120";
             return NameOf(Amisc::GetCharacterIlluTexture(row));
         },
         "char_illu_120_1"},
        {"illustration sprite", [] { return NameOf(Amisc::GetCharacterIlluSprite("ch0007")); }, "char_illu_7_1"},
        {"cut-in", [] { return NameOf(Amisc::GetCharacterRectIllSprite("ch0007")); }, "batt_char_cutscene_7"},
        {"enemy icon", [] { return NameOf(Amisc::GetEnemyIconTexture("ch0007")); }, "char_icon_j7"},
        {"boss of a map", [] { return NameOf(Amisc::GetBossIlluSprite("mp0003")); }, "char_boss03"},
        {"boss of a commander", [] { return NameOf(Amisc::GetBossIlluSprite("ch0120")); }, "char_boss120"},
        {"navy", [] { return NameOf(Amisc::GetPropertyTexture("ab0002")); }, "char_icon_navy"},
        {"small air force", [] { return NameOf(Amisc::GetPropertySmallTexture("ab0003")); }, "wea_icon_airforce02"},
        {"blueprint icon", [] { return NameOf(Amisc::GetBlueprintIconTexture("ab0001")); }, "bp_icon_army"},
        {"blueprint picture", [] { return NameOf(Amisc::GetBlueprintIlluTexture("ab0002")); }, "bp_ill_navy"},
        {"weapon type", [] { return NameOf(Amisc::GetWeaponTypeTexture("wt0003")); }, "wea_icon_wea03"},
        {"armory icon", [] { return NameOf(Amisc::GetArmoryIconTexture("ar0101")); }, "ar0101_icon"},
        {"armory picture", [] { return NameOf(Amisc::GetArmoryIlluTexture("ar0101")); }, "ar0101"},
        {"armory body", [] { return NameOf(Amisc::GetArmoryBodyBattleTexture("ar0101")); }, "ar0101_batt_body"},
        {"armory head", [] { return NameOf(Amisc::GetArmoryHeadBattleTexture("ar0101")); }, "ar0101_batt_head"},
        {"material background of a rating", [] { return NameOf(Amisc::GetMaterialBGTexture("rt0002")); }, "rt0002bg"},
        {"material background of kind 1", [] { return NameOf(Amisc::GetMaterialBGTexture(1)); }, "rt0003bg"},
        {"material background of kind 3", [] { return NameOf(Amisc::GetMaterialBGTexture(3)); }, "rt0001bg"},
        {"skill number", [] { return NameOf(Amisc::GetSkillIcon(7)); }, "sk0007"},
        {"skill id", [] { return NameOf(Amisc::GetSkillIcon("sk1234")); }, "sk1234"},
        {"training icon file", [] { return NameOf(Amisc::GetTacticalTrainingIcon("tt_icon_03.png")); }, "tt_icon_03"},
        {"piece off", [] { return NameOf(Amisc::GetPuzzlePiece(3, false)); }, "pz_3_off"},
        {"piece on", [] { return NameOf(Amisc::GetPuzzlePiece(3, true)); }, "pz_3"},
        {"piece id", [] { return NameOf(Amisc::GetPuzzlePiece("pz0003")); }, "pz_3"},
        {"shop file", [] { return NameOf(Amisc::GetShopItem("shop_gold_01.png")); }, "shop_gold_01"},
        {"arena grade 11", [] { return NameOf(Amisc::GetPvpGradeTexture("rk0011")); }, "pvp_grade11"},
        {"arena grade 7", [] { return NameOf(Amisc::GetPvpGradeTexture("rk0007")); }, "pvp_grade07"},
        {"event stage picture", [] { return NameOf(Amisc::GetEventStageIlluTexture("mp0101")); }, "mp0101_Illu"},
        {"event stage board", [] { return NameOf(Amisc::GetEventStageBoardTexture("mp0101")); }, "mp0101_board"},
        {"small country map", [] { return NameOf(Amisc::GetCountryMapSmallTexture("mp0001")); }, "map_001_s"},
        {"tile effect up", [] { return NameOf(Amisc::GetTileEffectiveSprite("st0005", true)); }, "st0005_pos"},
        {"tile effect down", [] { return NameOf(Amisc::GetTileEffectiveSprite("st0005", false)); }, "st0005_neg"},
        {"skill buff", [] { return NameOf(Amisc::GetBuffTexture(BuffType1::sk1013)); }, "sk1013"},
        {"last buff", [] { return NameOf(Amisc::GetBuffTexture(BuffType1::Temp_Ammo)); }, "Temp_Ammo"},
        {"rating", [] { return NameOf(Amisc::GetRatingTexture("rt0002")); }, "char_icon_grade_SR"},
        {"rating edge", [] { return NameOf(Amisc::GetRatingEdgeTexture("rt0002")); }, "char_icon_grade_edge_SR"},
    };
    // Several cases expect the same name, char_icon_empty for one, and the set keeps the bundle
    // from holding an entry twice.
    std::set<std::string> names;
    for (const auto& c : cases) names.insert(c.expected);
    std::vector<assets_test::ZipEntry> entries;
    for (const auto& name : names) entries.push_back(Png(name));
    // Names a wrong rule would reach.
    for (const char* decoy : {"char_icon_0_1", "char_icon_ch0007_1", "char_boss3", "pz_3_on", "pz_0003",
                              "shop_gold_01.png", "sk7", "rk0011", "map_mp0001_s", "char_icon_grade_rt0002"})
        entries.push_back(Png(decoy));
    // The expected names and the decoys lie in one bundle, so a wrong rule that reaches a decoy
    // returns a real picture, and the failure then shows which name was built.
    shelf.Add(entries);
    // Only the rating lookups read these rows. Two grades are present, so taking the first row
    // instead of the matching one would give N where SR is expected.
    store.List_Rating = {{Rating("rt0001", "N"), Rating("rt0002", "SR")}};

    // Comparing names instead of pointers makes a failed lookup show up as an empty text beside
    // the expected name.
    for (const auto& c : cases) EXPECT_EQ(c.lookup(), c.expected) << c.what;
}

TEST_F(AmiscAssetsTest, UnknownKindsAndUnreadableIdsFindNothing) {
    // Every name a careless rule could fall back on is there to be found.
    shelf.Add({Png("char_icon_army"), Png("wea_icon_wea01"), Png("rt0001bg"), Png("char_icon_grade_"),
               Png("char_boss00"), Png("pz_0"), Png("char_illu_0_1"), Png("map__s")});
    // With rt0001 as the only row, rt0999 has no grade. A name built from an empty grade would hit
    // the char_icon_grade_ picture above.
    store.List_Rating = {{Rating("rt0001", "N")}};
    EXPECT_EQ(Amisc::GetPropertyTexture("ab0009"), nullptr);
    EXPECT_EQ(Amisc::GetWeaponTypeTexture("wt0005"), nullptr);
    // Kinds 1 and 3 have backgrounds. Kind 4 must not be clamped to the nearest one, for which
    // rt0001bg lies ready.
    EXPECT_EQ(Amisc::GetMaterialBGTexture(4), nullptr);
    EXPECT_EQ(Amisc::GetRatingTexture("rt0999"), nullptr);
    // An id without digits must not be read as number 0. Otherwise mpXX would find char_boss00,
    // and below it pz would find pz_0 and chief would find char_illu_0_1.
    EXPECT_EQ(Amisc::GetBossIlluSprite("mpXX"), nullptr);
    EXPECT_EQ(Amisc::GetPuzzlePiece("pz"), nullptr);
    EXPECT_EQ(Amisc::GetCharacterIlluTexture("chief"), nullptr);
    // Here the digits are cut out as text, so an id that ends after its prefix would build map__s
    // if it were not refused.
    EXPECT_EQ(Amisc::GetCountryMapSmallTexture("mp"), nullptr);
    EXPECT_EQ(Amisc::GetTexture(""), nullptr);
}

// The widths tell the candidates apart: 4 is in the unloaded bundle, 2 is the jpg of the first
// loaded one, 3 is the png of the bundle after it. Trying png across all bundles before jpg would
// give 3.
TEST_F(AmiscAssetsTest, BundleOrderGoesBeforeExtensionOrder) {
    shelf.AddMissing();
    shelf.Add({Png("x", 4)}).Unload();
    shelf.Add({Jpg("x", 2)});
    shelf.Add({Png("x", 3)});
    const auto found = Amisc::GetTexture("x");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width(), 2) << "the first loaded bundle's jpg, not the later bundle's png";
}

// The jpg is listed first, so the png can't win merely by its place in the bundle.
TEST_F(AmiscAssetsTest, WithinOneBundlePngGoesBeforeJpg) {
    shelf.Add({Jpg("x", 2), Png("x", 3)});
    const auto found = Amisc::GetTexture("x");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width(), 3);
}

// Two pictures share the name ar0101_batt. The sprite lookup has to go by the folder and get width
// 5, while the texture lookup goes by the plain name and gets width 2.
TEST_F(AmiscAssetsTest, TheBattleSpriteOfAnArmoryIsTheOneInItsFolder) {
    shelf.Add({Png("ar0101_batt", 2), {"Armory/Battle/ar0101_batt.png", amisc_test::Picture(5, 5)}});
    const auto sprite = Amisc::GetArmoryBattleSprite("ar0101");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), 5);
    const auto texture = Amisc::GetArmoryBattleTexture("ar0101");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
}

// The variant applies only to side 1 on maps 101 to 112, both ends included, and gives way to the
// plain icon when its picture is not held. Map 105 asks for char_icon_31_stp_1 first and then for
// char_icon_31_1.
TEST_F(AmiscAssetsTest, EventMapsGiveEnemiesTheirVariantIcon) {
    struct Case {
        const char* what;
        int side;
        int map;
        std::vector<const char*> held;
        const char* expected;
    };
    // The cases just outside the range also hold a variant picture. Map 113, for example, holds
    // the lab icon of map 112, so a range that reached one map too far could pick it up.
    const std::vector<Case> cases = {
        {"variant held", 1, 105, {"char_icon_31_stp_1", "char_icon_31_1"}, "char_icon_31_stp_1"},
        {"variant missing", 1, 105, {"char_icon_31_1"}, "char_icon_31_1"},
        {"first variant map", 1, 101, {"char_icon_31_hwv_1", "char_icon_31_1"}, "char_icon_31_hwv_1"},
        {"last variant map", 1, 112, {"char_icon_31_lab_1", "char_icon_31_1"}, "char_icon_31_lab_1"},
        {"allied unit", 0, 105, {"char_icon_31_stp_1", "char_icon_31_1"}, "char_icon_31_1"},
        {"map 100", 1, 100, {"char_icon_31_stp_1", "char_icon_31_1"}, "char_icon_31_1"},
        {"map 113", 1, 113, {"char_icon_31_lab_1", "char_icon_31_1"}, "char_icon_31_1"},
    };
    for (const auto& c : cases) {
        // A new shelf for each case keeps pictures from carrying over: the second case must not
        // see the variant icon that the first one held.
        AssetShelf own;  // registered over the fixture's shelf for this case
        std::vector<assets_test::ZipEntry> entries;
        for (const char* name : c.held) entries.push_back(Png(name));
        own.Add(entries);
        EXPECT_EQ(NameOf(Amisc::GetTextureEventCharIcon("ch0031", c.side, c.map)), c.expected) << c.what;
    }
}

TEST_F(AmiscAssetsTest, WithoutAnAssetSourceEveryLookupIsAbsentAndTheGapIsLoggedOnce) {
    Define::AssetSource::Unregister(&shelf);
    int errors = 0;
    // The sink counts errors alone by adding the comparison as 0 or 1. It holds a reference to a
    // local variable of this test.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
    EXPECT_EQ(Amisc::GetCharacterIconTexture("ch0007"), nullptr);
    EXPECT_EQ(Amisc::GetTileSprite("tile_01"), nullptr);
    // The sink has to go before the test returns, or later log lines would write to a counter that
    // no longer exists.
    engine::Log::SetSink({});
    // Two lookups failed for the same reason, one for a texture and one for a sprite, yet they
    // share a single error line.
    EXPECT_EQ(errors, 1);
}

// Points the built-in folder somewhere for one test.
class BuiltinFolder {
public:
    // The setting belongs to the whole process, so it affects every built-in lookup made while
    // this object lives.
    explicit BuiltinFolder(const std::filesystem::path& folder) {
        engine::Settings::Global().Set(std::string(BuiltinResources::kFolderSetting), folder.string());
    }
    // Clearing in the destructor also covers a test that leaves early on a failed ASSERT, so the
    // folder does not leak into the tests that follow.
    ~BuiltinFolder() { engine::Settings::Global().Set(std::string(BuiltinResources::kFolderSetting), ""); }
};

TEST(BuiltinResourcesTest, TheTransparentTextureShipsWithTheApplication) {
    // Found from the test executable, as the game finds it from its own.
    const auto transparent = Amisc::GetTransparent();
    ASSERT_NE(transparent, nullptr) << "looked in " << BuiltinResources::Folder();
    // A picture without pixels would let the loop below pass without checking anything.
    ASSERT_GT(transparent->width(), 0);
    for (uint8_t alphaOrColour : transparent->pixels()) EXPECT_EQ(alphaOrColour, 0);
}

TEST(BuiltinResourcesTest, MapFilesAreReadByNameAndNamesStayInsideTheFolder) {
    assets_test::TempDir dir;
    assets_test::WriteFile(dir.path() / "builtin" / "MapData" / "m01.txt", "{\"w\":9}");
    // The file really exists outside the folder. From builtin/MapData, ../../secret.txt leads
    // exactly here, so an absent result below comes from the name being refused and not from a
    // missing file.
    assets_test::WriteFile(dir.path() / "secret.txt", "no");
    // Declared after the directory and therefore destroyed before it: the setting stops naming the
    // folder before the folder is removed.
    BuiltinFolder folder(dir.path() / "builtin");

    EXPECT_EQ(Amisc::GetMapData("m01"), "{\"w\":9}");
    EXPECT_EQ(Amisc::GetMapData("m02"), std::nullopt);
    EXPECT_EQ(Amisc::GetMapData("../../secret"), std::nullopt);
    EXPECT_EQ(BuiltinResources::LoadText("MapData/../../secret"), std::nullopt);
    EXPECT_EQ(Amisc::GetTransparent(), nullptr) << "a configured folder replaces the one found";
}

TEST(BuiltinResourcesTest, OnlyPlainRelativeNamesAreSafe) {
    for (const char* ok : {"Default/transparent", "MapData/m01", "a"})
        EXPECT_TRUE(BuiltinResources::IsSafeName(ok)) << ok;
    // One name for each reason to refuse: nothing at all, an absolute path, a parent step, an
    // empty part, a dot part, a trailing slash and a backslash, which separates folders on
    // Windows.
    for (const char* bad : {"", "/etc/passwd", "MapData/../x", "MapData//x", "./x", "MapData/", "a\\b"})
        EXPECT_FALSE(BuiltinResources::IsSafeName(bad)) << bad;
}

}  // namespace
