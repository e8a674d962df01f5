// The event stage chooser on the sample game, with event maps made in code: the group's three
// cards, the open card by weekday, the rewards of a map (medals last, scrolling from nine, a cell
// pool that only grows), the hold for the detail box, a card to the stage screen and Back home.
#include "tests/campaign/WorldMapFixture.h"

#include "campaign/EventStagePanel.h"
#include "ui/widgets/ItemDetail.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using worldtest::WorldMapTest;

// Builds event stages in code, opens the chooser through the panel manager and reads its three
// cards, their reward cells and the detail box. SetUp strips the stages of maps numbered above
// 100, so a card's rewards come from the EventStage calls of the test alone. Stages and clock are
// set before Open, because the cards take their rewards and their weekday cover while the screen
// opens. Open then steps a frame and hands back the current panel for the checks.
class Chooser : public WorldMapTest {
protected:
    // The sample game's own daily and event stages would mix with the ones each test makes.
    void SetUp() override {
        WorldMapTest::SetUp();
        std::erase_if(Store().List_Stage.rows(),
                      [](const auto& s) { return Define::StageRules::MapNumber(s->map_id.view()) > 100; });
    }
    // A stage of the event map whose drops are `drops` (the rest "0").
    static engine::Ref<Stage_Info> EventStage(const std::string& id, const std::string& map, const std::string& diff,
                                              const std::vector<std::string>& drops) {
        auto stage = AddStage("st0001", id, map);
        stage->diff = engine::Str(diff);
        // Pointers to the eight separate drop fields let one loop fill them. Drops past the eighth
        // are dropped silently, so a longer reward list needs a second stage on the same map.
        engine::Str* slots[] = {&stage->m_id_1, &stage->m_id_2, &stage->m_id_3, &stage->m_id_4,
                                &stage->m_id_5, &stage->m_id_6, &stage->m_id_7, &stage->m_id_8};
        for (size_t i = 0; i < 8; ++i) *slots[i] = engine::Str(i < drops.size() ? drops[i] : std::string("0"));
        return stage;
    }
    EventStagePanel* Open(const std::string& id) {
        PanelManager::Instance->OpenEventStage(id);
        w->h.StepFrames(1);
        // The cast gives null when another panel is current, which is why tests assert on the
        // result before they use it.
        return dynamic_cast<EventStagePanel*>(PanelManager::Instance->GetPanel());
    }
    static std::vector<std::string> ShownIds(const EventIlluItem* card) {
        std::vector<std::string> ids;
        for (const EventRewardItem* cell : card->List_Reward)
            if (cell->_Parent->activeSelf()) ids.push_back(cell->m_id);
        return ids;
    }
};

TEST_F(Chooser, TheGroupsThreeMapsWithTheirRewardsMedalsLast) {
    EventStage("st0801", "mp0104", "df0001", {"md0001", "sc1001", "0", "ch0008"});
    EventStage("st0802", "mp0104", "df0002", {"sc1001", "md0002", "ar1001"});
    EventStage("st0803", "mp0105", "df0001", {"sc2001"});
    SetClock("2026-12-27 12:00:00");  // a Sunday
    EventStagePanel* chooser = Open("mp0104");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->widgets._Text_Back->text(), Shown("채석장"));
    const char* maps[] = {"mp0104", "mp0105", "mp0106"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chooser->widgets._EventItem[i]->map_id, maps[i]);
        EXPECT_FALSE(chooser->widgets._EventItem[i]->_Block->activeSelf()) << "Sunday opens all three";
    }
    // The two stages of the map are merged in order. "0" is skipped and the second sc1001 is not
    // repeated, which leaves sc1001, ch0008, ar1001; the medals md0001 and md0002 follow, although
    // md0001 was the very first drop.
    EXPECT_EQ(EventIlluItem::Rewards("mp0104"), (std::vector<std::string>{"sc1001", "ch0008", "ar1001", "md0001", "md0002"}));
    EXPECT_EQ(ShownIds(chooser->widgets._EventItem[0]), EventIlluItem::Rewards("mp0104"));
    EXPECT_EQ(ShownIds(chooser->widgets._EventItem[1]), std::vector<std::string>{"sc2001"});
    // No stage was made for mp0106, so its card is there with no reward cells shown.
    EXPECT_TRUE(ShownIds(chooser->widgets._EventItem[2]).empty());
    EXPECT_EQ(chooser->widgets._EventItem[0]->_Text_Title->text(), chooser->widgets._EventItem[0]->_Text_TitleOutline->text());
}

