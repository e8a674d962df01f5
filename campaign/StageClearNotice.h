#pragma once
// A won stage's settlement hands the clear on to the unlock notices through this seam, so the
// result screen and the notices are built and tested apart; the game's set-up registers the
// notices as the listener. The listener is called once the answer's inventories are applied and
// before its cleared-stage row is merged into the store, which `before` still shows.
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

#include <functional>
#include <utility>
#include <vector>

namespace campaign {

struct StageClear {
    engine::Ref<Stage_Info> stage;                     // the battle's stage
    engine::Ref<UserStage_Info> newRow;                // the answer's cleared-stage row
    std::vector<engine::Ref<UserStage_Info>> before;   // the player's cleared stages before this clear
};

using StageClearListener = std::function<void(const StageClear&)>;

inline StageClearListener& StageClearListenerSlot() {
    static StageClearListener listener;
    return listener;
}

inline void SetStageClearListener(StageClearListener listener) { StageClearListenerSlot() = std::move(listener); }

// Nothing listens in a build without the notices (some tests): the clear is then only stored.
inline void NotifyStageClear(const StageClear& clear) {
    if (const StageClearListener& listener = StageClearListenerSlot()) listener(clear);
}

}  // namespace campaign
