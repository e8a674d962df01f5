#pragma once
// One battle, a campaign stage or an arena fight, from loading its data to the outcome: a step
// machine whose first five steps prepare the battle once and whose targeting, start and end steps
// repeat once per turn until a win, a loss or a draw. Every battle object reaches the controller
// and its companions through instance() while the battle scene is loaded.
//
// A step ends with Next(step): the caller names the step it ends, so a second press, or a delayed
// Next meeting a button's, cannot skip a step.
#include "battle/BattleResult.h"
#include "battle/Battle_Info.h"
#include "battle/BroadCast.h"
#include "data/AmiscVoices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Enemy_Info;
struct UserCharInven_Info;

namespace engine {
class GameObject;
}

namespace battle {

class B_BattleManager;
class B_DataManager;
class B_UIManager;
class AutoSetter;
class BattleUnit;
class HexTile;

class B_Controller : public engine::Behaviour {
public:
    enum class Step {
        None = 0,
        GetData = 1,
        SetMap = 2,
        SetEnemy = 3,
        SetCharacter = 4,
        CalcStat = 5,
        Targeting = 6,
        StartBattle = 7,
        EndBattle = 8,
        Result = 9,
    };
    enum class Type { Stage = 0, PVP = 1 };
    using Outcome = IBattleResultPanel::STATE;

    // Stage battles end in a draw once this many turns have been played.
    static constexpr int kTurnLimit = 50;
    static constexpr float kAutoDelay = 1.0f;
    // From the start of this turn the fog hides nobody.
    static constexpr int kFogLiftTurn = 10;
    // The stage id read when none was chosen (the arena reads its own default).
    static constexpr std::string_view kDefaultStage = "st0007";
    static constexpr std::string_view kDateChanged = "날짜가 변경됨";
    // The player's text when the stage tables cannot make a battle.
    static constexpr std::string_view kDataError = "server_error_0";

    static B_Controller* instance() { return instance_; }
    // The seed of the next battle's random source (tests and replays); else a fresh draw.
    static void SetNextSeed(std::optional<uint32_t> seed) { nextSeed_ = seed; }
    // Told of every step as its body begins (the tutorial and the battle log listen here).
    static void SetStepObserver(std::function<void(Step)> observer) { stepObserver_ = std::move(observer); }

    engine::GameObject* UI_Obj = nullptr;
    B_DataManager* _DataManager = nullptr;
    B_UIManager* _UIManager = nullptr;
    B_BattleManager* _BattleManager = nullptr;
    AutoSetter* _AutoSetter = nullptr;
    IBattleResultPanel* _ResultPanel = nullptr;
    Step cur_step = Step::None;
    Type cur_type = Type::Stage;
    bool is_auto = false;
    // The attack order the player is setting up, none when none.
    std::shared_ptr<Battle_Info> cur_battle_info;
    std::chrono::system_clock::time_point stage_start_time;
    // Set when the scene was started without the start screen: it signs in and loads the store
    // itself first.
    bool standAlone = false;

    // Every draw that changes the battle comes from here, so a battle replays from its seed and
    // inputs; presentation draws from engine::Random.
    engine::RandomGenerator& random() { return random_; }

    void Next(Step ending);
    void Next(float delay, Step ending);
    void SetStep(Step step);
    void GoFlow();
    void ShowResult();
    void EndAnalyticsLog(std::string_view outcome);
    engine::Routine DelayLoad(int type);

    // The outcome once the end tests found one.
    std::optional<Outcome> outcome() const { return outcome_; }
    // Pause and back act only while the battle has no outcome: past the end step they could
    // settle a won battle as lost.
    bool PauseAllowed() const;
    // The pause popup's leave: an arena battle ends as lost, a stage battle goes back to the
    // menus; ignored once the battle has its outcome.
    void GiveUp();

    Enemy_Info* GetBoss(const std::string& stage_id) const;
    void RandBGM(bool is_boss);

