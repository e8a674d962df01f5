#pragma once
// The bundles of an added scene (tutorial, story, battle), loaded before the scene is: a load that
// fails asks the retry alert and tries again, as a failed request does, so the player is never left
// before a loading screen that waits for ever.
#include "engine/core/Routine.h"

namespace boot {

enum class SceneBundles { Tutorial, Story, Battle };

// Runs to the end of the load; *loaded tells whether the bundles are in. After the first try and
// Server::kMaxRetries retries have failed, or with no alert to ask through, it quits the
// application and leaves *loaded false.
engine::Routine LoadSceneBundles(SceneBundles which, bool* loaded);

}  // namespace boot
