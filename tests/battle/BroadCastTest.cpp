// The battle ticker: messages filled from their keys and parameters through the tolerant
// formatter, the two-slot strip and the log with its geometry and window.
#include "tests/battle/BattleRig.h"

#include "battle/BroadCast.h"
#include "data/Localizing.h"
#include "engine/core/Service.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace battle_test {
namespace {

// Stands in for the localizer with two words only: the Korean for "increase" gives UP and the one
// for "decrease" gives DOWN. Any other key gives an empty string, so a wrong lookup shows up as a
// gap in the filled message.
class FakeLocalizing : public Define::ILocalizing {
public:
    std::string GetText(std::string_view key) const override {
        if (key == "증가") return "UP";
        if (key == "감소") return "DOWN";
        return {};
    }
    std::string language() const override { return "Korean"; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font) const override { return nullptr; }
};

// Builds one text row. The Japanese column gets the same text behind "JP ", so a message filled
// from the wrong language column cannot match the expected Korean one.
Localize_Info Text(const std::string& type, const std::string& key, const std::string& name, const std::string& info) {
    Localize_Info row;
    row.type = type;
    row.key = key;
    row.kr_name = name;
    row.kr_info = info;
    row.jp_info = "JP " + info;
    return row;
}

class BroadCastTest : public BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        // The ticker is built before the rows below reach the store, so the tests that expect a
        // text also rely on it reading the notices no earlier than its first message.
        ticker = battle::BroadCast::Build(root->transform());
        auto& dic = store->Dic_LocalizeInfo;
        dic["CHA"] = engine::List<Localize_Info>({Row(Text("CHA", "ch01", "Kim", "")), Row(Text("CHA", "ch02", "Lee", ""))});
        dic["WP"] = engine::List<Localize_Info>({Row(Text("WP", "wp01", "Gun", ""))});
        dic["STATS"] = engine::List<Localize_Info>({Row(Text("STATS", "st0009", "Hit", ""))});
        // The templates cover what the formatter must cope with: arguments out of order (no0010
        // names {1} before {0}), an index beyond the parameters ({5} in no0019) and stray braces.
        // no0027 and no0099 are left without a row on purpose.
        dic["BOT_NOTICE"] = engine::List<Localize_Info>({
            Row(Text("BOT_NOTICE", "no0009", "", "Battle!")),
            Row(Text("BOT_NOTICE", "no0010", "", "{1} hit {0} with {2} for {3}")),
            Row(Text("BOT_NOTICE", "no0011", "", "{0} hit {1} with {2} for {3}")),
            Row(Text("BOT_NOTICE", "no0015", "", "{0}: {1} {2} by {3}")),
            Row(Text("BOT_NOTICE", "no0016", "", "{0} healed {1} by {2}")),
            Row(Text("BOT_NOTICE", "no0019", "", "{0} down {5} }{")),
            Row(Text("BOT_NOTICE", "no0020", "", "{0} gone")),
        });
    }
    std::string SlotText(battle::BroadCastItem* slot) const { return slot->_Text->text(); }

    FakeLocalizing localizing;
    // Declared after the localizer it points to: members are destroyed in reverse order, so the
    // registration ends while the object is still alive.
    engine::ScopedService<Define::ILocalizing> localizingReg{&localizing};
    battle::BroadCast* ticker = nullptr;
};

// One message case. The name becomes the test's suffix, so it must be unique and alphanumeric; an
// empty icon means that no commander is shown.
struct Line {
    const char* name;
    const char* id;
    std::vector<battle::BroadCastParam> params;
    const char* txt;
    const char* icon;
};

class Lines : public BroadCastTest, public ::testing::WithParamInterface<Line> {};

TEST_P(Lines, AreFilledFromTheirKeyAndParameters) {
    const Line& l = GetParam();
    const battle::BroadCastContent c = ticker->MakeContent(l.id, l.params);
    EXPECT_EQ(c.txt, l.txt);
    EXPECT_EQ(c.char_id, l.icon);
}

