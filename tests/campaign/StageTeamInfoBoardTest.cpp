// The stage screen's team summary on a small store: the chosen team and its toggles, the slot
// icons and their reveal, the totals counting up and the record bars refilling.
#include "campaign/StageTeamInfoBoard.h"

#include "../engine/ui/UiTestScene.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Key = Define::PlayerPrefsKey;

// A base for tests that set the stored team choice first and then call Open. The store holds eight
// commanders and four teams. The static helpers turn widget states into bool vectors in slot or
// team order, so one comparison checks a whole row of six icons or four toggles.
class TeamInfoBoard : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the harness exists before the scene and
    // goes away after it.
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    ServerData* store = nullptr;
    engine::RectTransform* parent = nullptr;

    // The store component has to exist before Commander and Team run, since both write through
    // `store`.
    void SetUp() override {
        // The choice sits in the preferences, outside the fixture, so it is deleted before and
        // after each test. A team left there by one test would otherwise open first in the next.
        engine::Prefs::DeleteKey(Key::SelectTeam);
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        // Commander seq n has level 10 + n and wears armory seq n: weapons 100 + n, 10, 1; def 7 n.
        for (int n = 1; n <= 8; ++n) Commander(n);
        // The numbers are commander seqs by slot, with 0 for an empty slot. The teams cover a full
        // row, a row with only the first two filled, one with gaps at slots 2 and 5, and an empty
        // one.
        Team(1, {1, 2, 3, 4, 5, 6});
        Team(2, {7, 8, 0, 0, 0, 0});
        Team(3, {1, 0, 3, 4, 0, 6});
        Team(4, {0, 0, 0, 0, 0, 0});
        parent = engine::RectTransform::Create("Screen", scene.root);
        // Hidden until Open, so that the board's first showing comes after the test has stored its
        // team.
        parent->gameObject()->SetActive(false);
    }
    void TearDown() override { engine::Prefs::DeleteKey(Key::SelectTeam); }

    // Adds one commander with the rows that its totals need, linked by id: n = 3 gives ch0003
    // wearing ar0003, which carries wp3a, wp3b and wp3c. The prefix has three zeros, so n must
    // stay a single digit to keep ids four digits wide.
    void Commander(int n) {
        const std::string id = "ch000" + std::to_string(n);
        auto info = engine::MakeRef<Character_Info>();
        info->id = engine::Str(id);
        info->rating_id = "rt0002";
        info->property_id = "ab0001";
        store->List_CharacterInfo.push_back(info);
        auto c = engine::MakeRef<UserCharInven_Info>();
        c->seq = n;
        c->cha_id = engine::Str(id);
        c->level = 10 + n;
        // Names the owned armory by its seq, not by its armory id; the row pushed below has the
        // same seq.
        c->armory_seq = n;
        store->List_User_Character.push_back(c);
        auto owned = engine::MakeRef<UserArmoryInven_Info>();
        owned->seq = n;
        owned->armory_id = engine::Str("ar000" + std::to_string(n));
        store->List_User_Armory.push_back(owned);
        auto armory = engine::MakeRef<Armory_Info>();
        armory->id = owned->armory_id;
        armory->def = 7 * n;
        const std::string w = "wp" + std::to_string(n);
        armory->wp_id_1 = engine::Str(w + "a");
        armory->wp_id_2 = engine::Str(w + "b");
        armory->wp_id_3 = engine::Str(w + "c");
        store->List_Armory.push_back(armory);
        // Different magnitudes make a skipped weapon visible in the sum: commander 4 has 104 + 10
        // + 1 = 115 attack.
        const int atks[3] = {100 + n, 10, 1};
        for (int k = 0; k < 3; ++k) {
            auto weapon = engine::MakeRef<Weapon_Info>();
            weapon->id = engine::Str(w + static_cast<char>('a' + k));
            weapon->atk = atks[k];
            store->List_Weapon.push_back(weapon);
        }
    }
    void Team(int num, std::array<int, 6> slots) {
        auto t = engine::MakeRef<UserTeam_Info>();
        t->team_num = num;
        t->slot_1 = slots[0];
        t->slot_2 = slots[1];
        t->slot_3 = slots[2];
        t->slot_4 = slots[3];
        t->slot_5 = slots[4];
        t->slot_6 = slots[5];
        store->List_User_Team.push_back(t);
    }
    // The board is created under the hidden parent and shown afterwards, so the preference must be
    // set before this call to count for the first showing.
    StageTeamInfoBoard* Open() {
        StageTeamInfoBoard* board = StageTeamInfoBoard::Create(parent, {0, 0});
        parent->gameObject()->SetActive(true);
        return board;
    }
    // Reads the icon's own flag, which is separate from its holder's: an icon can be active here
    // while the holder around it is still waiting to be revealed.
    static std::vector<bool> IconsShown(const StageTeamInfoBoard* b) {
        std::vector<bool> out;
        for (const Char_Icon& icon : b->m_CharIcon) out.push_back(icon._Parent->activeSelf());
        return out;
    }
    static std::vector<bool> HoldersShown(const StageTeamInfoBoard* b) {
        std::vector<bool> out;
        for (const engine::RectTransform* holder : b->widgets._IconHolder) out.push_back(holder->gameObject()->activeSelf());
        return out;
    }
    static std::vector<bool> TogglesOn(const StageTeamInfoBoard* b) {
        std::vector<bool> out;
        for (const engine::Toggle* t : b->widgets._ToggleTeam) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(TeamInfoBoard, WithoutAChoiceTheFirstTeamIsShown) {
    StageTeamInfoBoard* board = Open();
    EXPECT_EQ(board->widgets._TextTeamNum->text(), "Team01");
    EXPECT_EQ(TogglesOn(board), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(IconsShown(board), std::vector<bool>(6, true));
    // Index 1 is slot 2, worn by commander 2 of team 1, whose level is 10 + 2.
    EXPECT_EQ(board->m_CharIcon[1]._Text_Lv->text(), "LV.12");
    ASSERT_EQ(board->m_CharIcon.size(), 6u);
    // The icon hangs under its slot's holder, so revealing the holder is what brings the icon into
    // view.
    EXPECT_EQ(board->m_CharIcon[0]._Parent->transform()->parent(), board->widgets._IconHolder[0]);
}

// Showing a team whose toggle was off fills the board twice in one frame (once itself, once by the
// toggle turning on): the bars still refill to their layout.
TEST_F(TeamInfoBoard, BarsRefillOnEveryShowing) {
    engine::Prefs::SetInt(Key::SelectTeam, 3);
    StageTeamInfoBoard* board = Open();
    std::vector<float> layout;
    // Long enough for the pause and the longest refill, so the values recorded next are resting
    // ones.
    h.StepSeconds(1);
    for (const engine::Image* bar : board->widgets._ImageAttack) layout.push_back(bar->fillAmount());
    // A fullest bar at exactly 1 shows that the layout was not read in mid-refill.
    EXPECT_FLOAT_EQ(*std::max_element(layout.begin(), layout.end()), 1.0f);
    parent->gameObject()->SetActive(false);
    engine::Prefs::SetInt(Key::SelectTeam, 2);
    parent->gameObject()->SetActive(true);
    h.StepSeconds(1);
    for (size_t i = 0; i < layout.size(); ++i) EXPECT_FLOAT_EQ(board->widgets._ImageAttack[i]->fillAmount(), layout[i]) << i;
}

TEST_F(TeamInfoBoard, AStoredTeamOutsideOneToFourReadsAsTeamOne) {
    // There are four toggles, so 7 has none to turn on and must fall back instead of being used as
    // an index.
    engine::Prefs::SetInt(Key::SelectTeam, 7);
    StageTeamInfoBoard* board = Open();
    EXPECT_EQ(board->widgets._TextTeamNum->text(), "Team01");
    EXPECT_TRUE(board->widgets._ToggleTeam[0]->isOn());
}

TEST_F(TeamInfoBoard, SwitchingTheTeamStoresItAndRaisesTheChangeOnce) {
    StageTeamInfoBoard* board = Open();
    int changes = 0;
    // Added after Open, so the count leaves out whatever the first showing does.
    board->OnChangeTeam.AddListener([&changes] { ++changes; });
    // Toggles are indexed from 0 and teams from 1: index 2 is team 3.
    board->widgets._ToggleTeam[2]->SetIsOn(true);
    EXPECT_EQ(engine::Prefs::GetInt(Key::SelectTeam, 0), 3);
    EXPECT_EQ(board->widgets._TextTeamNum->text(), "Team03");
    // Two toggles change state here, team 1's off and team 3's on, but listeners hear of one
    // change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TogglesOn(board), (std::vector<bool>{false, false, true, false}));
    // Slots 2 and 5 of team 3 are empty: four icons.
    EXPECT_EQ(IconsShown(board), (std::vector<bool>{true, false, true, true, false, true}));

    // Turning a toggle off changes nothing.
    board->widgets._ToggleTeam[2]->SetIsOn(false);
    EXPECT_EQ(engine::Prefs::GetInt(Key::SelectTeam, 0), 3);
    EXPECT_EQ(changes, 1);
    // The chosen team's toggle refuses to go off, which keeps exactly one toggle on.
    EXPECT_TRUE(board->widgets._ToggleTeam[2]->isOn());

    // Shown again, the board comes back on the stored team.
    parent->gameObject()->SetActive(false);
    // Written while the board is hidden and not through a toggle, so only the next showing can
    // pick it up.
    engine::Prefs::SetInt(Key::SelectTeam, 2);
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(board->widgets._TextTeamNum->text(), "Team02");
    EXPECT_EQ(TogglesOn(board), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(IconsShown(board), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(TeamInfoBoard, HoldersAppearOneEveryTenthOfASecond) {
    // Team 3 has two empty slots, yet all six holders are awaited below: the reveal goes by slot,
    // not by commander.
    engine::Prefs::SetInt(Key::SelectTeam, 3);
    StageTeamInfoBoard* board = Open();
    EXPECT_EQ(HoldersShown(board), std::vector<bool>(6, false));
    EXPECT_FLOAT_EQ(board->widgets._TextLine01->color().a, 0);
    // When each holder first shows, frame by frame.
    std::vector<double> shownAt;
    double t = 0;
    // The one second limit lets a reveal that stalls end in the size check below instead of
    // looping on.
    while (t < 1 && shownAt.size() < 6) {
        h.Step();
        t += h.frameSeconds();
        const std::vector<bool> holders = HoldersShown(board);
        const auto count = static_cast<size_t>(std::count(holders.begin(), holders.end(), true));
        ASSERT_LE(count, shownAt.size() + 1) << "two holders in one frame";
        if (count > shownAt.size()) {
            // The size of `shownAt` is also the index of the holder due next, so a later slot
            // showing early fails here.
            ASSERT_TRUE(holders[shownAt.size()]) << "out of slot order";
            shownAt.push_back(t);
        }
    }
    ASSERT_EQ(shownAt.size(), 6u);
    // A holder is only noticed at the end of a frame, so its time can be late by up to a frame;
    // the extra half frame covers rounding.
    EXPECT_NEAR(shownAt[0], 0.1, 1.5 * h.frameSeconds());
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.1, 1.5 * h.frameSeconds()) << i;
    // The first caption began with the second holder, the other with the fifth.
    EXPECT_GT(board->widgets._TextLine01->color().a, board->widgets._TextLine02->color().a);
    // The fifth holder came about a tenth of a second before the sixth, so the second caption has
    // had about 1.2 seconds by the end of this step.
    h.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(board->widgets._TextLine02->color().a, 1);
    const auto* cover = board->m_CharIcon[5]._Image_Cover->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(cover->color().a, 0);
}

TEST_F(TeamInfoBoard, TotalsCountUpToTheTeamBoardsSums) {
    StageTeamInfoBoard* board = Open();
    // Team 1: attack (100 + n + 11) over n = 1..6, defence 7 n.
    EXPECT_FLOAT_EQ(board->_TotalAtk, 6 * 111 + 21);
    // 7 * (1 + 2 + 3 + 4 + 5 + 6) = 147. The totals are complete as soon as the board shows, while
    // the text below still starts at 0 and counts up to them.
    EXPECT_FLOAT_EQ(board->_TotalDef, 7 * 21);
    EXPECT_EQ(board->widgets._TextTotalAttack->text(), "0");
    h.StepSeconds(0.6);
    EXPECT_EQ(board->widgets._TextTotalAttack->text(), "687");
    EXPECT_EQ(board->widgets._TextTotalDefence->text(), "147");
    board->widgets._ToggleTeam[3]->SetIsOn(true);  // an empty team
    h.StepSeconds(0.6);
    EXPECT_EQ(board->widgets._TextTotalAttack->text(), "0");
}

TEST_F(TeamInfoBoard, BarsRefillInTimeByTheirShareOfTheFullest) {
    StageTeamInfoBoard* board = Open();
    // Lets the refill from opening finish, so it cannot overwrite the amounts set by hand below.
    h.StepSeconds(1);
    std::vector<engine::Image*>& bars = board->widgets._ImageAttack;
    bars[0]->SetFillAmount(1.0f);
    bars[1]->SetFillAmount(0.5f);
    bars[2]->SetFillAmount(0.25f);
    bars[3]->SetFillAmount(0);
    // SetInfo takes the amounts the bars hold now as their targets. With the fullest at 1.0 taking
    // half a second, the bar at 0.5 takes 0.25 seconds.
    board->SetInfo();
    EXPECT_FLOAT_EQ(bars[0]->fillAmount(), 0);
    // The extra 0.02 seconds is slack for whole frames.
    h.StepSeconds(0.1 + 0.25 + 0.02);  // the pause, then the half-full bar's quarter second
    EXPECT_FLOAT_EQ(bars[1]->fillAmount(), 0.5f);
    EXPECT_LT(bars[0]->fillAmount(), 1.0f);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(bars[0]->fillAmount(), 1.0f);
    // A bar whose target is 0 stays empty through the run.
    EXPECT_FLOAT_EQ(bars[3]->fillAmount(), 0);

    // A switch while they are filling starts the next run from what they hold.
    board->SetInfo();
    // Past the 0.1 second pause and about 0.1 seconds into a half second fill.
    h.StepSeconds(0.2);
    const float partial = bars[0]->fillAmount();
    // Both bounds matter: at 0 or 1 the last check could not tell a target taken in mid-fill from
    // an ordinary one.
    ASSERT_GT(partial, 0);
    ASSERT_LT(partial, 1);
    board->widgets._ToggleTeam[1]->SetIsOn(true);
    h.StepSeconds(1);
    // The new run took the partial amount as its target, so the bar comes to rest there and does
    // not return to 1.
    EXPECT_FLOAT_EQ(bars[0]->fillAmount(), partial);
}

}  // namespace
