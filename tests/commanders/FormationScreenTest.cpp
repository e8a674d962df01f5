// The formation screen in the menu scene on the sample game's store, against the recorded server
// serving the sample game, on the stepped clock: the tutorial's road from home to a placed
// commander and back out of the slot, the card faces, the change button on reopening.
#include "tests/ui/PanelTestSupport.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/CommanderScreens.h"
#include "commanders/FormationItemInfo.h"
#include "commanders/FormationListScrollCon.h"
#include "commanders/FormationPanel.h"
#include "commanders/FormationRules.h"
#include "data/PlayerPrefsKey.h"
#include "data/TeamLookup.h"
#include "engine/core/Service.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/B_SoundManager.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"

using namespace nettest;

namespace {

using menutest::Field;

// Keeps the effect clips the screens ask for, then hands them on.
using paneltest::SoundLog;

// Opens the formation screen from home with two more armed commanders than the recording has, and
// puts a sound log in front of the panel sound service. The base SetUp must run first, because
// arming needs the store to be loaded.
class FormationScreen : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override { commanders::RegisterTemplates(); }

    void SetUp() override {
        SampleMenuTest::SetUp();
        // The screen remembers the last team in the preferences. Without this a team chosen by an
        // earlier test would open in place of team 1.
        engine::Prefs::DeleteKey(Define::PlayerPrefsKey::SelectTeam);
        // The player has armed two commanders since the sample game was recorded (the earlier
        // tutorial pages): the ch0005 at level 30 with 2000153, the ch0002 with 2000154.
        Arm(2000107, 2000153);
        Arm(2000110, 2000154);
        // The service in use is kept for two reasons: the log passes the clips on to it, and
        // TearDown has to put it back.
        previous_ = engine::Service<IPanelSound>::Get();
        sounds_ = std::make_unique<SoundLog>(previous_);
        engine::Service<IPanelSound>::Register(sounds_.get());
    }
    void TearDown() override {
        // Must happen while sounds_ is still alive, or the service would be left pointing at a
        // destroyed log.
        engine::Service<IPanelSound>::Register(previous_);
        SampleMenuTest::TearDown();
    }

    // Links both sides: the commander's armory_seq and the armory's equip_state. The commander
    // must be owned, since the lookup result is used unchecked, and a former wearer of the armory
    // is not released.
    void Arm(int cha_seq, int armory_seq) {
        commanders::FindOwned(Store(), cha_seq)->armory_seq = armory_seq;
        for (const auto& a : Store().List_User_Armory)
            if (a->seq == armory_seq) a->equip_state = 1;
    }

    FormationPanel* OpenFormation() {
        MainPanel* home = Home();
        EXPECT_NE(home, nullptr);
        // EXPECT only records the failure and goes on, and ASSERT cannot be used in a function
        // that returns a value, so the null case needs its own return.
        if (!home) return nullptr;
        Settle();
        EXPECT_TRUE(d->Tap(home->widgets._Button_Formation));
        w->h.StepFrames(3);
        // The home button's own click is not the screen's.
        sounds_->played.clear();
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Formation));
        return FormationPanel::Current();
    }

    const std::vector<std::string>& Played() const { return sounds_->played; }

    // Borrowed, not owned; only the log below belongs to the fixture.
    IPanelSound* previous_ = nullptr;
    std::unique_ptr<SoundLog> sounds_;
};

