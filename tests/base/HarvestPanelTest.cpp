// The base screen of one country on a small store: laying a country out (the first selection
// silent, the lowest site chosen, placeholders for missing sites), the selection's sound and
// marks, the busy count, the refresh after an action, and countries whose data is incomplete.
#include "tests/base/SiteFixture.h"
#include "tests/ui/PanelTestSupport.h"

#include "base/HarvestBoard.h"
#include "base/HarvestPanel.h"
#include "base/SectorBoard.h"
#include "base/SectorItem.h"
#include "campaign/CountryInfoBoard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using Define::BUILDINGSTATE;
using sitetest::SiteTest;

const std::string kClick = "se 000se Bullet 0.000000";

// Each test starts from an opened panel with no country laid out and one country already in the
// store. A test seeds stars, buildings and player rows first and then calls SetCountryInfo, which
// turns them into site states; after changing a row later, the tests trigger a redraw before they
// check that site again.
class BaseScreen : public SiteTest {
protected:
    void SetUp() override {
        // Has to come first: the root and the store used below are inherited, not made here.
        SiteTest::SetUp();
        panel = HarvestPanel::Create(root);
        panel->Open();
        board = panel->widgets._HarvestBoard;
        country = engine::MakeRef<Country_Info>();
        country->id = "mp0001";
        store->List_Country.push_back(country);
    }
    bool On(const engine::Component* w) const { return w->gameObject()->activeSelf(); }
    SectorItem* Site(int i) const { return board->_SectorItem[static_cast<size_t>(i)]; }
    // Gathers each marked position instead of stopping at the first, so a comparison with {1} also
    // proves that the mark has left the site selected before.
    std::vector<int> Marked() const {
        std::vector<int> out;
        for (int i = 0; i < HarvestBoard::kPositions; ++i)
            if (On(Site(i)->widgets._Image_Select)) out.push_back(i);
        return out;
    }
    const std::vector<std::string>& Played() const { return services.sound.played; }
    std::string Word() const { return panel->widgets._CountryInfoBoard->_LocalPhrase; }
    std::string DetailTitle() const { return panel->widgets._SectorBoard->widgets._TextSector->text(); }

    paneltest::FakeServices services;
    HarvestPanel* panel = nullptr;
    HarvestBoard* board = nullptr;
    engine::Ref<Country_Info> country;
};

// No country is laid out here, so these values must already stand once the screen is open:
// position 0 shows 5 stars, position 5 shows 30.
TEST_F(BaseScreen, SixSitesEachNeedingFiveStarsMoreThanTheOneBefore) {
    ASSERT_EQ(board->_SectorHolder.size(), 6u);
    ASSERT_EQ(board->_SectorItem.size(), 6u);
    ASSERT_EQ(board->_None.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Site(i)->widgets._TextStar->text(), std::to_string(5 * (i + 1))) << i;
        EXPECT_FLOAT_EQ(Site(i)->widgets._ImageButton->alphaHitTestMinimumThreshold(), 0.1f) << i;
    }
}

TEST_F(BaseScreen, OpeningSelectsTheLowestSiteSilentlyAndARequestedSiteWithAClick) {
    // Twenty stars exceed the 5, 10 and 15 shown on the first three positions, so a shortage of
    // stars plays no part in the phrases checked below.
    Stars("mp0001", 20);
    // Out of site order in the table: the lowest site number still comes first.
    Building("bd0003", "mp0001", 3);
    Building("bd0001", "mp0001", 1);
    Building("bd0002", "mp0001", 2);
    // Site 2 is built but has no commander, which gives it another phrase than the unbuilt site 1;
    // the change of phrase below thus shows that the country board follows the selection.
    Row("bd0002")->is_build = 1;
    int changes = 0;
    // Attached before the country is laid out, so it also counts the automatic first selection:
    // that one raises the event once although it plays no sound.
    board->_OnChangeIndex.AddListener([&](int) { ++changes; });

    panel->SetCountryInfo(country);
    EXPECT_EQ(board->_SelectIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Played().empty()) << "the first selection after the screen was made is silent";
    EXPECT_EQ(Marked(), std::vector<int>{0});
    EXPECT_EQ(DetailTitle(), "Sector01");
    EXPECT_EQ(Word(), "건설가능 문구");
    EXPECT_EQ(panel->widgets._CountryInfoBoard->CountryInfo(), country);

    panel->SetSelectIndex(1);
    EXPECT_EQ(Played(), std::vector<std::string>{kClick}) << "the move to the requested site plays the click";
    EXPECT_EQ(Marked(), std::vector<int>{1});
    EXPECT_EQ(DetailTitle(), "Sector02");
    EXPECT_EQ(Word(), "파견가능 문구");
}