    // Waves after turn 1, with their reinforcement queue.
    void TurnEnemyDeploy();
    void SetRefugee(int turn);
    bool SetDeployEnemy(const std::string& enemy_id, HexTile* tile);
    bool SetDeployEnemyRoundOnly(const std::string& enemy_id, HexTile* tile);
    // From the turn `turnCount` on, every unit is seen by both sides.
    void SetVisionOpen(int turnCount);
    // A thunder weather's strikes of the turn: each unit, by the weather's chance, at a second
    // within the turn's orders.
    void SetThunderAttack();
    // The turn's end: damaging weather (slots 1 to 3), healing and resupplying terrain, then the
    // healing and resupplying armory abilities, on all tiles in map order.
    void ApplyTurnEndEffects();
    void ApplyWeaterTurnEffect(const std::vector<HexTile*>& tiles, std::string_view wt_id, int param);
    void ApplyTerrainTurnEffect(const std::vector<HexTile*>& tiles);
    void ApplySATurnEffect(const std::vector<HexTile*>& tiles);

    // The end tests of the current kind, first match wins; true when the battle is over (or, in
    // the arena, when the player already gave up).
    bool ApplyEndTests();
    // The stage start's answer: 100 spends the fuel or the entry ticket of the map, 10150 (the
    // day changed) shows its alert and leaves.
    void ApplyStageStart(int errorCode);

    // --- the player's deployment (step SetCharacter) ---
    // Places the commander on the tile, releasing its occupant first; nothing when the commander
    // already stands on the field.
    void DeployChar(HexTile* tile, const engine::Ref<UserCharInven_Info>& char_inven);
    void ReleaseChar(HexTile* tile);
    void ReleaseCharAll();

    // --- the player's orders (step Targeting), from the UI manager's selection ---
    // Previews an attack of the selected unit with the chosen weapon on the target tile; the
    // preview is already queued and replaces the previous preview.
    void SetAttack();
    // Makes the preview the unit's one attack order, replacing an older one.
    void ApplyAttack();
    // Queues the selected unit's skill at once, replacing its queued skill (whose cost comes back).
    void SetSkill(SkillTargetType target_type);
    void ClearBattleInfoUI();
    void RefreshCommandUI();
    // Takes a queued order of the own side back: out of the queue, its line gone, and for a
    // skill its cost back on the gauge (without the bound of 100) and its marker to the pool.
    void WithdrawOrder(const std::shared_ptr<Battle_Info>& order);
    void PlaySetAttackVoice(const std::string& char_id);
    // A unit's speech bubble for the moment, unless the fog hides it from the player, its last
    // bubble is still shown or the commander says nothing this time.
    void SetTalk(BattleUnit& unit, Define::SpeechType type);

    // A line of the battle ticker, when the battle has its screen.
    void Ticker(std::string_view id);
    void Ticker(std::string_view id, const std::vector<BroadCastParam>& params);

    // The start without the start screen.
    engine::Routine TempNext();
    void GetVersionData();
    bool LoadLocalizeInfo();
    void GetUserData();
    static std::string LocalizeFilePath();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GetData();
    void SetMap();
    void SetCharacter();
    void CalcStat();
    void Targeting();
    void StartBattle();
    void EndBattle();
    void Finish(Outcome outcome, std::string_view analytics);
    void FailToStart(const std::string& why);
    engine::Routine DelaySetEnemy();
    engine::Routine DelaySetPVPEnemy();
    engine::Routine DelayAutoPopup();
    engine::Routine BattleStartComplete();
    engine::Routine DelayTurnUp();
    engine::Routine DelayEndBattle();
    engine::Routine DelayResult(Outcome outcome);
    engine::Routine AfterAlert();
    engine::Routine StandAloneStart();
    bool DeployWaveEnemy(const engine::Ref<Enemy_Info>& row, HexTile* tile);
    // One enemy fewer to come on the enemy counter.
    void CountComing();

    static inline B_Controller* instance_ = nullptr;
    static inline std::optional<uint32_t> nextSeed_;
    static inline std::function<void(Step)> stepObserver_;
    engine::RandomGenerator random_;
    std::optional<Outcome> outcome_;
    bool startComplete_ = false;
    bool startLeave_ = false;
    bool signedIn_ = false;
};

}  // namespace battle
