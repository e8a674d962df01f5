// Blueprint making on the sample game against the recorded server: the set count from the nine
// piece counts, the making with its stored answer, the video that ends at once when its file is
// missing, the reward popup, a won id the tables lack, and the puzzle cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "armory/BlueprintGachaPopup.h"
#include "data/TableRows.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "ui/widgets/GetItemPopup.h"
#include "ui/widgets/GetItemPopupBaseIcon.h"

using namespace nettest;

namespace {

using armorytest::ArmoryScreen;

// Writes the values to pz_1 through pz_9 in order through a table of field pointers. The vector is
// read by index without a size check, so c must hold at least nine values.
engine::Ref<UserBpPuzzleInven_Info> Puzzle(std::vector<int> c) {
    auto p = std::make_shared<UserBpPuzzleInven_Info>();
    int* f[9] = {&p->pz_1, &p->pz_2, &p->pz_3, &p->pz_4, &p->pz_5, &p->pz_6, &p->pz_7, &p->pz_8, &p->pz_9};
    for (size_t i = 0; i < 9; ++i) *f[i] = c[i];
    return p;
}

TEST(BlueprintSets, TheSmallestPieceCountCappedAt99999) {
    struct Case {
        engine::Ref<UserBpPuzzleInven_Info> puzzle;
        int sets;
    };
    // The set count is the smallest of the nine pieces: 2, 5, 7, 2, 9, 4, 3, 8, 6 makes 2 sets,
    // and one zero among threes makes none. A null record also counts as 0. In the last row the
    // smallest is 100000, one over the cap, so the result is 99999.
    const std::vector<Case> cases = {
        {Puzzle({3, 3, 3, 3, 3, 3, 3, 3, 0}), 0},
        {Puzzle({2, 5, 7, 2, 9, 4, 3, 8, 6}), 2},
        {nullptr, 0},
        {Puzzle({100000, 200000, 100001, 123456, 999999, 100000, 100000, 150000, 100002}), 99999},
    };
    for (const Case& c : cases) EXPECT_EQ(armory::CheckMakeCount(c.puzzle), c.sets);
}

class BlueprintMaking : public ArmoryScreen {
protected:
    // Runs half a second so the popup is up before it is looked for. The result can be null, so
    // callers assert on it before use.
    BlueprintGachaPopup* Open() {
        PopupManager::Instance->OpenBlueprintGacha();
        w->h.StepSeconds(0.5);
        return Top<BlueprintGachaPopup>();
    }
    // Plays a whole making: the tap, two frames for the question to appear, the yes, the wait for
    // the answer, then five frames for what follows it. A failed ASSERT here leaves this helper
    // but not the calling test.
    void Make(BlueprintGachaPopup* p) {
        ASSERT_TRUE(d->Tap(p->_Button_Making));
        w->h.StepFrames(2);
        Answer(true);
        Settle();
        w->h.StepFrames(5);
    }
};

TEST_F(BlueprintMaking, TheCountAndDecorationFollowTheStore) {
    BlueprintGachaPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_Text_Count->text(), "2");
    EXPECT_TRUE(p->_Obj_BlueprintOn->activeSelf());
    // Eight pieces at 3 and the ninth at 0 bring the smallest down to 0. The record is swapped in
    // the store directly, so SetInfo is called to make the popup read it again.
    Store().User_BpPuzzleInfo = Puzzle({3, 3, 3, 3, 3, 3, 3, 3, 0});
    p->SetInfo();
    EXPECT_EQ(p->_Text_Count->text(), "0");
    EXPECT_FALSE(p->_Obj_BlueprintOn->activeSelf());
    // The button still takes the tap with no sets to use. The shortage alert comes up instead of
    // the yes or no question, and no request goes out.
    ASSERT_TRUE(d->Tap(p->_Button_Making));
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("설계도 조각 부족"));
    EXPECT_EQ(YesNoText(), "<none>");
    EXPECT_TRUE(RequestsTo(rs, "game/blueprint_gacha").empty());
}

TEST_F(BlueprintMaking, AMakingWithoutItsVideoEndsAtOnceAndShowsTheWonBlueprint) {
    // States the condition the test rests on: with a video file at this path, the making would not
    // take the missing file route checked below.
    ASSERT_FALSE(std::filesystem::exists(BlueprintGachaPopup::VideoPath()));
    BlueprintGachaPopup* p = Open();
    ASSERT_NE(p, nullptr);
    Make(p);
    ASSERT_EQ(RequestsTo(rs, "game/blueprint_gacha").size(), 1u);
    // With no video to wait for, input must be back on and the routine finished by the time Make
    // returns.
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(p->Running());
    // The answer's record, not the old count less one.
    ASSERT_NE(Store().User_BpPuzzleInfo, nullptr);
    EXPECT_EQ(Store().User_BpPuzzleInfo->pz_5, 8);
    EXPECT_EQ(Store().List_User_Blueprint.size(), 4u);
    GetItemPopup* reward = Top<GetItemPopup>();
    ASSERT_NE(reward, nullptr);
    BlueprintIcon* icon = reward->gameObject()->GetComponentInChildren<BlueprintIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_bpInfo->id, "bp0002");
    // Closing the reward popup recounts from the stored record.
    PopupManager::Instance->ClosePopup();
    w->h.StepFrames(2);
    ASSERT_EQ(Top<BlueprintGachaPopup>(), p);
    // The popup opened with 2 sets, and the stored answer leaves enough pieces for 1.
    EXPECT_EQ(p->_Text_Count->text(), "1");
}

