// Records the client builds itself: the hit record's constructors and the map file's round trip.
#include "data/ClientRecords.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(DamageInfo, TheFourArgumentHitIsNoCounterAttackAndACopyKeepsTheFlag) {
    auto weapon = std::make_shared<Weapon_Info>();
    weapon->id = "wp0001";
    // The address belongs to no object, so the test may compare it but must not dereference it.
    battle::BattleUnit* attacker = reinterpret_cast<battle::BattleUnit*>(0x10);
    const Damage_Info hit(Damage_Info::Type::Cri, attacker, weapon, 12.5f);
    EXPECT_FALSE(hit.isCA);
    EXPECT_EQ(hit.type, Damage_Info::Type::Cri);
    EXPECT_EQ(hit.weapon_info, weapon);

    Damage_Info counter(Damage_Info::Type::Hit, attacker, nullptr, 3);
    counter.isCA = true;
    // Built through the pointer constructor, which has to carry over isCA although that flag was
    // set after counter was constructed.
    const Damage_Info copy(&counter);
    EXPECT_TRUE(copy.isCA);
    EXPECT_EQ(copy.attacker, attacker);
    EXPECT_FLOAT_EQ(copy.damage, 3);
    EXPECT_EQ(copy.weapon_info, nullptr);

    // A null pointer gives a miss without attacker or damage; the cast gives the null the type of
    // that constructor's parameter.
    const Damage_Info none(static_cast<const Damage_Info*>(nullptr));
    EXPECT_EQ(none.type, Damage_Info::Type::Miss);
    EXPECT_EQ(none.attacker, nullptr);
    EXPECT_FLOAT_EQ(none.damage, 0);
    EXPECT_FALSE(none.isCA);
}

TEST(SimpleMapData, AWrittenMapReadsBackRowByRow) {
    SimpleMapData map;
    map.mapSizeX = 1280.5f;
    map.mapSizeY = 720;
    map.tileSize = 40;
    // Two rows of three cells, so a swap of rows and columns in the text would show in the sizes
    // checked below.
    map.simpleMapCoord = {{{0}, {1}, {7}}, {{2}, {3}, {0}}};
    const std::string text = engine::json::Encode(map);
    EXPECT_NE(text.find("\"simpleMapCoord\":[[{\"info\":0}"), std::string::npos) << text;

    SimpleMapData back;
    ASSERT_TRUE(engine::json::Decode(text, back).ok()) << text;
    EXPECT_FLOAT_EQ(back.mapSizeX, 1280.5f);
    EXPECT_FLOAT_EQ(back.mapSizeY, 720);
    EXPECT_EQ(back.tileSize, 40);
    ASSERT_EQ(back.simpleMapCoord.size(), 2u);
    for (size_t row = 0; row < 2; ++row) {
        // Stops before the inner loop would index past a row that came back shorter.
        ASSERT_EQ(back.simpleMapCoord[row].size(), 3u);
        for (size_t col = 0; col < 3; ++col) {
            EXPECT_EQ(back.simpleMapCoord[row][col].info, map.simpleMapCoord[row][col].info) << row << "," << col;
        }
    }
}

}  // namespace
