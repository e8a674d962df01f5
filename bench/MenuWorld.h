#pragma once
// An App on a hand-stepped clock for the menu screens' frame benchmarks, with a store of its own
// as the current one while it lives.
#include "data/ServerData.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bench {

inline constexpr double kFrame = 1.0 / 40.0;

struct MenuWorld {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::App> app;
    ServerData store;

    MenuWorld() {
        engine::AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<engine::App>(std::move(config));
    }
    ~MenuWorld() {
        app.reset();
        if (ServerData::Instance == &store) ServerData::Instance = nullptr;
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    void Frame() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
};

inline double NsPerFrame(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(state.iterations());
}

}  // namespace bench