TEST_F(Chooser, OneCardIsOpenOnAWeekdayAndAnotherNumberOnlyMarks) {
    EventStage("st0801", "mp0107", "df0001", {"sc1001"});
    SetClock("2026-12-29 12:00:00");  // a Tuesday
    // Opened with the middle map of the group; the cards still start at mp0107.
    EventStagePanel* chooser = Open("mp0108");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->widgets._EventItem[0]->map_id, "mp0107") << "the group of any of its maps";
    for (size_t i = 0; i < 3; ++i) {
        // Tuesday belongs to the second card, index 1. The cover and the select mark are opposites
        // on each card.
        const bool open = i == 1;
        EXPECT_EQ(chooser->widgets._EventItem[i]->_Block->activeSelf(), !open) << i;
        EXPECT_EQ(chooser->widgets._EventItem[i]->_Image_Select->gameObject()->activeSelf(), open) << i;
    }
    ASSERT_TRUE(d->Tap(chooser->widgets._EventItem[0]->gameObject()));
    EXPECT_EQ(PanelManager::Instance->GetPanel(), chooser) << "a covered card takes no press";
    SetClock("2026-12-30 12:00:00");  // a Wednesday
    // mp0003 is outside the event maps: the title changes and the weekday is read again, so
    // Wednesday uncovers index 2, but the cards keep their maps.
    chooser->SetInfo("mp0003");
    EXPECT_EQ(chooser->widgets._EventItem[0]->map_id, "mp0107") << "the cards stay as they were";
    EXPECT_EQ(chooser->widgets._Text_Back->text(), Shown("신비의 섬"));
    EXPECT_TRUE(chooser->widgets._EventItem[0]->_Block->activeSelf());
    EXPECT_FALSE(chooser->widgets._EventItem[2]->_Block->activeSelf());
}

TEST_F(Chooser, RewardRowsScrollFromNineAndTheCellPoolOnlyGrows) {
    const std::vector<std::string> nine = {"sc1001", "sc2001", "ch0001", "ch0002", "ch0003", "ch0004", "ch0005", "ch0006", "ch0007"};
    // Five rewards for the first card, 8 + 1 = 9 for the second and eight for the third, so both
    // sides of the scrolling limit are on screen at once. The ninth needs its own stage because a
    // stage has only eight slots.
    EventStage("st0801", "mp0110", "df0001", std::vector<std::string>(nine.begin(), nine.begin() + 5));
    EventStage("st0802", "mp0111", "df0001", std::vector<std::string>(nine.begin(), nine.begin() + 8));
    EventStage("st0803", "mp0111", "df0002", {"ch0007"});
    EventStage("st0804", "mp0112", "df0001", std::vector<std::string>(nine.begin(), nine.begin() + 8));
    EventStagePanel* chooser = Open("mp0110");
    ASSERT_NE(chooser, nullptr);
    EventIlluItem* card = chooser->widgets._EventItem[0];
    EXPECT_EQ(card->List_Reward.size(), 5u);
    EXPECT_FALSE(card->_ScrollRect->enabled());
    EXPECT_FALSE(chooser->widgets._EventItem[2]->_ScrollRect->enabled()) << "eight fit";
    EXPECT_FALSE(chooser->widgets._EventItem[2]->_Imager_Arr->gameObject()->activeSelf());
    EXPECT_TRUE(chooser->widgets._EventItem[1]->_ScrollRect->enabled()) << "nine scroll";
    EXPECT_TRUE(chooser->widgets._EventItem[1]->_Imager_Arr->gameObject()->activeSelf());

    // Going from 5 to 9 rewards adds four cells to the pool. Going back to 5 hides those four and
    // destroys none, so code that walks List_Reward must check which cells are active.
    card->SetReward("mp0111");
    EXPECT_EQ(card->List_Reward.size(), 9u);
    EXPECT_EQ(ShownIds(card), nine);
    card->SetReward("mp0110");
    EXPECT_EQ(card->List_Reward.size(), 9u) << "cells are kept";
    EXPECT_EQ(ShownIds(card).size(), 5u);
    for (size_t i = 5; i < 9; ++i) EXPECT_FALSE(card->List_Reward[i]->_Parent->activeSelf()) << i;
}

