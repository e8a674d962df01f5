#pragma once
// Empty scenes under the names of the tutorial and story scenes, for builds that do not have them
// yet: loading one logs once and builds nothing.
#include "data/SceneNames.h"

namespace boot {

class StandInScenes {
public:
    static constexpr int kTutoScene = Define::SceneNames::TutoSceneIndex;
    static constexpr int kStoryScene = Define::SceneNames::StorySceneIndex;
    // Registers each name that has no scene yet.
    static void Register();
};

}  // namespace boot
