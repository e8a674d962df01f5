/*
 * Drives the cost popup through a menu screen's PopupManager and checks its price line, its
 * message and the answer it keeps. The fixture puts a ServerData and a text sheet in place,
 * registers the real CostPopup and only then builds the screen. Tests open a popup through Open,
 * read the widgets of the component it returns, and close it before opening the next.
 */
#include "WidgetTestSupport.h"

#include "data/ServerData.h"
#include "ui/widgets/CostPopup.h"

#include <optional>

using namespace uitest;
using namespace widgettest;
using GOODSTYPE = CostPopup::GOODSTYPE;

namespace {

class CostPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerData::Instance = &store;
        texts.sheet["강화 확인"] = "강화할까요?";
        RegisterReal<CostPopup>();
        m = MakeMenuScreen().popups;
    }
    // The global points at a member of this fixture, so it is cleared before store is destroyed.
    void TearDown() override { ServerData::Instance = nullptr; }

    // Goes through the manager as a caller would; the result is null when GetPopup reports nothing
    // after the call.
    CostPopup* Open(GOODSTYPE type, int cost, std::optional<std::string> msg, std::optional<std::string> phrase) {
        m->OpenCost(type, cost, msg, phrase);
        return m->GetPopup() ? m->GetPopup()->GetComponent<CostPopup>() : nullptr;
    }
    // Searches by type, so the order of _GoodsItems does not matter; a missing type throws and
    // fails the test.
    const CostPopup::GoodsItem& Item(CostPopup* p, GOODSTYPE type) {
        for (const auto& g : p->widgets._GoodsItems) {
            if (g._GoodsType == type) return g;
        }
        throw std::runtime_error("no entry");
    }

    // Members are destroyed in reverse order, so the harness goes before the texts and the store.
    ServerData store;
    FakeTexts texts;
    engine::testing::Harness h;
    PopupManager* m = nullptr;
};

// A cost of -1 hides the whole price group, while 0 is a real price shown as "0".
TEST_F(CostPopupTest, ThePriceLineShowsOnlyTheAskedCurrency) {
    const struct {
        GOODSTYPE type;
        int cost;
        bool shown;
        const char* text;
    } cases[] = {
        {GOODSTYPE::crystal, 12345, true, "12,345"},
        {GOODSTYPE::money, 0, true, "0"},
        {GOODSTYPE::fuel, -1, false, nullptr},
    };
    for (const auto& c : cases) {
        CostPopup* p = Open(c.type, c.cost, "msg", std::nullopt);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Active(p->widgets._RectGoodsGroup), c.shown) << c.cost;
        EXPECT_TRUE(Active(p->widgets._TextContent)) << "the message shows with or without a price";
        if (c.shown) {
            for (const auto& g : p->widgets._GoodsItems) EXPECT_EQ(Active(g._RectItem), g._GoodsType == c.type);
            EXPECT_EQ(Item(p, c.type)._TextCost->text(), c.text);
        }
        m->ClosePopup();
    }
}

TEST_F(CostPopupTest, TheMessageIsTheTextItselfElseThePhraseAndOnlyNoTextHidesIt) {
    CostPopup* p = Open(GOODSTYPE::money, 10, "새로고침 {0}", "강화 확인");
    EXPECT_EQ(p->widgets._TextContent->text(), "새로고침 {0}") << "a message is shown as it is, not looked up";
    m->ClosePopup();

    p = Open(GOODSTYPE::money, 10, std::nullopt, "강화 확인");
    EXPECT_EQ(p->widgets._TextContent->text(), "강화할까요?");
    m->ClosePopup();

    // An empty string still counts as a message: the line stays active without text and the phrase
    // is not used.
    p = Open(GOODSTYPE::money, 10, std::string{}, "강화 확인");
    EXPECT_TRUE(Active(p->widgets._TextContent));
    EXPECT_EQ(p->widgets._TextContent->text(), "");
    m->ClosePopup();

    p = Open(GOODSTYPE::money, 10, std::nullopt, std::nullopt);
    EXPECT_FALSE(Active(p->widgets._TextContent));
}

TEST_F(CostPopupTest, EachShowWaitsForANewAnswerAndClosingEmptiesTheMessage) {
    engine::testing::UiDriver driver(h);
    CostPopup* p = Open(GOODSTYPE::crystal, 100, "buy?", std::nullopt);
    // Read straight after opening, before Settle, so the opening call itself must have reset the
    // answer.
    EXPECT_EQ(p->isAgree, CostPopup::Check::None);
    Settle(h);
    ASSERT_TRUE(driver.Tap(p->widgets._Button_OK));
    EXPECT_EQ(p->isAgree, CostPopup::Check::Agree);
    EXPECT_TRUE(m->Stack_Popup.empty());
    EXPECT_EQ(p->widgets._TextContent->text(), "");

    p = Open(GOODSTYPE::crystal, 100, "buy?", std::nullopt);
    EXPECT_EQ(p->isAgree, CostPopup::Check::None) << "the last answer does not carry over";
    Settle(h);
    ASSERT_TRUE(driver.Tap(p->widgets._Button_NO));
    EXPECT_EQ(p->isAgree, CostPopup::Check::Disagree);
    EXPECT_TRUE(m->Stack_Popup.empty());
}

}  // namespace
