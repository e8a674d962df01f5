#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class ServerData;

// Keeps the store's copy of the server clock moving: re-read on request and on a return from the
// background, advanced once a second of real time in between, resetting the daily tickets when the
// date changes; and it restarts the game after ten minutes on that clock without a press. It lives
// on the store's own object (the store adds it), so both go away together; the time itself stays
// in the store, where every screen reads it.
class ServerClock : public engine::Behaviour {
public:
    explicit ServerClock(ServerData& store) : store_(store) {}

    // The step of the clock.
    std::chrono::seconds second{1};
    // The idle-reboot routine once started; never cleared, so one clock starts it at most once.
    std::optional<engine::RoutineHandle> lastInputRoutine;

    // Idle time on the store's clock after which the game restarts.
    static constexpr int64_t kIdleLimitSeconds = 600;
    // The daily values of the event tickets and of their recharges.
    static constexpr int kDailyTickets = 5;
    static constexpr int kDailyCharges = 3;

    // Sends "common/server_now_time" with the overlay flag and calls back with the time text of a
    // non-empty answer. Registered by the server client; the store never includes it.
    using NowTimeRequest =
        std::function<void(bool activeLoading, std::function<void(std::string answer)> onAnswer)>;
    static void SetNowTimeRequest(NowTimeRequest request);
    // Sends the registered re-read; false (logged) when none is registered.
    static bool SendNowTimeRequest(bool activeLoading, std::function<void(std::string answer)> onAnswer);

    // The idle watch.
    void Update() override;
    // A return from the background re-reads the clock.
    void OnApplicationPause(bool paused) override;

    // Re-reads the clock; its answer goes to ApplyNowTime unless the clock is gone by then.
    void RefrashTime(bool active_loading);
    // The re-read's answer: sets the store's time and restarts the tick, so any number of re-reads
    // leave one tick running. A text that is not a time leaves time and tick as they were.
    bool ApplyNowTime(std::string_view answer);
    // The one-second tick; the tick that crosses midnight resets the daily tickets of the player.
    void CalculateTime();
    // The idle reboot: leaves the tutorial, asks the player to confirm, then restarts the game.
    engine::Routine OutRoutine();

private:
    ServerData& store_;
    static inline NowTimeRequest nowTimeRequest_;
};
