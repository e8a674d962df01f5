// The story manager's trigger: over at once with no story playing, at the story's end otherwise.
#include "story/StoryManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using State = StoryManager::TRIGGERSTATE;

// Stands in for a story: a coroutine that does nothing but wait, so the test decides when the
// story ends.
engine::Routine StoryOfSeconds(double seconds) { co_await engine::WaitForSeconds(static_cast<float>(seconds)); }

// No frame is stepped between raising the trigger and the check, so the callback must run inside
// Set_IsTriggering itself.
TEST(StoryManager, ATriggerWithNoStoryPlayingEndsAtOnceAndOnlyOnce) {
    engine::testing::Harness h;
    auto* story = engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    ASSERT_EQ(StoryManager::Instance, story);
    int ends = 0;
    story->_EndCallback = [&] { ++ends; };
    story->Set_IsTriggering(State::UIStageStart);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(story->_IsTriggering(), State::none);
    // The callback was for that trigger only.
    story->Set_IsTriggering(State::UIMain);
    EXPECT_EQ(ends, 1);
    engine::Destroy(story->gameObject());
    // The manager gives up Instance by the end of this frame, so the check has to follow the step.
    h.Step();
    EXPECT_EQ(StoryManager::Instance, nullptr);
}

// The story lasts 2 seconds. After 1 second the trigger must still be pending and the callback
// unused; both change when the story ends.
TEST(StoryManager, ATriggerRaisedWhileAStoryPlaysEndsWithThatStory) {
    engine::testing::Harness h;
    auto* story = engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    story->PlayStory(StoryOfSeconds(2));
    ASSERT_TRUE(story->IsStoryPlaying());
    int ends = 0;
    story->_EndCallback = [&] { ++ends; };
    story->Set_IsTriggering(State::UIStageStart);
    h.StepSeconds(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(story->_IsTriggering(), State::UIStageStart);
    ASSERT_TRUE(h.RunUntil([&] { return ends > 0; }, 3, "the story's end"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(story->_IsTriggering(), State::none);
    EXPECT_FALSE(story->IsStoryPlaying());
}

}  // namespace
