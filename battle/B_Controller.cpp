/*
 * Runs a battle from loading its data to showing its result, as a step machine. Next ends the
 * current step and GoFlow starts the following one; each step's method either finishes at once and
 * calls Next itself, or leaves that to a coroutine or a popup's answer. The preparation steps run
 * once, then the machine loops over Targeting, StartBattle and EndBattle, with SetStep leading
 * back to Targeting. ApplyEndTests breaks the loop by recording an outcome, which also closes the
 * pause menu's way out. Stage and arena battles share the steps and branch on cur_type inside
 * them.
 */
#include "battle/B_Controller.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleFlow.h"
#include "battle/BattleUnit.h"
#include "battle/BroadCast.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/SideEnemyInfo.h"
#include "battle/StageMissionBoard.h"
#include "battle/BattlePopups.h"
#include "battle/TopInfo.h"
#include "boot/AnalyticsLogger.h"
#include "boot/SceneLoader.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace battle {

using Key = Define::PlayerPrefsKey;

namespace {

// Pause after each placed enemy, so that the units appear one after another instead of all in one
// frame.
constexpr float kEnemyPlaceWait = 0.15f;
constexpr float kTurnUpWait = 0.5f;
// Awaited twice in DelayEndBattle, so the pause at the end of a turn is 1 second in total.
constexpr float kEndStepWait = 0.5f;
constexpr float kResultWait = 1.0f;

// Scans in list order, so among several matching rows the earliest wins. Null rows are skipped
// before the predicate dereferences them, and no match gives null.
template <class T, class Pred>
engine::Ref<T> First(const engine::List<T>& list, Pred pred) {
    for (const auto& row : list) {
        if (row && pred(*row)) return row;
    }
    return nullptr;
}

// Measured on the wall clock, so waiting in popups counts in full and the battle's time scale has
// no effect on it.
double SecondsSince(std::chrono::system_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::system_clock::now() - start).count();
}

}  // namespace

// A preset seed makes the battle's random draws repeatable; without one the seed comes from the
// engine's shared source. Start logs the seed, so a battle can be replayed from its log.
void B_Controller::Awake() {
    instance_ = this;
    random_.Seed(nextSeed_ ? *nextSeed_ : engine::Random::NextRaw());
}

void B_Controller::OnDestroy() {
    // The test keeps an old controller's destruction from clearing the pointer when a newer
    // controller has already registered itself.
    if (instance_ == this) instance_ = nullptr;
}

void B_Controller::Start() {
    stage_start_time = std::chrono::system_clock::now();
    is_auto = engine::Prefs::GetInt(Key::BattleAuto, 0) != 0;
    if (_UIManager && _UIManager->_TopInfo) _UIManager->_TopInfo->SetAuto(is_auto);
    engine::Log::Info("battle random seed {}", random_.seed());
    if (standAlone) {
        StartRoutine(StandAloneStart(), "B_Controller.StandAloneStart");
    } else {
        Next(Step::None);
    }
}

// ---------------------------------------------------------------- the machine

void B_Controller::Next(Step ending) {
    // The caller names the step it believes it is ending. A late or repeated call, such as a
    // delayed Next for SetCharacter arriving when CalcStat has begun, no longer matches and is
    // dropped, so no step is skipped by being ended twice.
    if (cur_step != ending) {
        engine::Log::Debug("a Next for step {} met step {}; ignored", static_cast<int>(ending), static_cast<int>(cur_step));
        return;
    }
    if (static_cast<int>(cur_step) > static_cast<int>(Step::EndBattle)) return;
    cur_step = static_cast<Step>(static_cast<int>(cur_step) + 1);
    GoFlow();
}

// The step is compared when the delay runs out, not when the call is made, so a Next scheduled for
// a step that has ended meanwhile does nothing. The handle covers a controller destroyed during
// the delay.
void B_Controller::Next(float delay, Step ending) {
    engine::Handle<B_Controller> self(this);
    Invoke(fmt::format("Next{}", static_cast<int>(ending)), delay, [self, ending] {
        if (B_Controller* c = self.Get()) c->Next(ending);
    });
}