// For no0015 the third parameter is a kind, not a number to print: 1 and 3 read as a rise, 0, 2
// and 4 as a fall. So {ch01, st0009, 1, 5} fills {0} with Kim, {1} with Hit, {2} with UP and {3}
// with 5. Floats print without trailing zeros, 3.0 as "3". The last two cases differ in the icon:
// no0099 yields neither text nor icon, while no0027 lacks only its text and keeps ch01.
INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    ::testing::Values(
        Line{"OwnAttack", "no0011", {std::string("ch01"), std::string("ch02"), std::string("wp01"), 12.5f},
             "Kim hit Lee with Gun for 12.5", "ch01"},
        Line{"EnemyAttackStillShowsTheOwnUnit", "no0010", {std::string("ch01"), std::string("ch02"), std::string("wp01"), 3.0f},
             "Lee hit Kim with Gun for 3", "ch01"},
        Line{"EnemyHealHasNoIcon", "no0016", {std::string("ch02"), 40.0f, std::string("Rain")}, "Lee healed 40 by Rain", ""},
        Line{"Rise", "no0015", {std::string("ch01"), std::string("st0009"), 1, 5}, "Kim: Hit UP by 5", "ch01"},
        Line{"Fall", "no0015", {std::string("ch01"), std::string("st0009"), 2, 5}, "Kim: Hit DOWN by 5", "ch01"},
        Line{"NoDirectionIsAFall", "no0015", {std::string("ch01"), std::string("st0009"), 0, 5}, "Kim: Hit DOWN by 5", "ch01"},
        Line{"KindThreeIsARise", "no0015", {std::string("ch01"), std::string("st0009"), 3, 5}, "Kim: Hit UP by 5", "ch01"},
        Line{"KindFourIsAFall", "no0015", {std::string("ch01"), std::string("st0009"), 4, 5}, "Kim: Hit DOWN by 5", "ch01"},
        Line{"OwnDestroyed", "no0019", {std::string("ch01")}, "Kim down {5} }{", "ch01"},
        Line{"EnemyDestroyedHasNoIcon", "no0020", {std::string("ch02")}, "Lee gone", ""},
        Line{"UnknownKeyIsEmpty", "no0099", {std::string("ch01")}, "", ""},
        Line{"KeyWithoutRowIsEmpty", "no0027", {std::string("ch01")}, "", "ch01"}),
    [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

TEST_F(BroadCastTest, AKeyAloneShowsItsTextAndEveryMessageIsLoggedEvenAnEmptyOne) {
    ticker->Call("no0009");
    ticker->Call("no0099", {std::string("ch01")});
    ASSERT_EQ(ticker->contents.size(), 2u);
    EXPECT_EQ(ticker->contents[0].txt, "Battle!");
    EXPECT_EQ(ticker->contents[0].char_id, "");
    EXPECT_EQ(ticker->contents[1].txt, "");
    EXPECT_EQ(ticker->items.size(), 2u);
}

TEST_F(BroadCastTest, TheTextsAreLoadedWhenFirstNeeded) {
    // The list is held here while its key is gone from the store, then put back before the first
    // Call, which has to pick it up.
    auto texts = store->Dic_LocalizeInfo["BOT_NOTICE"];
    store->Dic_LocalizeInfo.erase("BOT_NOTICE");
    auto* late = battle::BroadCast::Build(root->transform());
    EXPECT_TRUE(late->list_localize.empty());
    store->Dic_LocalizeInfo["BOT_NOTICE"] = texts;
    late->Call("no0009");
    EXPECT_EQ(late->contents.back().txt, "Battle!");
}

TEST_F(BroadCastTest, TheStripSlidesEachSettledMessageIntoTheOtherSlot) {
    ticker->Call("no0009");
    ticker->Call("no0020", {std::string("ch02")});
    EXPECT_EQ(SlotText(ticker->_Item01), "Battle!");
    EXPECT_EQ(SlotText(ticker->_Item02), "") << "the second of a frame goes to the log only";
    EXPECT_EQ(ticker->items.size(), 2u);
    // The slide must end before the next Call, since a message that arrives during it reaches the
    // log but no slot.
    h.StepSeconds(0.3);
    EXPECT_FALSE(ticker->isTween);
    EXPECT_FLOAT_EQ(ticker->_Item01->_RT->anchoredPosition().y, 0);
    ticker->Call("no0019", {std::string("ch01")});
    h.StepSeconds(0.3);
    // After a slide has settled, stanby is the slot in view at height 0, and the other one waits
    // at -24. It therefore changes with each settled message.
    EXPECT_EQ(ticker->stanby, ticker->_Item02->_RT);
    EXPECT_EQ(SlotText(ticker->_Item02), "Kim down {5} }{");
    EXPECT_FLOAT_EQ(ticker->_Item02->_RT->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(ticker->_Item01->_RT->anchoredPosition().y, -24) << "slid out and put back below";
    ticker->Call("no0009");
    h.StepSeconds(0.3);
    EXPECT_EQ(ticker->stanby, ticker->_Item01->_RT) << "the third settled message takes the first one's slot";
}

// Row n sits at -(24 + 29n), so the fourth is at -(24 + 87) = -111. With three rows the content is
// 116 high, which is four steps of 29.
TEST_F(BroadCastTest, LogRowsStackDownTheContent) {
    for (int i = 0; i < 3; ++i) ticker->Call("no0009");
    EXPECT_FLOAT_EQ(ticker->_Content->sizeDelta().y, 116);
    EXPECT_FLOAT_EQ(ticker->_Content->sizeDelta().x, 703);
    ticker->Call("no0009");
    ASSERT_EQ(ticker->items.size(), 4u);
    EXPECT_FLOAT_EQ(ticker->items[3]->anchoredPosition().y, -111);
    EXPECT_FLOAT_EQ(ticker->items[0]->anchoredPosition().y, -24);
}

TEST_F(BroadCastTest, OnlyTheRowsInsideTheLogWindowAreShown) {
    for (int i = 0; i < 20; ++i) ticker->Call("no0009");
    ticker->OpenClick();
    h.Step();
    // The handler is called directly, as nothing here drags the list. Row 14 starts at 24 + 406 =
    // 430, inside the 450, and row 15 at 459, outside it.
    ticker->OnScroll();
    // 450 high: the rows whose top lies 24 + n x 29 below the top edge, n up to 14.
    for (size_t n = 0; n < ticker->items.size(); ++n)
        EXPECT_EQ(ticker->items[n]->gameObject()->activeSelf(), n <= 14) << n;
}

// OpenClick is a toggle, and the arrow's angle must follow the window: 0 when open, 180 when
// closed.
TEST_F(BroadCastTest, TheLogWindowOpensAndCloses) {
    EXPECT_FALSE(ticker->_ScrollView->activeSelf());
    ticker->OpenClick();
    EXPECT_TRUE(ticker->_ScrollView->activeSelf());
    EXPECT_NEAR(ticker->_ImageArrow->localEulerAngles().z, 0, 1e-3);
    ticker->OpenClick();
    EXPECT_FALSE(ticker->_ScrollView->activeSelf());
    EXPECT_NEAR(ticker->_ImageArrow->localEulerAngles().z, 180, 1e-3);
    // Opened again first, so that CloseClick is tried on an open window and has something to
    // change.
    ticker->OpenClick();
    ticker->CloseClick();
    EXPECT_FALSE(ticker->_ScrollView->activeSelf());
    EXPECT_NEAR(ticker->_ImageArrow->localEulerAngles().z, 180, 1e-3);
}

}  // namespace
}  // namespace battle_test
