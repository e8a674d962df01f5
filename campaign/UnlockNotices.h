#pragma once
// What a stage clear has unlocked, told to the player on the menus' plain alert: the country's
// hard difficulty, the next country, the event mode, and once, a store-review question; and the
// tutorial's one-time guides that belong to certain stages.
//
// The notices run on the server object, which outlives the battle scene: the clear arrives while
// the battle is still loaded and the menus are hidden, so the first alert opens hidden and is seen
// once the player is back on the menus. Each clear's notices wait their turn behind those of an
// earlier clear, so two clears in a row (a won replay while the first clear's notices still wait)
// never share the alert: every notice of the first is shown and closed before the second's first.
#include "campaign/StageClearNotice.h"
#include "data/EconomyTables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Server;
class ServerData;

namespace campaign {

class UnlockNotices : public engine::Behaviour {
public:
    static constexpr std::string_view kHardMode = "하드모드안내";
    static constexpr std::string_view kNextCountry = "다음나라안내";
    static constexpr std::string_view kEventMode = "이벤트모드안내";
    static constexpr std::string_view kReview = "리뷰 안내";
    // The tutorial's one-time guides these notices start.
    static constexpr int kGuideEventMaps = 1;
    static constexpr int kGuideDailyMaps = 2;
    static constexpr int kGuideArena = 4;
    static constexpr int kGuideHomeBase = 5;
    // The store page opened by yes to the review question; the application's store page by default.
    static constexpr std::string_view kReviewUrlSetting = "app.review_url";
    static constexpr std::string_view kStoreUrlSetting = "app.store_url";

    // The notices of the server object, made there on first use so they go with it on a restart.
    static UnlockNotices* On(Server& server);
    // The game's listener of stage clears: the notices of the running server object.
    static void Listen(const StageClear& clear);

    // Starts the clear's notice routine; it runs at once up to its first notice.
    void Notify(const StageClear& clear);

    // This clear is the stage's first: the list before it has no row of the stage.
    static bool CheckFirstOpen(const Stage_Info* stage, const std::vector<UserStage_Info>& before);
    // This clear opens the hard difficulty of a campaign country: it is the first clear of a normal
    // stage when the other nine normal stages of its map were cleared before.
    static bool CheckHardOpen(const ServerData& store, const Stage_Info* stage,
                              const std::vector<UserStage_Info>& before);
    // The player's stars over every cleared stage rise from below `want` to `want` or more with
    // this clear's row; only for a battle on the difficulty `diff` (`stageDiff` is the battle's).
    static bool CheckStarCount(int want, std::string_view diff, std::string_view stageDiff,
                               const UserStage_Info* newRow, const std::vector<UserStage_Info>& before);
    // The campaign country after the stage's, when its stages all have their map and enemies
    // (otherwise its content is not in the game yet).
    static engine::Ref<Country_Info> FindNextCountry(const ServerData& store, const Stage_Info* stage);

    // The clears whose notices have not all been closed yet, the one showing first.
    size_t Waiting() const { return turns_.size(); }

private:
    engine::Routine AlertRoutine(engine::Ref<Stage_Info> stage, std::optional<UserStage_Info> newRow,
                                 std::vector<UserStage_Info> before, uint64_t ticket);
    engine::Routine Notices(engine::Ref<Stage_Info> stage, std::optional<UserStage_Info> newRow,
                            std::vector<UserStage_Info> before, uint64_t ticket);
    // One alert: waits for this clear's turn and the menus' alert, shows the text, waits until closed.
    engine::Routine Notice(uint64_t ticket, std::string phrase, std::string msg);
    // The review question: the same wait, then the answer; the store page on yes.
    engine::Routine Review(uint64_t ticket);
    bool MyTurn(uint64_t ticket) const { return !turns_.empty() && turns_.front() == ticket; }

    std::deque<uint64_t> turns_;
    uint64_t nextTicket_ = 0;
};

}  // namespace campaign
