/*
 * Feeds entries to the battle log and checks what its two headline texts and its window then show.
 * The fixture builds the log under a canvas and activates it; after that, time passes only when
 * the harness is stepped, so each test calls AddLog or a click handler, steps, and then reads
 * text, position or row state. The headlines take turns: one rises to height 0 while the other
 * leaves at kLine.
 */
#include "battle/B_Log.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/InfiniteScroll.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using battle::B_Log;

class B_LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->SetSizeDelta({720, 1280});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        log = B_Log::Build(canvas);
        log->gameObject()->SetActive(true);
        h.Step();
    }
    // Height of a headline against its anchor: 0 means in view, B_Log::kLine means risen out.
    float Y(engine::Text* headline) const { return engine::RectTransform::Of(headline->gameObject())->anchoredPosition().y; }
    engine::Text* One() const { return log->widgets._Text_HeadLine01; }
    engine::Text* Two() const { return log->widgets._Text_HeadLine02; }
    // Counts active items only, because the scroll can hold items that are switched off.
    int ShownRows() const {
        int n = 0;
        for (int i = 0; i < log->widgets._Scroll->itemCount(); ++i)
            if (log->widgets._Scroll->ItemAt(i)->activeSelf()) ++n;
        return n;
    }

    engine::testing::Harness h;
    B_Log* log = nullptr;
};

TEST_F(B_LogTest, ThreeEntriesWithinASecondRaiseTheHeadlinesOnceWithTheNewestLine) {
    log->AddLog("ch0001", "first");
    log->AddLog("ch0002", "second");
    log->AddLog("ch0003", "third");
    // No time passes between the three AddLog calls, so they share a single raise, and 1.6 s is
    // enough for it to finish.
    h.StepSeconds(1.6);
    EXPECT_EQ(log->headline_cnt, 1);
    EXPECT_FALSE(log->isAdd);
    EXPECT_EQ(One()->text(), "third");
    EXPECT_EQ(Two()->text(), "");
    EXPECT_FLOAT_EQ(Y(One()), 0) << "the new line rose into view";
    EXPECT_FLOAT_EQ(Y(Two()), B_Log::kLine) << "the other rose out";
    h.StepSeconds(2);
    EXPECT_EQ(log->headline_cnt, 1) << "no new entry, no move";
    ASSERT_EQ(log->list_log.size(), 3u);
    EXPECT_EQ(log->list_log.front().txt, "third") << "newest first";
}

TEST_F(B_LogTest, EntriesInLaterSecondsAlternateTheHeadlines) {
    const char* lines[] = {"one", "two", "three"};
    // The texts swap roles on each raise: counts 1 and 3 show the first text, count 2 the second.
    struct Expect {
        engine::Text* shown;
        engine::Text* out;
    } expected[] = {{One(), Two()}, {Two(), One()}, {One(), Two()}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        log->AddLog("ch0001", lines[i]);
        h.StepSeconds(1.6);
        EXPECT_EQ(log->headline_cnt, i + 1);
        EXPECT_EQ(expected[i].shown->text(), lines[i]);
        EXPECT_FLOAT_EQ(Y(expected[i].shown), 0);
        EXPECT_FLOAT_EQ(Y(expected[i].out), B_Log::kLine);
    }
}

TEST_F(B_LogTest, TheWindowListsOneRowPerEntryAndNoneWithoutEntries) {
    log->OpenClick();
    h.Step();
    EXPECT_TRUE(log->widgets._Window_Parent->activeSelf());
    EXPECT_EQ(ShownRows(), 0);
    log->CloseClick();
    EXPECT_FALSE(log->widgets._Window_Parent->activeSelf());

    log->AddLog("ch0001", "older");
    log->AddLog("ch0002", "newer");
    log->OpenClick();
    h.Step();
    EXPECT_EQ(ShownRows(), 2);
    bool newestOnTop = false;
    // Inactive items are skipped, so the first active one in index order stands for the top row,
    // and the loop stops there.
    for (int i = 0; i < log->widgets._Scroll->itemCount(); ++i) {
        engine::GameObject* row = log->widgets._Scroll->ItemAt(i);
        if (!row->activeSelf()) continue;
        auto* item = row->GetComponent<battle::B_LogList>();
        newestOnTop = item->_Text->text() == "newer";
        break;
    }
    EXPECT_TRUE(newestOnTop);
}

}  // namespace
}  // namespace battle_test