// Follows one commander into an empty slot and out again, checking at each stage the request, the
// store's team row and the counted power. The final power must equal the one at the start.
TEST_F(FormationScreen, TheTutorialsRoadPlacesTheStrongestEligibleCommanderInTheFourthSlot) {
    FormationPanel* panel = OpenFormation();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->widgets._Text_Team->text(), "TEAM 01");
    EXPECT_TRUE(panel->widgets._Toggle_Team[0]->isOn());
    const int before = panel->TeamPower();
    EXPECT_GT(before, 0);
    // The number on the screen runs up to its target, so the text is read only after that has had
    // time to finish.
    w->h.StepSeconds(1.1);
    EXPECT_EQ(panel->widgets._Text_BPCount->text(), engine::FormatValue(before, "N0"));
    // Cards count from 0 and slots from 1: card 3 here is slot_4 in the store and slot_num 4 in
    // the requests.
    ASSERT_TRUE(panel->widgets.ItemInfo[3]->IsEmpty());

    panel->ItemClick(3);
    w->h.StepFrames(2);
    EXPECT_FALSE(panel->isForm);
    FormationListScrollCon& list = *panel->widgets._ScrollController;
    // Five commanders are armed. Three of them already stand in team 1, which leaves the two armed
    // in SetUp.
    ASSERT_EQ(list.List_PossibleChar().size(), 2u);
    ASSERT_FALSE(list.cellData().empty());
    const auto first = list.cellData()[0]->Data;
    for (const auto& r : list.List_PossibleChar()) EXPECT_GE(commanders::RoundedPower(first), commanders::RoundedPower(r));
    EXPECT_EQ(panel->Select_UserChar, first);
    EXPECT_EQ(panel->widgets._Text_Count->text(), "2/10");
    // The slot is empty, so nobody's power is lost and the change shown is the candidate's whole
    // power.
    EXPECT_EQ(panel->widgets._Text_BPChange->text(), "▲" + engine::FormatValue(commanders::RoundedPower(first), "N0"));
    EXPECT_TRUE(panel->widgets._Button_Change->interactable());
    EXPECT_FALSE(panel->widgets._ChangeInfo->IsEmpty()) << "the preview shows the eligible commander";

    rs.ClearRequests();
    panel->ChangeClick();
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "user/user_team_change").empty(); }, 10, "the change"));
    const auto sent = RequestsTo(rs, "user/user_team_change").front();
    EXPECT_EQ(Field(sent, "user_id"), "u20001");
    EXPECT_EQ(Field(sent, "team_num"), "1");
    EXPECT_EQ(Field(sent, "slot_num"), "4");
    EXPECT_EQ(Field(sent, "cha_seq"), std::to_string(first->seq));
    // The checks above only compare the first cell with the list itself. This one names the
    // commander, so a change in how power is worked out would be noticed too.
    EXPECT_EQ(first->seq, 2000107) << "the ch0005 at his maximum level";
    // The view returns to the formation only once the answer is in, so isForm doubles as the
    // signal that the store can be read.
    ASSERT_TRUE(w->h.RunUntil([&] { return panel->isForm; }, 10, "the answer applied"));
    EXPECT_EQ(Define::Teams::FindTeam(Store(), 1)->slot_4, first->seq);
    // countTarget is the value the number is running towards, so it can be checked before the
    // animation ends.
    EXPECT_EQ(panel->countTarget(), before + commanders::RoundedPower(first)) << "the power is counted again";
    EXPECT_FALSE(panel->widgets._Text_BPChange->gameObject()->activeSelf());
    w->h.StepSeconds(1.1);
    EXPECT_FALSE(panel->widgets.ItemInfo[3]->IsEmpty());
    // -1 means that no card is chosen, so the next press on card 3 counts as a first press and
    // opens its buttons.
    EXPECT_EQ(panel->curIndex, -1);

    // Out again: the card's release button.
    sounds_->played.clear();
    panel->ItemClick(3);
    EXPECT_TRUE(panel->widgets.ItemInfo[3]->widgets._FormButton->activeSelf());
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(panel->widgets.ItemInfo[3]->widgets._Button_Release));
    ASSERT_TRUE(w->h.RunUntil([&] { return Define::Teams::FindTeam(Store(), 1)->slot_4 == 0; }, 10, "the release"));
    const auto released = RequestsTo(rs, "user/user_team_unequip");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(Field(released[0], "slot_num"), "4");
    EXPECT_EQ(Field(released[0], "team_num"), "1");
    w->h.StepFrames(2);
    // The log was emptied just before the card was pressed, so these two clips, in this order,
    // come from the press and the release.
    EXPECT_EQ(Played(), (std::vector<std::string>{"formation_change", "formation_release"}));
    EXPECT_TRUE(panel->widgets.ItemInfo[3]->IsEmpty());
    EXPECT_EQ(panel->countTarget(), before);
}

