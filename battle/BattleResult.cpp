/*
 * Keeps one registered maker for the result panel and falls back to a plain panel that logs the
 * outcome and leaves.
 */
#include "battle/BattleResult.h"

#include "boot/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace battle {

namespace {
// A local static is built on first use, so registering works even during static initialisation.
IBattleResultPanel::Maker& CurrentMaker() {
    static IBattleResultPanel::Maker maker;
    return maker;
}
// Indexed by STATE, so the order must follow its values 0 to 2.
constexpr const char* kNames[] = {"lose", "draw", "win"};
}  // namespace

void IBattleResultPanel::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

IBattleResultPanel* IBattleResultPanel::Make(engine::Transform* parent) {
    if (const Maker& maker = CurrentMaker()) {
        // A maker that returns null also leads to the plain panel.
        if (IBattleResultPanel* panel = maker(parent)) return panel;
    }
    return engine::GameObject::Create("BattleResultPanel", parent)->AddComponent<PlainResultPanel>();
}

void PlainResultPanel::Open(STATE state) {
    // Only the first outcome counts.
    if (shown_) return;
    shown_ = true;
    state_ = state;
    engine::Log::Warning("battle outcome '{}': the result panel is not in this build, so nothing is settled",
                         kNames[static_cast<int>(state)]);
    StartRoutine(Back(), "PlainResultPanel.Back");
}

engine::Routine PlainResultPanel::Back() {
    co_await engine::WaitForSeconds(kBackDelay);
    co_await SceneLoader::Transition(2);
}

}  // namespace battle
