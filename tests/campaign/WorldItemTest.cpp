// The world map's markers: the daily maps by weekday, the daily and event maps opened by their
// stages, the locked taps' alerts, the countdown to the end of the server day and the captions.
#include "tests/campaign/WorldMapFixture.h"

#include "campaign/EventDays.h"

#include "data/AmiscTexts.h"
#include "engine/ui/Text.h"

namespace {

using worldtest::WorldMapTest;

// The parse result is dereferenced unchecked, so pass only texts that parse.
engine::DateTime At(const char* text) { return *engine::DateTime::Parse(text); }

TEST_F(WorldMapTest, TheDailyMapsShowOnTheirWeekdays) {
    struct Case {
        const char* day;
        bool shown[3];
    };
    // Sunday shows all three maps. From Monday the maps take turns and start over on Thursday, so
    // Monday and Thursday both show mp0101.
    const Case cases[] = {
        {"2026-12-27 10:00:00", {true, true, true}},     // Sunday
        {"2026-12-28 10:00:00", {true, false, false}},   // Monday
        {"2026-12-29 10:00:00", {false, true, false}},   // Tuesday
        {"2026-12-30 10:00:00", {false, false, true}},   // Wednesday
        {"2026-12-31 10:00:00", {true, false, false}},   // Thursday
        {"2027-01-01 10:00:00", {false, true, false}},   // Friday
        {"2027-01-02 10:00:00", {false, false, true}},   // Saturday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The clock has to be set before the refresh, which is what decides the markers for that
        // day.
        SetClock(c.day);
        Home()->ResetEventItem();
        const char* ids[] = {"mp0101", "mp0102", "mp0103"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(ids[i])->_Parent->activeSelf(), c.shown[i]) << ids[i];
        EXPECT_TRUE(Item("mp0104")->_Parent->activeSelf()) << "event groups show every day";
    }
}

TEST_F(WorldMapTest, DailyMapsOpenWithStageTwentyAndEventGroupsWithStageFifteen) {
    // A Sunday, when all three daily maps show, so the cleared stages alone make the difference
    // below.
    SetClock("2026-12-27 10:00:00");
    struct Case {
        std::vector<std::string> cleared;
        bool daily;
        bool event;
    };
    // The two conditions are independent: st0020 without st0015 opens the daily maps but leaves
    // the event groups locked.
    for (const Case& c : {Case{{}, false, false}, Case{{"st0020"}, true, false}, Case{{"st0015"}, false, true},
                          Case{{"st0015", "st0020"}, true, true}}) {
        SCOPED_TRACE(c.cleared.size());
        // Drops the stages of the previous case, which would otherwise add up.
        NoStages();
        for (const auto& id : c.cleared) Clear(id, 0);
        Home()->ResetEventItem();
        for (const char* id : {"mp0101", "mp0102", "mp0103"}) EXPECT_EQ(Item(id)->Interactable(), c.daily) << id;
        for (const char* id : {"mp0104", "mp0107", "mp0110"}) EXPECT_EQ(Item(id)->Interactable(), c.event) << id;
    }
}

TEST_F(WorldMapTest, ALockedTapSaysWhatIsMissing) {
    const std::string format = "{0} {1} clear";  // the test sheet's text of the missing-stage key
    // Expected names come from the same text lookup, so the cases do not depend on the wording of
    // the sheet.
    auto name = [](const char* id) { return Define::Amisc::GetLocalizedString(Define::Localized::MAP, id, false); };
    struct Case {
        const char* map;
        std::string key;
        std::string message;
    };
    // A country asks for ten clears on the country before it, so mp0004 names mp0003. The daily
    // maps ask for the tenth stage of mp0002, which is stage 20, and the event groups for its
    // fifth, which is stage 15. mp0016 and mp0099 give a text key and no message.
    const Case cases[] = {
        {"mp0004", "", name("mp0003") + " 10 clear"},
        {"mp0002", "", name("mp0001") + " 10 clear"},
        {"mp0016", "준비중", ""},
        {"mp0099", "준비중", ""},
        {"mp0102", "", name("mp0002") + " 10 clear"},
        {"mp0107", "", name("mp0002") + " 5 clear"},
    };
    engine::GameObject* scratch = engine::GameObject::Create("Scratch");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        WorldItem* item = WorldItem::Create(scratch->transform());
        // Only the map id is set, without SetInfo, so the alert must be worked out from the id
        // alone.
        item->map_id = c.map;
        const WorldItem::Alert alert = item->LockedAlert();
        EXPECT_EQ(alert.key, c.key);
        EXPECT_EQ(alert.message, c.message);
    }
    // On the map: the alert itself.
    NoStages();
    Home()->ResetEventItem();
    Item("mp0104")->DisableClick();
    EXPECT_EQ(AlertText(), name("mp0002") + " 5 clear");
    CloseAlert();
    engine::Destroy(scratch);
}

