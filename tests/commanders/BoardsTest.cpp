// The numbers the detail, equip and level-up boards write, and the commander stats without armory.
#include "CommanderStore.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharEquip.h"
#include "commanders/CharacterLevelUpPopup.h"
#include "data/Command_Info.h"
#include "data/Command_Stat.h"

#include <cstring>

using cmdtest::CommanderStore;

namespace {

// Adds level rows to the commander store and offers helpers that fill in just the armory, training
// and medal data a test needs. The helpers change the store in place, so they must run before the
// stats are computed.
class BoardNumbers : public CommanderStore {
protected:
    void SetUp() override {
        CommanderStore::SetUp();
        // Only these levels get rows here, and only with rating and level set; a test that needs
        // another level or rating depends on what the base fixture supplies.
        for (int level : {1, 2, 6, 11, 28}) {
            for (const char* rating : {"rt0001", "rt0002"}) {
                CharLevel_Info l;
                l.rating_id = rating;
                l.level = level;
                store.List_CharLevel.push_back(engine::MakeRef<CharLevel_Info>(l));
                ArmoryLevel_Info a;
                a.rating_id = rating;
                a.level = level;
                store.List_ArmoryLevel.push_back(engine::MakeRef<ArmoryLevel_Info>(a));
            }
        }
    }
    // Returns the stored row itself, so a test can change a base stat for all commanders of that
    // kind. An unknown id throws instead of handing back a row that nobody reads.
    Character_Info& Kind(const char* id) {
        for (auto& c : store.List_CharacterInfo)
            if (c->id == id) return *c;
        throw std::runtime_error(id);
    }
    void AddArmory(const char* id, int hp, int def, int avoid) {
        Armory_Info a;
        a.id = id;
        a.property_id = "ab0001";
        a.rating_id = "rt0001";
        a.hp = hp;
        a.def = def;
        a.avoid = avoid;
        store.List_Armory.push_back(engine::MakeRef<Armory_Info>(a));
    }
    // The row is shared with the store, and its seq is what a commander's armory_seq must hold to
    // wear it.
    engine::Ref<UserArmoryInven_Info> OwnArmory(int seq, const char* id, int level) {
        auto a = engine::MakeRef<UserArmoryInven_Info>();
        a->seq = seq;
        a->armory_id = id;
        a->level = level;
        store.List_User_Armory.push_back(a);
        return a;
    }
    // The worked example's training and medal: two +10 % AP abilities and a +10 % AP medal for all.
    void TrainingAndMedal(const char* kind) {
        CharacterTacticalTraining_Info board;
        board.id = "tt0001";
        // Cells start as "0", which yields no ability; just three of the six get one. Tests that
        // learn the entire grid therefore still count three.
        board.tta_id = engine::Grid<engine::Str>(2, 3, "0");
        board.tta_id(0, 0) = "tta1";
        board.tta_id(0, 1) = "tta2";
        board.tta_id(1, 2) = "tta3";
        store.List_CharacterTTInfo.push_back(engine::MakeRef<CharacterTacticalTraining_Info>(board));
        // Three equal abilities of +10 % each, so the number of learnt cells decides the bonus.
        // They are added in id order, which lets a test reach tta1 and tta2 as rows 0 and 1.
        for (const char* id : {"tta1", "tta2", "tta3"}) {
            CharacterTacticalTrainingAbility_Info a;
            a.id = id;
            a.tta_type = 1;
            a.st_id = "st0001";
            a.is_add_state = 1;
            a.is_percent = 1;
            a.param = 10;
            a.skill_id = "0";
            a.icon_name = std::string(id) + ".png";
            store.List_CharacterTTAInfo.push_back(engine::MakeRef<CharacterTacticalTrainingAbility_Info>(a));
        }
        // Links the board to the kind, so all commanders of that kind share it; what is learnt is
        // kept per commander in is_tta.
        Kind(kind).tt_id = "tt0001";
        Medal_Info m;
        m.id = "md0001";
        m.me_id_1 = "me0404";  // names no effect: the second still applies
        m.me_id_2 = "me0001";
        m.is_percent_2 = 1;
        m.param2 = 10;
        store.List_Medal.push_back(engine::MakeRef<Medal_Info>(m));
        MedalEffect_Info e;
        e.id = "me0001";
        e.me_type = 1;
        e.property_id = "ab0000";
        e.st_id = "st0001";
        e.is_add_type = 1;
        store.List_MedalEffect.push_back(engine::MakeRef<MedalEffect_Info>(e));
        auto owned = engine::MakeRef<UserMedal_Info>();
        // Commanders wear the medal by this number, so tests write 77 into md_seq_1.
        owned->seq = 77;
        owned->medal_id = "md0001";
        store.List_User_Medal.push_back(owned);
    }
};

// Base AP 50 becomes 55 at level 11, the two learnt abilities together add 20 % for 66, and the
// medal's 10 % on top gives 72.6. Adding all three bonuses first would give 71.5, so the order of
// the steps shows in the result.
TEST_F(BoardNumbers, StatsWithoutArmoryFollowTheSameStepsBitForBit) {
    Character_Info& kind = Kind("ch0001");
    kind.ap = 50;
    TrainingAndMedal("ch0001");
    const auto c = Own(1, "ch0001", 11);
    // Only tta1 and tta2 are learnt; tta3 at (1, 2) stays out of the sum.
    c->is_tta(0, 0) = 1;
    c->is_tta(0, 1) = 1;
    c->md_seq_1 = 77;
    const UnequipChar_Stat stat(Command_Info(c), store);
    const float want = 72.59999847f;
    // Compares the bytes and not a rounded value, so even a rearranged single-precision
    // calculation that differs in the last bit fails.
    EXPECT_EQ(std::memcmp(&stat.char_stat.ap, &want, sizeof want), 0) << stat.char_stat.ap;
    EXPECT_EQ(stat.char_stat.ls, 55.0f);
    // With an armory, the commander's three stats come out the same.
    AddArmory("ar1001", 100, 10, 10);
    c->armory_seq = OwnArmory(5, "ar1001", 1)->seq;
    const Command_Stat full(Command_Info(c), store);
    EXPECT_EQ(full.char_stat.ap, stat.char_stat.ap);
}

// Starts from the same training and medal and then bends each row: tta1 gets another type, tta2
// becomes a flat subtraction of 5, and the medal effect is given another branch. Only the
// subtraction may remain, so AP 100 ends at 95.
TEST_F(BoardNumbers, StatsWithoutArmorySkipNonCommanderAbilitiesAndOtherBranchesMedals) {
    TrainingAndMedal("ch0001");
    store.List_CharacterTTAInfo.rows()[0]->tta_type = 2;
    store.List_CharacterTTAInfo.rows()[1]->is_add_state = 2;
    store.List_CharacterTTAInfo.rows()[1]->is_percent = 0;
    store.List_CharacterTTAInfo.rows()[1]->param = 5;
    store.List_MedalEffect.rows()[0]->property_id = "ab0002";
    const auto c = Own(1, "ch0001", 1);
    c->is_tta(0, 0) = 1;
    c->is_tta(0, 1) = 1;
    c->md_seq_1 = 77;
    const UnequipChar_Stat stat(Command_Info(c), store);
    EXPECT_EQ(stat.char_stat.ap, 95.0f) << "100, less 5, nothing else";
    EXPECT_EQ(stat.char_stat.smt, 40.0f);
}

// Checks the written texts, where the rounding can be seen. A commander gains 1 % per level above
// the first: 50 at level 2 is 50.5 and shows 50, while 30 at level 6 is 31.5 and shows 32, as
// halves go to the even number.
TEST_F(BoardNumbers, DetailRowsRoundHalvesToEvenAndTheArmoryBonusRoundsInTheText) {
    Kind("ch0001").ap = 50;  // level 2: 50.5, an even 50
    Kind("ch0001").ls = 38;
    Kind("ch0002").ap = 30;  // level 6: 31.5, an even 32
    // Without a commander the sums read "-" but the bonus still reads "(+0)".
    const auto none = CharBotInfo::ComputeStats(store, nullptr);
    EXPECT_EQ(none.charSum[0], "-");
    EXPECT_EQ(none.armoryPlus[2], "(+0)");

    const auto a = Own(1, "ch0001", 2);
    auto stats = CharBotInfo::ComputeStats(store, a);
    EXPECT_EQ(stats.charSum[0], "50");
    EXPECT_EQ(stats.charPlus[0], "(+0)");
    EXPECT_EQ(stats.armorySum[0], "-");
    const auto b = Own(2, "ch0002", 6);
    EXPECT_EQ(CharBotInfo::ComputeStats(store, b).charSum[0], "32");

    // hp 16 at armory level 28 is 37.6 alone; with LS 38 the total is 51.888, shown 52.
    AddArmory("ar1001", 16, 0, 0);
    const auto armed = Own(3, "ch0001", 1);
    armed->armory_seq = OwnArmory(9, "ar1001", 28)->seq;
    stats = CharBotInfo::ComputeStats(store, armed);
    EXPECT_EQ(stats.armorySum[0], "52");
    // The bonus is the total less the armory's own value, 51.888 - 37.6 = 14.288, and is rounded
    // only when written.
    EXPECT_EQ(stats.armoryPlus[0], "(+14)");

    // A material commander: plain level-scaled numbers.
    const auto material = Own(4, "ch1001", 11);
    stats = CharBotInfo::ComputeStats(store, material);
    // 100 at level 11 is 110 by level alone, and nothing is shown as a bonus.
    EXPECT_EQ(stats.charSum[0], "110");
    EXPECT_EQ(stats.charPlus[0], "(+0)");
}

// Covers the order in which learnt abilities are listed, grids that do not match in shape, the
// limit of nine, and material commanders, who have no training at all.
TEST_F(BoardNumbers, TrainingCellsReadRowsInColumnOrderOneZeroTwoAndStayInsideBothGrids) {
    TrainingAndMedal("ch0003");
    const auto c = Own(1, "ch0003", 1);  // rt0003: seven open cells
    c->is_tta(0, 0) = 1;
    c->is_tta(0, 1) = 1;
    auto cells = CharBotInfo::ComputeTraining(store, *c);
    ASSERT_EQ(cells.learnt.size(), 2u);
    // Both cells are in row 0. Column 1 is read before column 0, so tta2 comes out ahead of tta1.
    EXPECT_EQ(cells.learnt[0]->id, "tta2");
    EXPECT_EQ(cells.learnt[1]->id, "tta1");
    EXPECT_EQ(cells.open, 7);

    // A learnt grid of another shape than the board's reads only the cells both have.
    c->is_tta = engine::Grid<int>(5, 5, 1);
    cells = CharBotInfo::ComputeTraining(store, *c);
    // The 5 by 5 grid marks more cells than the 2 by 3 board has; of the six shared ones only
    // three hold an ability.
    EXPECT_EQ(cells.learnt.size(), 3u);
    c->is_tta = engine::Grid<int>(1, 1, 1);
    // The single shared cell is (0, 0), which holds tta1.
    EXPECT_EQ(CharBotInfo::ComputeTraining(store, *c).learnt.size(), 1u);

    // A board of twelve learnt abilities shows nine.
    auto& board = *store.List_CharacterTTInfo.rows()[0];
    board.tta_id = engine::Grid<engine::Str>(4, 3, "tta1");
    c->is_tta = engine::Grid<int>(4, 3, 1);
    EXPECT_EQ(CharBotInfo::ComputeTraining(store, *c).learnt.size(), 9u);

    const auto material = Own(2, "ch1001", 1);
    material->is_tta = engine::Grid<int>(4, 3, 1);
    // A filled learnt grid makes no difference for a material commander: no abilities and no open
    // cells.
    EXPECT_TRUE(CharBotInfo::ComputeTraining(store, *material).learnt.empty());
    EXPECT_EQ(CharBotInfo::ComputeTraining(store, *material).open, 0);
}

// Compares a worn armory with a chosen one. Entries 1, 2 and 3 of the arrays are hp, def and
// avoid; def goes from 40 to 52 and shows an up mark with 12.0, avoid from 20 to 10 a down mark
// with 10.0. The amount is written without a sign, as the mark already tells the direction.
TEST_F(BoardNumbers, EquipComparisonMarksEachChangeUpOrDown) {
    AddArmory("ar1001", 1250, 40, 20);
    AddArmory("ar1002", 1250, 52, 10);
    const auto c = Own(1, "ch0001", 1);
    c->armory_seq = OwnArmory(5, "ar1001", 1)->seq;
    const auto chosen = OwnArmory(6, "ar1002", 1);
    const CharEquip::Comparison cmp = CharEquip::Compare(store, *c, *chosen);
    EXPECT_EQ(cmp.before[2], "40");
    EXPECT_EQ(cmp.after[2], "52");
    EXPECT_EQ(cmp.change[2], "▲12.0");
    EXPECT_FALSE(cmp.down[2]);
    EXPECT_EQ(cmp.change[1], "▲0") << "equal hp is an up mark with 0";
    EXPECT_EQ(cmp.change[3], "▼10.0");
    EXPECT_TRUE(cmp.down[3]);

    // A commander without armory starts from 0, so the whole value of the chosen piece counts as
    // gain; hp is written without decimals and with a thousands comma.
    const auto bare = Own(2, "ch0001", 1);
    const CharEquip::Comparison fresh = CharEquip::Compare(store, *bare, *chosen);
    EXPECT_EQ(fresh.before[0], "0");
    EXPECT_EQ(fresh.before[1], "0");
    EXPECT_EQ(fresh.change[1], "▲1,250");
    EXPECT_FALSE(fresh.down[0]);
}

// The two arguments are the commander before and after. The text shows the first level in full,
// then the second and the difference, 7 - 3 = 4; a null commander gives "-" instead of a text.
TEST_F(BoardNumbers, LevelUpTextsShowTheChangeAndTheStatsAtEachLevel) {
    Kind("ch0001").ap = 200;
    const auto before = Own(1, "ch0001", 3);
    const auto after = Own(2, "ch0001", 7);
    EXPECT_EQ(CharacterLevelUpPopup::LevelText(before.get(), after.get()), "LV.3▶7(+4)");
    EXPECT_EQ(CharacterLevelUpPopup::LevelText(nullptr, after.get()), "-");
    // Changes the stored rows directly so the same two commanders can be read again: AP 200 at
    // level 1 stays 200, and ten levels more add 10 % for 220.
    before->level = 1;
    after->level = 11;
    EXPECT_EQ(CharacterLevelUpPopup::StatTexts(before.get())[0], "200");
    EXPECT_EQ(CharacterLevelUpPopup::StatTexts(after.get())[0], "220");
    EXPECT_EQ(CharacterLevelUpPopup::StatTexts(nullptr)[2], "-");
}

}  // namespace