// The selected index is 0 both times the list opens, while the commander behind it changes from
// greyed to eligible. The button must therefore be worked out again on opening and not only when
// the index changes.
TEST_F(FormationScreen, ReopeningTheListGivesTheChangeButtonToAnEligibleFirstCell) {
    // Nobody may take the fourth slot at first: cell 0 is greyed and the button dead.
    commanders::FindOwned(Store(), 2000107)->armory_seq = 0;
    // Undoes the arming from SetUp on the commander's side. The three armed commanders left are
    // already in team 1, so nobody remains for the slot.
    commanders::FindOwned(Store(), 2000110)->armory_seq = 0;
    FormationPanel* panel = OpenFormation();
    ASSERT_NE(panel, nullptr);
    w->h.StepSeconds(1.1);
    panel->ItemClick(3);
    w->h.StepFrames(2);
    FormationListScrollCon& list = *panel->widgets._ScrollController;
    EXPECT_TRUE(list.List_PossibleChar().empty());
    EXPECT_EQ(panel->widgets._Text_Count->text(), "0/10");
    EXPECT_EQ(list.context().SelectedIndex(), 0);
    EXPECT_EQ(panel->widgets._Text_BPChange->text(), "-");
    EXPECT_EQ(panel->widgets._Text_BPChange->color(), (engine::Color{1, 1, 1, 1}));
    // A greyed commander is selected but adds nothing, so the target stays at the team's present
    // power.
    EXPECT_EQ(panel->countTarget(), panel->TeamPower());
    EXPECT_TRUE(panel->widgets._ChangeInfo->IsEmpty()) << "a greyed commander leaves the preview empty";
    EXPECT_FALSE(panel->widgets._Button_Change->interactable());
    rs.ClearRequests();
    // Called directly because a tap would stop at the disabled button. This way ChangeClick itself
    // must refuse the greyed commander.
    panel->ChangeClick();
    w->h.StepFrames(3);
    EXPECT_TRUE(RequestsTo(rs, "user/user_team_change").empty()) << "a greyed commander is never sent";

    // Back has two steps: from the list it returns to the formation, and from the formation it
    // leaves for the main panel. The end of this test uses both.
    panel->BackClick();
    w->h.StepSeconds(0.4);
    EXPECT_TRUE(panel->isForm);
    // Two commanders armed meanwhile; the list opens on the same selected index 0.
    Arm(2000107, 2000153);
    Arm(2000110, 2000154);
    panel->ItemClick(3);
    w->h.StepFrames(2);
    EXPECT_EQ(list.context().SelectedIndex(), 0);
    ASSERT_EQ(panel->Select_UserChar, list.cellData()[0]->Data);
    // Eligibility is checked on the selected commander himself, so the live button cannot be left
    // over from some other cell.
    EXPECT_TRUE(list.IsPossible(*panel->Select_UserChar));
    EXPECT_TRUE(panel->widgets._Button_Change->interactable());

    panel->BackClick();
    w->h.StepSeconds(0.4);
    panel->BackClick();
    w->h.StepFrames(3);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main)) << "back in the formation view";
}