TEST_F(WorldMapTest, TheCountdownRunsToTheEndOfTheServerDay) {
    struct Case {
        const char* start;
        const char* now;
        const char* shown;  // nullptr: the countdown has ended
    };
    // The closing time is the midnight after `start`. At that very second the text is still
    // 00:00:00, and one second later there is none. A start at midnight gives the full 24:00:00,
    // so the hours must not wrap to 00. From 13:05:09, 10:54:51 remain.
    const Case cases[] = {
        {"2026-12-28 09:00:00", "2026-12-28 23:59:59", "00:00:01"},
        {"2026-12-28 09:00:00", "2026-12-29 00:00:00", "00:00:00"},
        {"2026-12-28 09:00:00", "2026-12-29 00:00:01", nullptr},
        {"2026-12-28 00:00:00", "2026-12-28 00:00:00", "24:00:00"},
        {"2026-12-28 00:00:00", "2026-12-28 00:00:01", "23:59:59"},
        {"2026-12-28 13:05:09", "2026-12-28 13:05:09", "10:54:51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const auto text = campaign::Countdown(campaign::ClosingTime(At(c.start)), At(c.now));
        // Stops here on a mismatch, before the text is dereferenced below.
        ASSERT_EQ(text.has_value(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(*text, c.shown);
        }
    }
    // A marker's countdown starts with the refresh.
    SetClock("2026-12-27 23:59:59");
    Home()->ResetEventItem();
    EXPECT_TRUE(Item("mp0104")->_Timer->activeSelf());
    // No frame has passed since the refresh, so the refresh itself must have written the text.
    EXPECT_EQ(Item("mp0104")->_Text_Time->text(), "00:00:01");
    EXPECT_FALSE(Item("mp0001")->_Timer->activeSelf()) << "countries have no countdown";
}

TEST_F(WorldMapTest, CaptionsNameTheStageNumberOrEventStage) {
    engine::GameObject* scratch = engine::GameObject::Create("Scratch");
    struct Case {
        const char* map;
        const char* caption;
        float flag;
        bool cover;
    };
    // The caption and the look change at different ids: mp0100 already reads "Event Stage" but
    // keeps the narrow flag and the cover, while mp0101 has the wide flag and no cover.
    for (const Case& c : {Case{"mp0012", "Stage 12", 48, true}, Case{"mp0100", "Event Stage", 48, true},
                          Case{"mp0101", "Event Stage", 100, false}, Case{"mp0110", "Event Stage", 100, false}}) {
        SCOPED_TRACE(c.map);
        WorldItem* item = WorldItem::Create(scratch->transform());
        item->SetInfo(c.map);
        EXPECT_EQ(item->_Text_Stage->text(), c.caption);
        EXPECT_EQ(engine::RectTransform::Of(item->_ImageFlag->gameObject())->sizeDelta().x, c.flag);
        EXPECT_EQ(item->_Obj_CoverImage->activeSelf(), c.cover);
    }
    engine::Destroy(scratch);
}

TEST(EventDays, OneMapOfAGroupOpensEachWeekdayAndAllOnSunday) {
    // Rows are weekdays from 0 for Sunday, columns are the slots within a group. After Sunday the
    // open slot is (day - 1) % 3: day 5, Friday, gives slot 1.
    const bool open[7][3] = {{true, true, true},   {true, false, false}, {false, true, false}, {false, false, true},
                             {true, false, false}, {false, true, false}, {false, false, true}};
    for (int day = 0; day < 7; ++day)
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(campaign::OpenOnDay(slot, day), open[day][slot]) << day << " " << slot;
}

}  // namespace
