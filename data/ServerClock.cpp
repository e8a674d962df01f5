/*
 * Runs the store's clock and the idle watch. A re-read goes out through the registered request;
 * its answer sets the store's time and restarts the one-second tick, which then moves curTime.
 * Update compares that time with the last press and starts the reboot routine once the gap is too
 * long.
 */
#include "data/ServerClock.h"

#include <utility>

#include "data/AmiscReboot.h"
#include "data/AssetSource.h"
#include "data/PopupAlerts.h"
#include "data/SceneNames.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"

namespace {

// While these are loaded the player may be idle for good reasons (start-up, loading, a battle).
bool InSceneWithoutIdleReboot() {
    namespace names = Define::SceneNames;
    return engine::SceneManager::IsLoaded(names::StartScene) || engine::SceneManager::IsLoaded(names::LoadingScene) ||
           engine::SceneManager::IsLoaded(names::BattleScene);
}

// A vanished popup stack ends the wait too; the routine then does not restart the game.
bool IdleAlertAnswered() {
    // Looked up again at each poll, so no pointer is held across frames in which the stack may go
    // away.
    const Define::IPopupAlerts* alerts = Define::PopupAlerts::Get();
    return !alerts || alerts->oneButtonAgree() != 0;
}

}  // namespace

// One request serves all clocks, as it is static; an empty function unregisters it.
void ServerClock::SetNowTimeRequest(NowTimeRequest request) { nowTimeRequest_ = std::move(request); }

void ServerClock::OnApplicationPause(bool paused) {
    if (!paused) RefrashTime(true);
}

void ServerClock::Update() {
    if (engine::Input::primaryDown()) store_.lastInputTime = store_.curTime;
    // Both times come from the store, so idle time grows only as the tick runs: 600 seconds do
    // nothing yet, 601 start the routine.
    const int64_t idle = store_.curTime.ToSeconds() - store_.lastInputTime.ToSeconds();
    if (idle > kIdleLimitSeconds && !lastInputRoutine && !InSceneWithoutIdleReboot())
        lastInputRoutine = StartRoutine(OutRoutine(), "OutRoutine");
}

bool ServerClock::SendNowTimeRequest(bool activeLoading, std::function<void(std::string answer)> onAnswer) {
    if (!nowTimeRequest_) {
        engine::Log::Error("no server time request is registered; the clock is not re-read");
        return false;
    }
    // The copy keeps the callable alive even if the request registers another one while it runs.
    const NowTimeRequest request = nowTimeRequest_;
    request(activeLoading, std::move(onAnswer));
    return true;
}

void ServerClock::RefrashTime(bool active_loading) {
    // The answer may come after a restart has destroyed the store and its clock.
    engine::Handle<ServerClock> self(this);
    SendNowTimeRequest(active_loading, [self](std::string answer) {
        if (ServerClock* clock = self.Get()) clock->ApplyNowTime(answer);
    });
}

bool ServerClock::ApplyNowTime(std::string_view answer) {
    if (!store_.SetNowTime(answer)) return false;
    // Must come before the new schedule: with two ticks running, the clock would gain 2 seconds
    // per second.
    CancelInvoke();
    // Real time: the clock neither races in a sped-up battle nor stops at a time scale of 0.
    InvokeRepeatingUnscaled("CalculateTime", 1.0f, 1.0f, [this] { CalculateTime(); });
    return true;
}

void ServerClock::CalculateTime() {
    const engine::DateTime next = store_.curTime.AddSeconds(second.count());
    const engine::Ref<User_Info>& user = store_.User;
    // Compared before curTime moves on: 23:59:59 plus 1 second has a new date, so the counts are
    // refilled. With no player loaded only the time advances.
    if (next.Date() != store_.curTime.Date() && user) {
        user->e_ticket_1 = user->e_ticket_2 = user->e_ticket_3 = user->e_ticket_4 = kDailyTickets;
        user->charge_count_1 = user->charge_count_2 = user->charge_count_3 = user->charge_count_4 = kDailyCharges;
    }
    store_.curTime = next;
}

engine::Routine ServerClock::OutRoutine() {
    if (engine::SceneManager::IsLoaded("TutoScene")) {
        engine::SceneOperation unload = engine::SceneManager::UnloadSceneAsync("TutoScene");
        while (!unload.done()) co_await engine::NextFrame();
        // Reached only after the unload has finished, so the scene is gone before its assets are
        // released.
        if (Define::IAssetSource* assets = Define::AssetSource::Require("the idle reboot")) assets->UnLoadTutorial();
    }
    Define::IPopupAlerts* alerts = Define::PopupAlerts::Require("the idle reboot");
    if (!alerts) co_return;
    alerts->OpenOneButtonAlert("장시간 ~ 실행합니다.", "");
    auto answered = engine::WaitUntil(&IdleAlertAnswered);
    co_await answered;
    // The wait ends both on a press and on a vanished stack; asking again tells the two apart.
    if (!Define::PopupAlerts::Get()) {
        engine::Log::Warning("the idle alert went away unanswered; the game is not restarted");
        co_return;
    }
    Define::Amisc::Reboot();
}
