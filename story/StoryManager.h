#pragma once
// The story manager of the story scene: screens and the battle raise a trigger at their moments
// (the stage start, the battle's map and enemy steps, the result) and hand it what to do once the
// story due there has played. Its instance exists only while "StoryScene" holds it; callers go on
// at once without one.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>

class StoryManager : public engine::Behaviour {
public:
    enum class TRIGGERSTATE : int { none = 0, UIMain = 1, UIStageStart = 2, BattleSetMap = 3, BattleSetEnemy = 4, BattleResult = 5 };

    static inline StoryManager* Instance = nullptr;

    // Run, once, when the pending trigger is over.
    std::function<void()> _EndCallback;

    TRIGGERSTATE _IsTriggering() const { return trigger_; }
    // A trigger other than none with no story playing is over at once (ResetTrigger); while a
    // story plays it waits for that story's end.
    void Set_IsTriggering(TRIGGERSTATE state);
    // The trigger back to none, then the end callback.
    void ResetTrigger();

    // Plays one story routine on the manager; a trigger raised meanwhile ends with it.
    void PlayStory(engine::Routine story);
    bool IsStoryPlaying() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RunStory(engine::Routine story);

    engine::RoutineHandle m_StoryRoutine;
    bool playing_ = false;
    TRIGGERSTATE trigger_ = TRIGGERSTATE::none;
};
