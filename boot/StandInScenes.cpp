/*
 * Registers placeholder scenes whose builder only writes a warning. A name already in the registry
 * is skipped, so the real scenes have to be registered before this runs.
 */
#include "boot/StandInScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"

#include <memory>
#include <string>

namespace boot {

void StandInScenes::Register() {
    struct Entry {
        const char* name;
        int buildIndex;
    };
    for (const Entry& e : {Entry{Define::SceneNames::TutoScene.data(), kTutoScene},
                           Entry{Define::SceneNames::StoryScene.data(), kStoryScene}}) {
        if (engine::SceneRegistry::Has(e.name)) continue;
        // Shared through a pointer so that copies of the callback use one flag.
        auto logged = std::make_shared<bool>(false);
        engine::SceneRegistry::Register(e.name, e.buildIndex, [name = std::string(e.name), logged](engine::Scene&) {
            if (*logged) return;
            *logged = true;
            engine::Log::Warning("{} is a stand-in in this build: it has no objects", name);
        });
    }
}

}  // namespace boot