TEST_F(Chooser, HoldingARewardAThirdOfASecondShowsItsDetailBox) {
    EventStage("st0801", "mp0104", "df0001", {"sc1001", "ch0008"});
    SetClock("2026-12-28 12:00:00");  // a Monday: the first card is open
    EventStagePanel* chooser = Open("mp0104");
    ASSERT_NE(chooser, nullptr);
    EventRewardItem* cell = chooser->widgets._EventItem[0]->List_Reward[0];
    engine::GameObject* box = chooser->widgets._ItemDetail->_Parent->gameObject();
    EXPECT_EQ(cell->itemDetail, chooser->widgets._ItemDetail);

    // A hold of 0.2 s ends before the third of a second is up, and the frames after it would
    // reveal a box that opened late.
    d->LongPress(cell->gameObject(), 0.2);
    w->h.StepFrames(2);
    EXPECT_FALSE(box->activeSelf()) << "released too soon";
    ASSERT_EQ(PanelManager::Instance->GetPanel(), chooser) << "a reward's release is not the card's press";
    engine::PointerEventData press;
    // Calling the handler directly keeps the press down while time is stepped; the same event
    // object is used for the release below.
    cell->OnPointerDown(press);
    ASSERT_TRUE(cell->IsRunning(cell->detailRoutine));
    w->h.StepSeconds(0.1);
    ASSERT_TRUE(cell->IsRunning(cell->detailRoutine));
    // 0.1 + 0.35 = 0.45 s in all, past the third of a second, while the check after the first 0.1
    // s still finds the routine waiting.
    w->h.StepSeconds(0.35);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_GT(chooser->widgets._ItemDetail->_Parent->anchoredPosition().y, 0);
    cell->OnPointerUp(press);
    EXPECT_FALSE(box->activeSelf());

    struct Case {
        engine::Vec3 at, spot;
    };
    // The box's x is held within -1.2 to 1.2: -2 becomes -1.2 and 1.5 becomes 1.2, and both then
    // get z 0.5. An x of 0.3 is inside the range, so the whole point comes back unchanged. y is
    // kept in each case.
    for (const Case& c : {Case{{-2, 1, 0}, {-1.2f, 1, 0.5f}}, Case{{1.5f, -3, 0}, {1.2f, -3, 0.5f}}, Case{{0.3f, 2, 0}, {0.3f, 2, 0}}})
        EXPECT_EQ(EventRewardItem::DetailSpot(c.at), c.spot);
}

TEST_F(Chooser, ACardOpensItsMapsStageScreenAndBackGoesHome) {
    EventStage("st0801", "mp0104", "df0001", {"sc1001"});
    EventStage("st0802", "mp0105", "df0001", {"sc1001"});
    EventStage("st0803", "mp0105", "df0002", {"sc1001"});
    NoStages();
    Clear("st0015", 0);
    // st0803 is cleared before st0802, so its row is not the newest one. The stage screen must
    // still pick st0803, which shows that the order of clearing does not decide.
    Clear("st0803", 0);
    Clear("st0802", 0);
    EventStagePanel* chooser = Open("mp0104");
    ASSERT_NE(chooser, nullptr);
    chooser->EvnetItemClick(1);
    w->h.StepFrames(1);
    ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
    EXPECT_EQ(Stage()->_CountryID(), "mp0105");
    ASSERT_NE(Stage()->stage_info, nullptr);
    EXPECT_EQ(Stage()->stage_info->id, "st0803") << "the last cleared stage of the map";

    // The click above left the chooser for the stage screen, so it is opened again and the pointer
    // taken anew before each further press.
    chooser = Open("mp0104");
    chooser->EvnetItemClick(0);
    EXPECT_EQ(Stage()->stage_info, nullptr) << "nothing of that map cleared";

    chooser = Open("mp0104");
    ASSERT_TRUE(d->Tap(chooser->widgets._Button_Back));
    w->h.StepFrames(1);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
}

}  // namespace