// Looks at two ways in which a row's position and its team number can disagree: rows in another
// order, and a row that is absent.
TEST_F(FormationScreen, TheListFindsTheTeamRowByItsNumberAndAMissingRowIsAnEmptyTeam) {
    // The rows in another order than their numbers.
    const auto rows = [&](std::initializer_list<int> order) {
        // The new list is finished before it replaces the old one, because FindTeam still searches
        // the store's current rows while it is being filled.
        engine::List<UserTeam_Info> list;
        for (int n : order) list.push_back(Define::Teams::FindTeam(Store(), n));
        Store().List_User_Team = list;
    };
    // Row 0 is now team 2. A screen that took rows by position would read the wrong members for
    // team 1 and offer that team's own commanders.
    rows({2, 1, 3, 4});
    FormationPanel* panel = OpenFormation();
    ASSERT_NE(panel, nullptr);
    panel->ItemClick(3);
    w->h.StepFrames(2);
    std::vector<int> eligible;
    for (const auto& r : panel->widgets._ScrollController->List_PossibleChar()) eligible.push_back(r->seq);
    // Sorted because only membership matters here; the list's order by power is checked elsewhere.
    std::sort(eligible.begin(), eligible.end());
    EXPECT_EQ(eligible, (std::vector<int>{2000107, 2000110})) << "team 1's members are not offered again";
    panel->BackClick();
    w->h.StepSeconds(0.4);

    // Team 3 has no row at all.
    rows({2, 1, 4});
    // Tab 2 is team 3, but position 2 in the shortened list now holds team 4. Only a search by
    // number discovers that there is no row and shows an empty team.
    ASSERT_TRUE(d->Tap(panel->widgets._Toggle_Team[2]));
    w->h.StepSeconds(1.1);
    EXPECT_EQ(panel->widgets._Text_BPCount->text(), "0");
    for (FormationItemInfo* card : panel->widgets.ItemInfo) EXPECT_TRUE(card->IsEmpty());
    panel->ItemClick(0);
    w->h.StepFrames(2);
    // The three members of team 1 and the two armed in SetUp make five, since standing in another
    // team does not shut a commander out.
    EXPECT_EQ(panel->widgets._Text_Count->text(), "5/10") << "every armed commander may join an empty team";
}