// Jumps without the check that Next makes. The turn loop needs this to go back from EndBattle to
// Targeting, and to enter Targeting again from itself when a turn has no enemy.
void B_Controller::SetStep(Step step) {
    cur_step = step;
    GoFlow();
}

void B_Controller::GoFlow() {
    // The observer hears of a step before its work starts. This order matters because GetData and
    // SetMap call Next before they return: their GoFlow calls nest, and an observer called after
    // the switch would see the steps in reverse.
    if (stepObserver_) stepObserver_(cur_step);
    switch (cur_step) {
        case Step::GetData: GetData(); break;
        case Step::SetMap: SetMap(); break;
        case Step::SetEnemy:
            StartRoutine(cur_type == Type::PVP ? DelaySetPVPEnemy() : DelaySetEnemy(), "B_Controller.SetEnemy");
            break;
        case Step::SetCharacter: SetCharacter(); break;
        case Step::CalcStat: CalcStat(); break;
        case Step::Targeting: Targeting(); break;
        case Step::StartBattle: StartBattle(); break;
        case Step::EndBattle: EndBattle(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- steps 1 to 5

void B_Controller::GetData() {
    // Only the stored value 1 means an arena battle; a missing or different value falls back to a
    // stage.
    cur_type = engine::Prefs::GetInt(Key::BattleType, 0) == 1 ? Type::PVP : Type::Stage;
    _BattleManager->battle_turn = 1;
    ServerData* store = ServerData::Instance;
    if (cur_type == Type::PVP) {
        const int index = store ? store->cur_PvpEnemy_Idx : -1;
        // A missing store gives index -1, so it ends in the same failure as an index outside the
        // opponent list.
        if (!store || index < 0 || static_cast<size_t>(index) >= store->List_PvpEnemyInfo.size()) {
            FailToStart(fmt::format("no arena opponent at index {}", index));
            return;
        }
        _DataManager->SetPVPInfo(store->List_PvpEnemyInfo[static_cast<size_t>(index)]);
        // Arena battles are always played automatically. The flag is changed only in memory, so
        // the player's saved choice for stages is kept.
        is_auto = true;
        if (_UIManager->_TopInfo) _UIManager->_TopInfo->SetAuto(true);
    } else {
        _DataManager->SetStageInfo(engine::Prefs::GetString(Key::SelectStage, kDefaultStage));
    }
    // Returning without Next keeps the machine in GetData. The later steps dereference the stage
    // or opponent data without testing it, so they must not start after a failed load.
    if (std::string problem = _DataManager->Problem(); !problem.empty()) {
        FailToStart(problem);
        return;
    }
    Next(Step::GetData);
}

// Leaves for scene type 2 either way: after the player closes the alert, or at once when no alert
// can be shown to wait for.
void B_Controller::FailToStart(const std::string& why) {
    engine::Log::Error("the battle cannot start: {}", why);
    if (_UIManager->CanAlert()) {
        _UIManager->OpenOneButtonAlert(std::string(kDataError), "");
        StartRoutine(AfterAlert(), "B_Controller.AfterAlert");
    } else {
        StartRoutine(DelayLoad(2), "B_Controller.DelayLoad");
    }
}

engine::Routine B_Controller::AfterAlert() {
    // The alert's answer resets to 0 when it opens; wait one frame so the open is seen.
    co_await engine::NextFrame();
    auto closed = engine::WaitUntil([this] { return _UIManager->AlertClosed(); });
    co_await closed;
    // The way in may still be sliding away; the way back must not be dropped for it.
    auto settled = engine::WaitUntil([] { return !SceneLoader::isLoading; });
    co_await settled;
    co_await DelayLoad(2);
}

void B_Controller::SetMap() {
    _UIManager->SetWeather(_DataManager->weather_info);
    _UIManager->SetTileMap(_DataManager->map_info);
    // This branch has to return before the code below, which dereferences stage_info, a stage's
    // data.
    if (cur_type == Type::PVP) {
        if (_UIManager->_SideEnemyInfo) _UIManager->_SideEnemyInfo->gameObject()->SetActive(false);
        if (_UIManager->_BattleMission) _UIManager->_BattleMission->Hide();
        RandBGM(false);
        Next(Step::SetMap);
        return;
    }
    RandBGM(GetBoss(_DataManager->stage_info->id) != nullptr);
    // Star missions are the campaign countries'; the daily and event maps have none to show.
    if (IStageMissionBoard* board = _UIManager->_BattleMission) {
        if (B_DataManager::MapNumber(_DataManager->stage_info->map_id) <= 99) {
            board->SetInfo(*_DataManager->stage_info);
        } else {
            board->Hide();
        }
    }
    if (_UIManager->_SideEnemyInfo) {
        _UIManager->_SideEnemyInfo->SetInit(*_DataManager);
        _UIManager->_SideEnemyInfo->gameObject()->SetActive(true);
        _UIManager->_SideEnemyInfo->SetInfo();
    }
    // The tutorial's battle page and the pre-battle speech hold this step when their scenes are
    // loaded; without them the battle goes on at once.
    Next(Step::SetMap);
}

// Places the first wave by pairing tiles and ids by position. An id of "0" keeps its tile empty
// but still uses up the position: with the ids A, 0, B the first tile gets A, the second stays
// empty and the third gets B. Surplus tiles or ids are ignored, and so is an id without an enemy
// row.
engine::Routine B_Controller::DelaySetEnemy() {
    co_await engine::WaitForSeconds(1);
    const std::vector<HexTile*> tiles = _UIManager->_HexTileMap->GetHexTiles(Side::Enemy);
    // Copied rather than referenced, because the loop below is suspended between placements and
    // must not depend on the source list staying unchanged.
    const std::vector<engine::Str> ids = *_DataManager->GetEnemyData(_BattleManager->battle_turn);
    const bool hard = _DataManager->stage_info->diff == "df0002";
    for (size_t i = 0; i < tiles.size() && i < ids.size(); ++i) {
        if (ids[i] == "0") continue;
        engine::Ref<Enemy_Info> row = B_DataManager::FindEnemy(ids[i]);
        if (!row) continue;
        // The swap must come before DeployEnemy, so that the unit is built from the hard mode row.
        if (hard) row = row->HardMode();
        tiles[i]->DeployEnemy(row);
        CountComing();
        co_await engine::WaitForSeconds(kEnemyPlaceWait);
    }
    Next(Step::SetEnemy);
}

// Places the opponent's units on randomly picked tiles. The picks use the battle's own random
// source, so they belong to the sequence that the seed fixes.
engine::Routine B_Controller::DelaySetPVPEnemy() {
    co_await engine::WaitForSeconds(1);
    std::vector<HexTile*> free = _UIManager->_HexTileMap->GetHexTiles(Side::Enemy);
    ServerData* store = ServerData::Instance;
    const engine::Ref<PvpCurEnemy_Info> opponent = _DataManager->pvp_info;
    for (const auto& slot : opponent->inven_info) {
        if (!slot || !slot->cha_inven_info || !store) continue;
        const std::string chaId = slot->cha_inven_info->cha_id;
        engine::Ref<Character_Info> info = First(store->List_CharacterInfo, [&](const Character_Info& r) { return r.id == chaId; });
        const int index = AutoSetter::GetRandomIndexByTiles(info ? info->property_id : std::string(), free, random_);
        if (index < 0) continue;
        free[static_cast<size_t>(index)]->DeployPVPEnemy(slot);
        // A used tile leaves the list, so two units cannot be given the same one. The index refers
        // to this shrinking list, which is why the tile is deployed to before it is erased.
        free.erase(free.begin() + index);
        co_await engine::WaitForSeconds(kEnemyPlaceWait);
    }
    Next(Step::SetEnemy);
}

// The automatic branch fills the tiles and lets DelayAutoPopup end the step. The manual branch
// only opens the deployment popup and does not advance the machine itself.
void B_Controller::SetCharacter() {
    if (is_auto) {
        _AutoSetter->SetAutoToTiles(_UIManager->_HexTileMap->GetHexTiles(Side::Alians));
        StartRoutine(DelayAutoPopup(), "B_Controller.DelayAutoPopup");
    } else {
        Ticker("no0001");
        _UIManager->ShowDeployPop(0.5f);
    }
}

engine::Routine B_Controller::DelayAutoPopup() {
    co_await engine::WaitForSeconds(2);
    // A battle without its screen has nobody to ask: the placement stands.
    if (engine::Prefs::GetInt(Key::AutoDeploy, 0) != 0 || !_UIManager->_AutoPop) {
        Next(kAutoDelay, Step::SetCharacter);
        co_return;
    }
    engine::Handle<B_Controller> self(this);
    // Accepting ends the step after kAutoDelay; declining does not call Next, so the machine stays
    // in SetCharacter. Both callbacks hold a handle because the answer may come after the
    // controller is gone.
    _UIManager->_AutoPop->Open(
        [self] {
            if (B_Controller* c = self.Get()) c->Next(kAutoDelay, Step::SetCharacter);
        },
        [self] {
            B_Controller* c = self.Get();
            if (!c) return;
            // The placed units stay for the player to finish by hand.
            c->is_auto = false;
            // Start reads this value, so declining here also makes the next stage battle begin in
            // manual mode.
            engine::Prefs::SetInt(Key::BattleAuto, 0);
            if (c->_UIManager->_TopInfo) c->_UIManager->_TopInfo->SetAuto(false);
            c->_UIManager->DeselectTile();
        });
}

// Applies weather, terrain and initial ability effects to the units standing on the map. The turn
// loop goes back only as far as Targeting, so these effects are not applied again each turn.
void B_Controller::CalcStat() {
    // The deployment is over: its popups and the selection leave the screen.
    _UIManager->HideDeployPop();
    _UIManager->ActiveBlock01(false, B_UIManager::kOverlaySeconds);
    if (_UIManager->_Block02) _UIManager->_Block02->SetActive(false);
    _UIManager->HideTileSelectPop();
    HexTileMap* map = _UIManager->_HexTileMap;
    map->ShowOriginTileImage();
    for (HexTile* tile : map->GetAllHexTiles()) {
        BattleUnit* unit = tile->_command;
        if (!unit) continue;
        if (_DataManager->weather_info) unit->ApplyWeaterEffect(*_DataManager->weather_info);
        unit->ApplyTerrainEffect(tile->info.get(), tile->effect_info.get());
        unit->ApplaySAInitEffect();
    }
    StartRoutine(BattleStartComplete(), "B_Controller.BattleStartComplete");
}

// Sorts the server's answer into three cases. Code 10150 ends the wait with startLeave_ set, so
// the battle is left; code 100 takes the entry cost from the local player data and lets the battle
// begin; other codes leave startComplete_ false.
void B_Controller::ApplyStageStart(int errorCode) {
    ServerData* store = ServerData::Instance;
    if (errorCode == 10150) {
        _UIManager->OpenOneButtonAlert(std::string(kDateChanged), "");
        startLeave_ = true;
        startComplete_ = true;
        return;
    }
    if (errorCode != 100) return;
    if (store && store->User && _DataManager->stage_info) {
        User_Info& user = *store->User;
        const int n = B_DataManager::MapNumber(_DataManager->stage_info->map_id);
        if (n >= 0 && n <= 99) {
            const int old = user.Fuel();
            // Fuel stays between 0 and its old value: 20 less a cost of 6 gives 14, while 3 less a
            // cost of 5 gives 0. The upper bound uses max because clamp needs its lower bound not
            // to exceed the upper one, which a negative old value would break.
            user.Fuel(std::clamp(old - _DataManager->stage_info->use_fuel, 0, std::max(old, 0)));
        } else if (n >= 101 && n <= 103) {
            --user.e_ticket_1;
        } else if (n >= 104 && n <= 106) {
            --user.e_ticket_2;
        } else if (n >= 107 && n <= 109) {
            --user.e_ticket_3;
        } else if (n >= 110 && n <= 112) {
            --user.e_ticket_4;
        }
    }
    startComplete_ = true;
}

engine::Routine B_Controller::BattleStartComplete() {
    // Both flags are cleared before the request goes out; clearing them afterwards could erase an
    // answer that had already arrived.
    startComplete_ = false;
    startLeave_ = false;
    if (cur_type == Type::Stage) {
        Server* server = Server::Instance;
        ServerData* store = ServerData::Instance;
        if (!server || !store || !store->User) {
            engine::Log::Error("no server or player for the stage start");
            co_return;
        }
        engine::Handle<B_Controller> self(this);
        // Codes other than these two take the server client's alert paths, and the battle waits
        // behind them until the player leaves through the pause popup.
        server->RequestStageStart(store->User->user_id, _DataManager->stage_info->id, [self](const StageStart_Rp& rp) {
            if (B_Controller* c = self.Get()) c->ApplyStageStart(rp.ErrorCode);
        });
    } else {
        // An arena battle sends no stage start from here, so it marks itself complete and passes
        // the wait below.
        is_auto = true;
        startComplete_ = true;
        co_await engine::NextFrame();
    }
    auto complete = engine::WaitUntil([this] { return startComplete_; });
    co_await complete;
    if (startLeave_) {
        // Waits a frame for the same reason as AfterAlert: the alert has only just opened, and its
        // previous answer must not be taken for a new one.
        co_await engine::NextFrame();
        auto closed = engine::WaitUntil([this] { return _UIManager->AlertClosed(); });
        co_await closed;
        co_await DelayLoad(2);
        co_return;
    }
    if (cur_type == Type::Stage) {
        AnalyticsLogger& analytics = AnalyticsLogger::Instance();
        // The time runs from Start to this point, so it includes the enemy's placement and the
        // wait for the server as well as the player's own deployment.
        analytics.EventStageDeployTime(_DataManager->stage_info->id, SecondsSince(stage_start_time));
        for (BattleUnit* unit : _BattleManager->list_aliance_cmd) {
            const Command_Info* info = unit->command_info.get();
            if (!info || !info->char_info) continue;
            analytics.EventUseCharacterArmory(info->char_info->id, info->char_inven ? info->char_inven->level : 0,
                                              info->armory_info ? info->armory_info->id : std::string(),
                                              info->armory_inven ? info->armory_inven->level : 0);
        }
    }
    Next(kAutoDelay, Step::CalcStat);
}

// ---------------------------------------------------------------- the turn loop

void B_Controller::Targeting() {
    if (_UIManager->_TopInfo) _UIManager->_TopInfo->SetTurn(_BattleManager->battle_turn);
    // Reinforcements must arrive before the test for living enemies below; otherwise a turn whose
    // wave is just arriving would be passed over as empty.
    if (cur_type == Type::Stage) TurnEnemyDeploy();
    if (_UIManager->FogOfWarOn()) SetVisionOpen(kFogLiftTurn);
    if (_BattleManager->IsEnemyAllDead()) {
        StartRoutine(DelayTurnUp(), "B_Controller.DelayTurnUp");
    } else if (is_auto) {
        _AutoSetter->SetAutoAttack();
        Next(kAutoDelay, Step::Targeting);
    } else {
        Ticker("no0004");
        _UIManager->ShowBattleReadyPop(0.5f);
    }
}

engine::Routine B_Controller::DelayTurnUp() {
    co_await engine::WaitForSeconds(kTurnUpWait);
    // The counter normally rises at the end of a turn's playback. A turn without enemies has no
    // playback, so it is raised here.
    ++_BattleManager->battle_turn;
    // A turn with nobody to fight still meets the end tests, or a battle whose enemies never
    // come would count turns for ever.
    if (ApplyEndTests()) co_return;
    SetStep(Step::Targeting);
}

// Completes the turn's orders and hands them to the battle manager. The enemy's orders and the
// lightning are set before the units are readied, and the units are readied before the playback
// starts.
void B_Controller::StartBattle() {
    TopInfo::SetSpeed(engine::Prefs::GetInt(Key::BattleSpeed, 0));
    Ticker("no0009");
    _AutoSetter->SetEnemyAutoAttack();
    SetThunderAttack();
    for (BattleUnit* unit : _BattleManager->list_all_cmd) {
        if (!unit->IsDead()) unit->BattleReady();
    }
    for (const auto& order : _BattleManager->list_battle) {
        BattleUnit* a = order ? order->Attacker : nullptr;
        // Only an attacker in state None or Spy is readied; one in another state keeps what it is
        // doing, though its order stays queued.
        if (!a || (a->state != BattleUnit::State::None && a->state != BattleUnit::State::Spy)) continue;
        if (order->type == Battle_Info::Type::Attack) {
            a->AttackReady(order->Weapon_Idx, 0);
        } else {
            a->SkillReady(0);
        }
    }
    _UIManager->HideBattleReadyPop();
    _UIManager->ClearBattleLine();
    _BattleManager->StartBattle();
    _UIManager->RefreshAllTile();
    // The flow strip of the turn's orders (the enemy's included); none without the screen.
    if (_UIManager->_BattleFlow) _UIManager->_BattleFlow->Show();
}

void B_Controller::EndBattle() {
    if (_UIManager && _UIManager->_BattleFlow) _UIManager->_BattleFlow->Dismiss();
    StartRoutine(DelayEndBattle(), "B_Controller.DelayEndBattle");
}

engine::Routine B_Controller::DelayEndBattle() {
    // Turn-end effects come before the search for dead units, so that a unit killed by them is
    // handled in the same pass.
    ApplyTurnEndEffects();
    for (HexTile* tile : _UIManager->_HexTileMap->GetAllHexTiles()) {
        if (tile->_command && tile->_command->IsDead()) tile->_command->Dead02();
    }
    co_await engine::WaitForSeconds(kEndStepWait);
    co_await engine::WaitForSeconds(kEndStepWait);
    engine::Time::SetTimeScale(1);
    if (ApplyEndTests()) co_return;
    SetStep(Step::Targeting);
}

// Returns true when the battle is over and the caller must not begin another turn. A recorded
// outcome answers at once, so Finish is not run a second time from here.
bool B_Controller::ApplyEndTests() {
    if (outcome_) return true;
    const B_BattleManager& bm = *_BattleManager;
    if (cur_type == Type::PVP) {
        // The player's own defeat is tested first, so an arena battle in which both sides have
        // fallen counts as lost.
        if (bm.IsAlianceAllDead()) {
            Finish(Outcome::lose, {});
        } else if (bm.IsEnemyAllDead()) {
            Finish(Outcome::win, {});
        } else {
            return _ResultPanel && _ResultPanel->IsShown();
        }
        return true;
    }
    // The order of the tests sets their precedence: turn limit, then defeat, then victory. The
    // counter has already been raised for the coming turn, so the limit is exceeded only after the
    // last permitted turn has been played.
    if (bm.battle_turn > kTurnLimit) {
        Finish(Outcome::draw, "Draw");
    } else if (bm.IsAlianceAllDead()) {
        // Victory also needs the counter to be past the last wave's turn. If that wave comes on
        // turn 3 and the field is cleared on turn 2, the counter stands at 3, the test 3 > 3
        // fails, and the battle goes on so that the wave can arrive.
        Finish(Outcome::lose, "Failed");
    } else if (bm.battle_turn > _DataManager->LastWaveTurn() && bm.IsEnemyAllDead()) {
        Finish(Outcome::win, "Success");
    } else {
        return false;
    }
    return true;
}

void B_Controller::Ticker(std::string_view id) {
    if (_UIManager && _UIManager->_BroadCast) _UIManager->_BroadCast->Call(id);
}

// Records the outcome first, so that pausing and further end tests are closed during the wait
// before the result panel. The text is used only for stages; arena battles pass an empty one.
void B_Controller::Finish(Outcome outcome, std::string_view analytics) {
    outcome_ = outcome;
    engine::Time::SetTimeScale(1);
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->FadeOutBGM();
    Ticker(outcome == Outcome::win ? "no0021" : outcome == Outcome::lose ? "no0022" : "no0037");
    if (cur_type == Type::Stage) EndAnalyticsLog(analytics);
    StartRoutine(DelayResult(outcome), "B_Controller.DelayResult");
}

engine::Routine B_Controller::DelayResult(Outcome outcome) {
    co_await engine::WaitForSeconds(kResultWait);
    if (outcome == Outcome::win) {
        ShowResult();
    } else if (_ResultPanel) {
        _ResultPanel->Open(outcome);
    }
}

void B_Controller::ShowResult() {
    // The after-battle speech and the ending video come first when the story scene is loaded.
    if (_ResultPanel) _ResultPanel->Open(Outcome::win);
}

// The text must match one of the three words passed by ApplyEndTests exactly; another one logs
// nothing. Only a success also reports the time taken.
void B_Controller::EndAnalyticsLog(std::string_view outcome) {
    if (!_DataManager->stage_info) return;
    const std::string& stage = _DataManager->stage_info->id;
    AnalyticsLogger& analytics = AnalyticsLogger::Instance();
    if (outcome == "Success") {
        analytics.EventStageClearTime(stage, SecondsSince(stage_start_time));
        analytics.EventStageClear(stage);
    } else if (outcome == "Failed") {
        analytics.EventStageFailed(stage);
    } else if (outcome == "Draw") {
        analytics.EventStageDraw(stage);
    }
}

bool B_Controller::PauseAllowed() const { return !outcome_; }

// Giving up an arena battle counts as a loss and shows the result panel at once, without Finish
// and its delay. Giving up a stage records no outcome and goes straight to the scene change.
void B_Controller::GiveUp() {
    if (!PauseAllowed()) return;
    if (cur_type == Type::PVP) {
        outcome_ = Outcome::lose;
        if (_ResultPanel) _ResultPanel->Open(Outcome::lose);
    } else {
        StartRoutine(DelayLoad(2), "B_Controller.DelayLoad");
    }
}

engine::Routine B_Controller::DelayLoad(int type) {
    // A request made during a running scene change is dropped, not queued. A caller that must get
    // through has to wait for isLoading to clear first, as AfterAlert does.
    if (SceneLoader::isLoading) co_return;
    co_await SceneLoader::Transition(type);
}

// ---------------------------------------------------------------- music

Enemy_Info* B_Controller::GetBoss(const std::string&) const {
    // Searches every wave held by the data manager, so a boss that only arrives in a later turn
    // already decides the music at the start. Ids of "0" are empty positions, and ids without a
    // row are passed over.
    for (const auto& wave : _DataManager->list_enemy_location_info) {
        for (const auto& id : wave->en_id_data) {
            if (id == "0") continue;
            engine::Ref<Enemy_Info> row = B_DataManager::FindEnemy(id);
            if (row && row->is_boss == 1) return row.get();
        }
    }
    return nullptr;
}

// Boss stages choose between two tracks, other battles among three. Arena battles pass false and
// so share the ordinary set.
void B_Controller::RandBGM(bool is_boss) {
    B_SoundManager* sound = B_SoundManager::Instance;
    if (!sound) return;
    // Music is presentation: it draws from the shared source, not the battle's.
    if (is_boss) {
        sound->PlayBGM(engine::Random::Range(0, 2) == 0 ? "M07" : "M09", 0);
        return;
    }
    switch (engine::Random::Range(0, 3)) {
        case 0: sound->PlayBGM("M05", 0); break;
        case 1: sound->PlayBGM("M06", 12.5f); break;
        default: sound->PlayBGM("M08", 0); break;
    }
}

}  // namespace battle
