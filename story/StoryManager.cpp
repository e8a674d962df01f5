/*
 * Holds one pending trigger and one callback, and runs the callback when the playing story ends,
 * or at once when none plays.
 */
#include "story/StoryManager.h"

void StoryManager::Awake() { Instance = this; }

void StoryManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StoryManager::Set_IsTriggering(TRIGGERSTATE state) {
    trigger_ = state;
    if (state != TRIGGERSTATE::none && !IsStoryPlaying()) ResetTrigger();
}

void StoryManager::ResetTrigger() {
    trigger_ = TRIGGERSTATE::none;
    // Taken before it runs, so a callback that raises the next trigger sets its own.
    std::function<void()> callback = std::move(_EndCallback);
    // A moved-from std::function has an unspecified value, so it is emptied here to keep the
    // callback from running twice.
    _EndCallback = nullptr;
    if (callback) callback();
}

void StoryManager::PlayStory(engine::Routine story) {
    if (IsStoryPlaying()) StopRoutine(m_StoryRoutine);
    playing_ = true;
    m_StoryRoutine = StartRoutine(RunStory(std::move(story)), "StoryManager.Story");
}

bool StoryManager::IsStoryPlaying() const { return playing_ && IsRunning(m_StoryRoutine); }

engine::Routine StoryManager::RunStory(engine::Routine story) {
    co_await story;
    // Cleared before ResetTrigger, so a trigger raised inside the callback finds no story playing
    // and ends at once.
    playing_ = false;
    if (trigger_ != TRIGGERSTATE::none) ResetTrigger();
}
