// The country board of the base screen: cleared share and gauge from normal stages only, stars by
// difficulty from the mission flags, the word of a building state and the way to the stage screen.
#include "tests/campaign/WorldMapFixture.h"

#include "campaign/CountryInfoBoard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using worldtest::WorldMapTest;
using Define::BUILDINGSTATE;

// Sets up the country board on the home screen and drives it through its own calls: CountryInfo
// for a country, SetWord for a building state, OnTryBattleReadyClick for the way on. Tests first
// write stage rows with Flags or NoStages, since the board is compared with what the store holds
// when CountryInfo is called. SetUp runs the base first because the board hangs on Home()'s
// transform. Country looks rows up by id in the same store.
class CountryBoard : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        board = CountryInfoBoard::Create(Home()->transform(), {0, 0});
    }
    static engine::Ref<Country_Info> Country(const char* id) {
        for (const auto& c : Store().List_Country)
            if (c->id == id) return c;
        // An unknown id gives null, and CountryInfo(nullptr) keeps the old display, so a mistyped
        // id shows up as stale values and not as a crash.
        return nullptr;
    }
    static void Flags(const std::string& stage_id, int m1, int m2, int m3) {
        Clear(stage_id, 0);
        // Relies on Clear having just put its row at the end of the list; another row added in
        // between would get the flags instead.
        const auto& row = Store().List_User_Stage[Store().List_User_Stage.size() - 1];
        row->is_mission_1 = m1;
        row->is_mission_2 = m2;
        row->is_mission_3 = m3;
    }
    CountryInfoBoard* board = nullptr;
};

TEST_F(CountryBoard, SharesCountNormalStagesAndStarsCountFlagsOfOne) {
    NoStages();
    const auto normal = Define::StageRules::MapStages(Store(), "mp0002", "df0001");
    const auto hard = Define::StageRules::MapStages(Store(), "mp0002", "df0002");
    // Seven normal clears read as 70%, so the map counts ten normal stages. Stars are 7 for the
    // first flag plus 1 for the third flag of stage 0, which makes 8. The three hard clears give 3
    // x 2 = 6 stars and leave the share alone.
    for (int i = 0; i < 7; ++i) Flags(normal[static_cast<size_t>(i)]->id.str(), 1, 0, i == 0 ? 1 : 0);
    for (int i = 0; i < 3; ++i) Flags(hard[static_cast<size_t>(i)]->id.str(), 1, 1, 0);
    Flags("st0001", 1, 1, 1);  // another country's stars stay there
    board->CountryInfo(Country("mp0002"));
    EXPECT_EQ(board->widgets._TextPercent->text(), "70%");
    EXPECT_FLOAT_EQ(board->widgets._ImageGage->fillAmount(), 0.7f);
    EXPECT_EQ(board->widgets._TextNormalStar->text(), "8") << "seven stages, the first with flags 1, 0, 1";
    EXPECT_EQ(board->widgets._TextHardStar->text(), "6");
    EXPECT_EQ(board->widgets._TextName->text(), Define::Amisc::GetLocalizedString(Define::Localized::MAP, "mp0002", false));
    // Both difficulties are in this list: 7 + 3 = 10. The st0001 row is left out.
    EXPECT_EQ(CountryInfoBoard::GetUserStageList("mp0002").size(), 10u);

    // Writing none keeps what the board shows; a country without clears shows zeros.
    board->CountryInfo(nullptr);
    EXPECT_EQ(board->widgets._TextPercent->text(), "70%");
    board->CountryInfo(Country("mp0003"));
    EXPECT_EQ(board->widgets._TextPercent->text(), "0%");
    EXPECT_EQ(board->widgets._ImageGage->fillAmount(), 0);
    EXPECT_EQ(board->widgets._TextNormalStar->text(), "0");
    EXPECT_EQ(board->widgets._TextHardStar->text(), "0");
}

TEST_F(CountryBoard, TheWordFollowsTheBuildingState) {
    struct Case {
        int state;
        const char* phrase;
    };
    // The values 8 and -2 show that a state without a phrase of its own falls to the harvested
    // one.
    const Case cases[] = {
        {static_cast<int>(BUILDINGSTATE::none), "관리구역 선택"},      {static_cast<int>(BUILDINGSTATE::close), "별 부족 문구"},
        {static_cast<int>(BUILDINGSTATE::constructing), "건설중 문구"}, {static_cast<int>(BUILDINGSTATE::harvested), "생산완료 문구"},
        {8, "생산완료 문구"},                                         {-2, "생산완료 문구"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        board->SetWord(c.state);
        EXPECT_EQ(board->_LocalPhrase, c.phrase);
        EXPECT_EQ(board->widgets._LocalWord->text(), Shown(c.phrase));
    }
    board->SetWord(BUILDINGSTATE::waitingWith);
    EXPECT_EQ(board->_LocalPhrase, "생산가능 문구");
}

TEST_F(CountryBoard, TheButtonOpensTheCountrysStageScreenOnItsFirstStage) {
    NoStages();
    board->CountryInfo(Country("mp0001"));
    board->OnTryBattleReadyClick();
    w->h.StepFrames(1);
    ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
    EXPECT_EQ(Stage()->_CountryID(), "mp0001");
    // With NoStages before it there is no cleared stage to preselect, so the stage screen gets the
    // country but no stage.
    EXPECT_EQ(Stage()->stage_info, nullptr);
}

}  // namespace