// Walks through the screen in one sitting: the card faces, the opening and closing of card
// buttons, the change of team with its arrow movement, and the remembered team after reopening.
TEST_F(FormationScreen, TeamTabsAndCardFaces) {
    // A team slot naming nobody the player owns: an empty card counting 0.
    Define::Teams::FindTeam(Store(), 1)->slot_5 = 999;
    FormationPanel* panel = OpenFormation();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Played().empty()) << "setting the tabs on showing plays no click";
    struct Face {
        int card;
        const char* tile;
        engine::Color type;
    };
    const Face faces[] = {{0, "ti0016", {0, 1, 0, 1}}, {1, "ti0070", {1, 1, 1, 1}}, {2, "ti0079", {0, 1, 1, 1}}};
    for (const Face& f : faces) {
        FormationItemInfo* card = panel->widgets.ItemInfo[static_cast<size_t>(f.card)];
        ASSERT_FALSE(card->IsEmpty()) << f.card;
        EXPECT_EQ(card->tileName(), f.tile);
        EXPECT_EQ(card->widgets._Text_Type->color(), f.type) << f.card;
        EXPECT_EQ(card->widgets._Text_LV->text(), "LV.1");
        EXPECT_EQ(card->widgets._Text_CharLV->text(), "1");
        EXPECT_EQ(card->widgets._Image_IlluBack->color(), (engine::Color{1, 1, 1, 1}));
    }
    // Card 4 belongs to slot_5, which holds the unknown 999, so it must look like an empty slot.
    EXPECT_TRUE(panel->widgets.ItemInfo[4]->IsEmpty());
    EXPECT_EQ(panel->widgets.ItemInfo[4]->widgets._Image_IlluBack->color(), FormationItemInfo::color_None);
    // The expected power is added up from the three real members alone, which proves that the
    // unknown one counts as nothing.
    int members = 0;
    for (int seq : {2000101, 2000102, 2000103}) members += commanders::RoundedPower(commanders::FindOwned(Store(), seq));
    EXPECT_EQ(panel->TeamPower(), members);

    // A filled card opens and closes its buttons; another card's press closes it.
    FormationItemInfo* first = panel->widgets.ItemInfo[0];
    // A second press on the same card closes it. It is then opened once more so that the press on
    // card 1 has something to close: at most one card stays open.
    panel->ItemClick(0);
    EXPECT_TRUE(first->widgets._FormButton->activeSelf());
    EXPECT_TRUE(first->widgets._Image_Select->gameObject()->activeSelf());
    panel->ItemClick(0);
    EXPECT_FALSE(first->widgets._FormButton->activeSelf());
    panel->ItemClick(0);
    panel->ItemClick(1);
    EXPECT_FALSE(first->widgets._FormButton->activeSelf());
    EXPECT_TRUE(panel->widgets.ItemInfo[1]->widgets._FormButton->activeSelf());

    // Team 3: stored, titled, six bouncing arrows, power 0; the click sound this time.
    sounds_->played.clear();
    ASSERT_TRUE(d->Tap(panel->widgets._Toggle_Team[2]));
    w->h.StepFrames(1);
    // The preference holds the team number 3, not the tab index 2.
    EXPECT_EQ(engine::Prefs::GetInt(Define::PlayerPrefsKey::SelectTeam), 3);
    EXPECT_EQ(panel->widgets._Text_Team->text(), "TEAM 03");
    EXPECT_FALSE(panel->widgets._Toggle_Team[0]->isOn());
    EXPECT_EQ(Played(), std::vector<std::string>{"000se"});
    engine::RectTransform* arrow = panel->widgets.ItemInfo[5]->widgets._Arrow;
    // From the rest position to -78 and 1.5 and back, 0.4 s each way, for ever: sampled each frame
    // over two and a bit periods, the extremes and the time between two lowest points.
    float lowY = 0, highY = -1000, lowScale = 10, highScale = 0;
    // Collects the times of the turning points at the bottom, from which the period is measured.
    std::vector<double> lowest;
    double t = 0;
    float before = arrow->anchoredPosition().y;
    bool falling = true;
    // One period is 0.8 s, so the low points come at about 0.4 s and 1.2 s and the next only near
    // 2.0 s. Stopping at 1.75 s gives exactly two.
    while (t < 1.75) {
        w->h.StepFrames(1);
        t += w->h.frameSeconds();
        const float y = arrow->anchoredPosition().y;
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
        lowScale = std::min(lowScale, arrow->localScale().x);
        highScale = std::max(highScale, arrow->localScale().x);
        // A low point is noticed on the first frame that rises again, so about a frame late. Both
        // are late in the same way, and their distance stays right.
        if (falling && y > before) lowest.push_back(t);
        // An unchanged height still counts as falling, so two equal samples at the bottom do not
        // hide the turn.
        falling = y <= before;
        before = y;
    }
    EXPECT_NEAR(highY, -70, 0.05f);
    EXPECT_NEAR(lowY, -78, 0.05f);
    EXPECT_NEAR(lowScale, 1, 0.01f);
    EXPECT_NEAR(highScale, 1.5f, 0.01f);
    ASSERT_EQ(lowest.size(), 2u);
    // Down and up at 0.4 s each make 0.8 s. The tolerance covers the rounding to whole frames.
    EXPECT_NEAR(lowest[1] - lowest[0], 0.8, 0.03);
    w->h.StepSeconds(0.5);
    EXPECT_EQ(panel->widgets._Text_BPCount->text(), "0");
    for (FormationItemInfo* card : panel->widgets.ItemInfo) EXPECT_TRUE(card->IsEmpty());

    // Reopened, the screen shows team 3 again without a click.
    panel->BackClick();
    w->h.StepFrames(3);
    // The pointer is fetched again after closing, so the checks below use the panel that is
    // current now.
    panel = OpenFormation();
    ASSERT_NE(panel, nullptr);
    // The team comes back from the stored preference; nothing in the test chooses the tab this
    // time.
    EXPECT_TRUE(panel->widgets._Toggle_Team[2]->isOn());
    EXPECT_EQ(panel->widgets._Text_Team->text(), "TEAM 03");
    EXPECT_TRUE(Played().empty());
}

}  // namespace