TEST_F(BaseScreen, ReassigningTheSameSiteRaisesTheChangeAndRedrawsTheDetailBoard) {
    Stars("mp0001", 20);
    Building("bd0001", "mp0001", 1);
    Building("bd0002", "mp0001", 2);
    panel->SetCountryInfo(country);
    std::vector<int> raised;
    board->_OnChangeIndex.AddListener([&](int i) { raised.push_back(i); });
    // Overwrites the title by hand. The index stays 0, so only a real redraw can bring "Sector01"
    // back.
    panel->widgets._SectorBoard->widgets._TextSector->SetText("stale");

    board->_SelectIndex(0);
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_EQ(DetailTitle(), "Sector01");
    EXPECT_EQ(Played(), std::vector<std::string>{kClick});
}

TEST_F(BaseScreen, HidingTheScreenMakesTheNextSelectionSilentAgain) {
    Stars("mp0001", 20);
    Building("bd0001", "mp0001", 1);
    Building("bd0002", "mp0001", 2);
    panel->SetCountryInfo(country);
    board->_SelectIndex(1);
    ASSERT_EQ(Played().size(), 1u);
    // Dismissing sets isInit again, and the next layout's own selection uses it up. The count
    // therefore stays at 1 through the second SetCountryInfo and reaches 2 only with the selection
    // made after it.
    panel->Dismiss();
    EXPECT_TRUE(panel->isInit);
    panel->Open();
    panel->SetCountryInfo(country);
    EXPECT_EQ(Played().size(), 1u) << "laying the country out again after a hide plays nothing";
    board->_SelectIndex(1);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(BaseScreen, ACountryWithSitesOneToFourShowsTwoPlaceholdersInStateNone) {
    Stars("mp0001", 30);
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // is valid during the call but must not be kept beyond it.
    for (int s = 1; s <= 4; ++s) Building(("bd000" + std::to_string(s)).c_str(), "mp0001", s);
    // Another country's site 5 and a site beyond the screen's six are not shown here.
    Building("bd0015", "mp0002", 5);
    Building("bd0007", "mp0001", 7);
    panel->SetCountryInfo(country);
    for (int i = 0; i < 6; ++i) {
        const bool built = i < 4;
        EXPECT_EQ(On(Site(i)), built) << i;
        EXPECT_EQ(board->_None[static_cast<size_t>(i)]->activeSelf(), !built) << i;
        if (!built) {
            EXPECT_EQ(Site(i)->_State, BUILDINGSTATE::none) << i;
        }
    }
    // Site 7 belongs to this country as well, yet the total is 4 and not 5: only buildings that
    // have a position on the screen are counted.
    EXPECT_EQ(panel->CountFactories().total, 4);
}

TEST_F(BaseScreen, OnlyProducingAndFinishedSitesAreBusy) {
    Stars("mp0001", 30);
    for (int s = 1; s <= 6; ++s) Building(("bd000" + std::to_string(s)).c_str(), "mp0001", s);
    Row("bd0001")->create_time = At(60);       // constructing
    // The bare call matters: it gives the building a player row with its default values, which
    // reads as constructed. Site 6 gets no row at all and stays constructAble.
    Row("bd0002");                             // constructed
    Running("bd0003", 600);                    // harvesting
    Running("bd0004", -60);                    // harvested
    auto waiting = Running("bd0005", 600);     // waiting with a commander
    // Same 600 seconds as site 3; clearing is_start alone turns harvesting into waiting with a
    // commander.
    waiting->is_start = 0;
    panel->SetCountryInfo(country);
    // The states are asserted first, since the count below means something only if the six sites
    // really cover six different states.
    ASSERT_EQ(Site(0)->_State, BUILDINGSTATE::constructing);
    ASSERT_EQ(Site(1)->_State, BUILDINGSTATE::constructed);
    ASSERT_EQ(Site(2)->_State, BUILDINGSTATE::harvesting);
    ASSERT_EQ(Site(3)->_State, BUILDINGSTATE::harvested);
    ASSERT_EQ(Site(4)->_State, BUILDINGSTATE::waitingWith);
    ASSERT_EQ(Site(5)->_State, BUILDINGSTATE::constructAble);
    const HarvestPanel::FactoryCount count = panel->CountFactories();
    // Busy are sites 3 and 4, harvesting and harvested: a finished harvest still occupies its site
    // until it is collected. The total of 6 includes the site that was never built.
    EXPECT_EQ(count.busy, 2);
    EXPECT_EQ(count.total, 6);
}

TEST_F(BaseScreen, AnActionRedrawsEverySiteAndKeepsTheSelection) {
    Stars("mp0001", 20);
    auto first = Building("bd0001", "mp0001", 1);
    auto second = Building("bd0002", "mp0001", 2);
    panel->SetCountryInfo(country);
    board->_SelectIndex(1);
    ASSERT_EQ(Site(1)->_State, BUILDINGSTATE::constructAble);
    ASSERT_EQ(Word(), "건설가능 문구");

    // The answer of a build replaced the player's rows.
    Row("bd0002")->create_time = At(300);
    // The refresh is handed the building acted on, while the board keeps its own index; position 1
    // must stay selected and not fall back to the lowest site as in a first layout.
    panel->OnClickSectorButton(second);
    EXPECT_EQ(board->_SelectIndex(), 1);
    EXPECT_EQ(Marked(), std::vector<int>{1});
    EXPECT_EQ(Site(1)->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(panel->widgets._SectorBoard->State(), BUILDINGSTATE::constructing);
    EXPECT_EQ(Word(), "건설중 문구");

    // A headquarters action leaves the detail board on its building.
    panel->OnClickHarvestCenter(country);
    EXPECT_EQ(board->_SelectIndex(), 1);
    EXPECT_EQ(DetailTitle(), "Sector02");
    (void)first;
}

TEST_F(BaseScreen, TheRowsCountrySetterLaysTheSitesOutAgain) {
    Stars("mp0001", 20);
    Building("bd0001", "mp0001", 1);
    panel->SetCountryInfo(country);
    ASSERT_EQ(Site(0)->_State, BUILDINGSTATE::constructAble);
    Row("bd0001")->create_time = At(300);
    // The id equals the one already shown. The setter must not skip the work for an unchanged id,
    // or the new create_time would not reach the site.
    panel->BaseSetCountryID("mp0001");
    EXPECT_EQ(board->_CountryID(), "mp0001");
    EXPECT_EQ(Site(0)->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(panel->BaseSites().size(), 6u);
}

TEST_F(BaseScreen, ACountryWithoutBuildingsShowsOnlyPlaceholders) {
    panel->SetCountryInfo(country);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(On(Site(i))) << i;
        EXPECT_TRUE(board->_None[static_cast<size_t>(i)]->activeSelf()) << i;
        EXPECT_EQ(Site(i)->_State, BUILDINGSTATE::none) << i;
    }
    EXPECT_TRUE(Marked().empty());
    // Placeholders do not count as factories, so the total is 0 although the screen has six
    // positions.
    EXPECT_EQ(panel->CountFactories().total, 0);
    // A press on a position without a building (the tutorial's or an opener's) changes nothing
    // but the marks.
    board->_SelectIndex(2);
    EXPECT_EQ(Marked(), std::vector<int>{2});
    EXPECT_EQ(panel->widgets._CountryInfoBoard->_LocalPhrase, "관리구역 선택");
}

TEST_F(BaseScreen, TheSiteButtonSelectsItsPositionAndHelpOpensAsAClick) {
    Stars("mp0001", 20);
    Building("bd0001", "mp0001", 1);
    Building("bd0002", "mp0001", 2);
    panel->SetCountryInfo(country);
    // Goes through the button and not through the board's setter, which proves that the button at
    // position 1 is wired to index 1.
    Site(1)->widgets._ButtonSector->onClick.Invoke();
    EXPECT_EQ(board->_SelectIndex(), 1);
    panel->widgets._ButtonHelp->onClick.Invoke();
    EXPECT_EQ(services.popups.helps, std::vector<std::string>{"pt0009:click"});
    // Laying out the country was silent, so the two entries are the move to site 2 and the help
    // button.
    EXPECT_EQ(Played(), (std::vector<std::string>{kClick, kClick}));
}

}  // namespace
