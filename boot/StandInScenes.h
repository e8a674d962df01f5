#pragma once
// Empty scenes under the names of the tutorial, story and battle scenes, for builds that do not
// have them yet: loading one logs once and builds nothing.
namespace boot {

class StandInScenes {
public:
    static constexpr int kTutoScene = 3;
    static constexpr int kStoryScene = 4;
    static constexpr int kBattleScene = 7;
    // Registers each name that has no scene yet.
    static void Register();
};

}  // namespace boot