TEST_F(BlueprintMaking, AWonIdWithoutItsRowShowsNoIconAndTheAnswerIsStored) {
    // The all-zero pieces and the empty blueprint list differ from the sample store, so finding
    // them there later shows that the answer was stored although its won id has no row.
    rs.SetAnswer("game/blueprint_gacha",
                 R"({"ErrorCode":100,"msg":"success","get_bp_id":"bp0999","user_puzzle_info":{"seq":1,"user_seq":20001,)"
                 R"("pz_1":0,"pz_2":0,"pz_3":0,"pz_4":0,"pz_5":0,"pz_6":0,"pz_7":0,"pz_8":0,"pz_9":0},"user_bp_info":[]})");
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    Define::TableRows::ForgetReports();
    BlueprintGachaPopup* p = Open();
    ASSERT_NE(p, nullptr);
    Make(p);
    // Replaces the lambda, which holds a reference to the local warnings vector and must not be
    // called once this test has returned.
    engine::Log::SetSink({});
    EXPECT_EQ(Store().User_BpPuzzleInfo->pz_1, 0);
    EXPECT_TRUE(Store().List_User_Blueprint.empty());
    GetItemPopup* reward = Top<GetItemPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gameObject()->GetComponentInChildren<BlueprintIcon>(), nullptr) << "no icon of an empty blueprint";
    bool logged = false;
    // One warning naming the id is enough; other warnings may be logged beside it.
    for (const auto& l : warnings) logged = logged || l.find("bp0999") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BlueprintMaking, ARefusedMakingLeavesNothingWaitingAndTheNextShowsOneReward) {
    BlueprintGachaPopup* p = Open();
    ASSERT_NE(p, nullptr);
    // Replaces the recorded answer with a refusal. The accepted answers in these tests carry
    // ErrorCode 100.
    rs.SetAnswer("game/blueprint_gacha", R"({"ErrorCode":10070,"msg":"refused"})");
    Make(p);
    EXPECT_FALSE(p->Running()) << "the refused making is over";
    EXPECT_EQ(Store().User_BpPuzzleInfo->pz_5, 9) << "nothing stored";
    EXPECT_EQ(Top<GetItemPopup>(), nullptr);
    PopupManager::Instance->CloseAlert();
    // Switches the alert object off if it is still active after closing, so nothing of the refusal
    // is left on screen when the second making taps its button.
    if (engine::GameObject* alert = PopupManager::Instance->_Obj_OneButtonAlert; alert && alert->activeSelf()) alert->SetActive(false);
    rs.SetAnswer("game/blueprint_gacha",
                 R"({"ErrorCode":100,"msg":"success","get_bp_id":"bp0002","user_puzzle_info":{"seq":1,"user_seq":20001,)"
                 R"("pz_1":1,"pz_2":4,"pz_3":6,"pz_4":1,"pz_5":8,"pz_6":3,"pz_7":2,"pz_8":7,"pz_9":5},"user_bp_info":[]})");
    Make(p);
    // Requests are not cleared between the two makings, so the refused one counts too.
    EXPECT_EQ(RequestsTo(rs, "game/blueprint_gacha").size(), 2u);
    ASSERT_NE(Top<GetItemPopup>(), nullptr);
    // A reward wait left over from the refused making would also react to the second answer and
    // could add another icon.
    EXPECT_EQ(Top<GetItemPopup>()->gameObject()->GetComponentsInChildren<BlueprintIcon>().size(), 1u);
    EXPECT_FALSE(p->Running());
}

TEST_F(BlueprintMaking, APieceHidesItsPictureAtZeroAndKeepsTheAmount) {
    BlueprintPiece* piece = BlueprintPiece::Build(PopupManager::Instance->transform());
    piece->SetInfo(3);
    EXPECT_EQ(piece->_Text_Num->text(), "3");
    piece->SetAmount(4);
    EXPECT_TRUE(piece->_Image_On->gameObject()->activeSelf());
    EXPECT_EQ(piece->_Text_Amount->text(), "x4");
    // Zero turns the picture's object off and leaves the text alone, so x4 is left from the call
    // before. The text therefore can't be read as the current amount while the picture is hidden.
    piece->SetAmount(0);
    EXPECT_FALSE(piece->_Image_On->gameObject()->activeSelf());
    EXPECT_EQ(piece->_Text_Amount->text(), "x4");
    piece->SetAmount(12);
    EXPECT_TRUE(piece->_Image_On->gameObject()->activeSelf());
    EXPECT_EQ(piece->_Text_Amount->text(), "x12");
}

}  // namespace
