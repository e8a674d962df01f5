// The settlement: what opening the screen sends, and how the answers reach the store.
#include "campaign/BattleResultPanel.h"

#include "battle/B_BattleManager.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "campaign/StageClearNotice.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/OneButtonAlert.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"
#include "net/Server.h"

namespace campaign {

// Registers the screen's maker with the battle, then runs the settlement whenever the screen
// opens. Open stores the outcome and activates the object; OnEnable binds the buttons and starts
// one routine by battle type. That routine sends the result, applies the answer to ServerData and
// ends in SetInfo with the collected m_ fields. OnDisable unbinds, clears those fields and stops
// the routines, so each showing starts from a clean state. Failed requests still reach SetInfo,
// with m_SettleFailed set.
void BattleResultPanel::Register() {
    battle::IBattleResultPanel::SetMaker([](engine::Transform* parent) -> battle::IBattleResultPanel* {
        return BattleResultPanel::Build(parent);
    });
}

// The state is stored before activation because the settlement started by OnEnable reads it. A
// second call while the screen is up replaces the state but starts no new settlement.
void BattleResultPanel::Open(STATE state) {
    _State = state;
    if (gameObject()->activeSelf()) return;
    // Over the battle's bars and popups, under its item popup and alerts, which keep their order.
    transform()->SetAsLastSibling();
    if (battle::B_Controller* c = Controller(); c && c->_UIManager) {
        battle::B_UIManager* ui = c->_UIManager;
        // Each entry moved goes to the very end, so the list order becomes the stacking order,
        // with the one-button alert on top. Null entries are skipped, and so are those under
        // another parent, where a sibling order would say nothing about this screen.
        for (engine::Component* over : std::initializer_list<engine::Component*>{
                 ui->_ItemExplainPopup, ui->_Obj_Alert.root ? ui->_Obj_Alert.root->transform() : nullptr, ui->_OneButtonAlert}) {
            if (over && over->transform()->parent() == transform()->parent()) over->transform()->SetAsLastSibling();
        }
    }
    gameObject()->SetActive(true);
}

bool BattleResultPanel::IsShown() const { return gameObject()->activeSelf(); }

// Binds first, then settles. Without a controller the battle counts as a stage, the same default
// IsStage uses.
void BattleResultPanel::OnEnable() {
    battle::B_Controller* c = Controller();
    if (c && c->_UIManager) c->_UIManager->SetEffectActive(false);
    SetInit();
    BattleClear(c ? c->cur_type : Type::Stage);
}

void BattleResultPanel::OnDisable() {
    battle::B_Controller* c = Controller();
    if (c && c->_UIManager) c->_UIManager->SetEffectActive(true);
    SetReset();
}

// Rows are built once and kept across showings, guarded by m_IsInit. Row callbacks and button
// listeners are added on each showing, which relies on SetReset having removed the earlier ones;
// otherwise one press would run its handler twice.
void BattleResultPanel::SetInit() {
    if (!m_IsInit) {
        for (int i = 0; i < kRecordRows; ++i)
            if (widgets._RecordHolder[i]) _RecordItem[i] = CharRecode::Build(widgets._RecordHolder[i]);
        m_IsInit = true;
    }
    for (CharRecode* row : _RecordItem) {
        if (!row) continue;
        row->OnClick = [this](battle::BattleUnit* cmd, CharRecode* recode) { OnChangeCharInfo(cmd, recode); };
        row->gameObject()->SetActive(true);
    }
    auto bind = [](engine::Button* button, auto handler) {
        if (button) button->onClick.AddListener(handler);
    };
    bind(widgets._ButtonBack, [this] { OnClickBackButton(); });
    bind(widgets._ButtonReplay, [this] { OnClickReplayButton(); });
    bind(widgets._ButtonNext, [this] { OnClickNextButton(); });
    bind(widgets._ButtonBackPvP, [this] { OnClickBackPvPButton(); });
    bind(widgets._ButtonBackMain, [this] { OnClickBackMainButton(); });
    if (widgets._TextGiveDam) Define::Amisc::SetLocalizedText(widgets._TextGiveDam, result::Upright(Define::Localizing::GetText("준 피해량"), Define::Localizing::IsJapanese()));
    if (widgets._TextGetDam) Define::Amisc::SetLocalizedText(widgets._TextGetDam, result::Upright(Define::Localizing::GetText("받은 피해량"), Define::Localizing::IsJapanese()));
}

// Undoes SetInit's bindings and empties the results of this showing. The built rows and m_IsInit
// stay. Stopping the routines keeps a settlement that is still waiting from resuming on a hidden
// screen.
void BattleResultPanel::SetReset() {
    for (CharRecode* row : _RecordItem)
        if (row) row->OnClick = nullptr;
    for (engine::Button* button : {widgets._ButtonBack, widgets._ButtonReplay, widgets._ButtonNext, widgets._ButtonBackPvP,
                                   widgets._ButtonBackMain})
        if (button) button->onClick.RemoveAllListeners();
    m_StarCount = 0;
    m_Cmds.reset();
    m_Afters.reset();
    m_Befores.reset();
    m_GetIDs.clear();
    m_SettleFailed = false;
    m_Applied = false;
    m_Shown = false;
    m_GetPoint = 0;
    StopAllRoutines();
}

// Starts the settlement that fits the battle and keeps its handle in m_Settle. A type other than
// stage or arena sends nothing and leaves the groups alone.
void BattleResultPanel::BattleClear(Type type) {
    if (type == Type::Stage) {
        m_Settle = StartRoutine(BattleClearComplete(BattleStage()), "BattleResultPanel.BattleClearComplete");
    } else if (type == Type::PVP) {
        m_Settle = StartRoutine(PvPClearComplete(), "BattleResultPanel.PvPClearComplete");
    }
    SetTypeGroup(type);
}

// Switches both ways on each call, since the same panel can be opened again for the other battle
// type.
void BattleResultPanel::SetTypeGroup(Type type) {
    if (type != Type::Stage && type != Type::PVP) return;
    const bool stage = type == Type::Stage;
    for (engine::GameObject* g : {widgets._RectExpGroupInfo, widgets._RectStageButtonGroup})
        if (g) g->SetActive(stage);
    for (engine::GameObject* g : {widgets._RectPvPButtonGroup, widgets._RectPvPGroup})
        if (g) g->SetActive(!stage);
}

BattleResultPanel::Units BattleResultPanel::OwnUnits() const {
    battle::B_Controller* c = Controller();
    return c && c->_BattleManager ? c->_BattleManager->list_aliance_cmd : Units{};
}

engine::Ref<Stage_Info> BattleResultPanel::BattleStage() const {
    battle::B_Controller* c = Controller();
    return c && c->_DataManager ? c->_DataManager->stage_info : nullptr;
}

bool BattleResultPanel::IsStage() const {
    battle::B_Controller* c = Controller();
    return !c || c->cur_type == Type::Stage;
}

// Falls back to an empty JSON array, so the request still carries a well-formed value when there
// is no store.
std::string BattleResultPanel::GetCharSeqJson() const {
    return ServerData::Instance ? result::JsonIntArray(result::CharSeqs(*ServerData::Instance, OwnUnits())) : "[]";
}

// Has a side effect: besides returning the JSON it sets m_StarCount from the same mission results.
// It is called for a win, so after a defeat or draw the count keeps its reset value of 0.
std::string BattleResultPanel::GetStageMissionJson() {
    std::vector<int> missions;
    const engine::Ref<Stage_Info> stage = BattleStage();
    battle::B_Controller* c = Controller();
    if (stage && ServerData::Instance && c && c->_BattleManager)
        missions = result::MissionResults(*ServerData::Instance, *stage, OwnUnits(), c->_BattleManager->battle_turn);
    m_StarCount = result::StarCount(missions);
    return result::JsonIntArray(missions);
}

int BattleResultPanel::GetMissionResult(const StageMission_Info& mission) const {
    battle::B_Controller* c = Controller();
    return result::MissionResult(mission, OwnUnits(), c && c->_BattleManager ? c->_BattleManager->battle_turn : 1);
}

// Points the fought units at the player's updated character rows. The afters argument is tested
// for null but its rows are not read; the data comes from List_User_Character, so that list must
// be replaced before this call.
BattleResultPanel::Units BattleResultPanel::SetCommand(const CharRows* afters) {
    Units units = OwnUnits();
    if (!afters || !ServerData::Instance) return units;
    for (battle::BattleUnit* unit : units) {
        if (!unit || !unit->command_info || !unit->command_info->char_inven) continue;
        const int seq = unit->command_info->char_inven->seq;
        for (const auto& row : ServerData::Instance->List_User_Character) {
            // A commander missing from the answer keeps the data he fought with.
            if (row && row->seq == seq) {
                // A new Command_Info is made instead of editing the old one, so anything else that
                // holds the old object keeps the values from the fight.
                unit->command_info = std::make_shared<Command_Info>(row);
                break;
            }
        }
    }
    return units;
}

// Asks for the special shop if result::SpecialShopDue says it is due. The callback does not
// capture the panel, so it can run after this screen has closed, and it looks up
// ServerData::Instance again for the same reason.
void BattleResultPanel::SpecialShopOpen() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance || !result::SpecialShopDue(*store)) return;
    // Not waited for: the settlement goes on, and the window is taken whenever it comes.
    Server::Instance->RequestSpecialShopOpen(store->User->user_id.str(), [](const SpecialShopOpen_Rp& rp) {
        if (rp.ErrorCode != 100 || !ServerData::Instance) return;
        ServerData::Instance->UserSSInfo = rp.data;
        // The shop's one-time guide runs on the home screen: the player is led there from this
        // screen's Back button. Without a tutorial manager no guide is due.
        if (ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get(); guides && !guides->CheckSaveTrigger(0)) {
            guides->SetGoToUI();
        }
    });
}

// Settles a stage battle. Only a win is sent to the server; a defeat or draw just shows the units
// as they fought. The stage is taken by value so that the routine owns a reference across its
// waits. Each path sets m_Cmds and ends in SetInfo.
engine::Routine BattleResultPanel::BattleClearComplete(engine::Ref<Stage_Info> stageInfo) {
    ServerData* store = ServerData::Instance;
    if (_State == STATE::win) {
        // Both strings are built before the first wait, while the battle's units and turn count
        // are as the fight left them.
        const std::string seqs = GetCharSeqJson();
        const std::string missions = GetStageMissionJson();
        SpecialShopOpen();
        if (!stageInfo || !store || !store->User || !Server::Instance) {
            engine::Log::Warning("a won stage without its stage or server: nothing is settled");
            m_SettleFailed = true;
            m_Cmds = OwnUnits();
        } else {
            auto reply = Server::Instance->Call(net::routes::url_stage_clear,
                                                {store->User->user_id.str(), stageInfo->id.str(), seqs, missions});
            // An empty result means the call failed. Then the store stays untouched and m_Applied
            // stays false, which keeps SetNextButton from treating this win as having opened the
            // next stage.
            std::optional<StageClear_Rp> rp = co_await reply;
            if (rp) {
                ApplyStageClear(*rp, stageInfo);
            } else {
                // The answer went to an error alert: nothing is applied and the screen leads back.
                m_SettleFailed = true;
                m_Cmds = OwnUnits();
            }
        }
    } else {
        m_Cmds = OwnUnits();
        // With no request to wait for, one frame passes instead, so SetInfo runs after OnEnable
        // has finished, including its switch of the stage and arena groups.
        auto frame = engine::NextFrame();
        co_await frame;
    }
    SetInfo(_State, m_Befores, m_Afters, m_Cmds, m_GetIDs);
}

// Writes a won stage's answer into the store, then prepares what SetInfo shows. The order counts:
// characters are replaced before SetCommand reads them, and m_Applied is set last.
void BattleResultPanel::ApplyStageClear(const StageClear_Rp& rp, const engine::Ref<Stage_Info>& stage) {
    ServerData& store = *ServerData::Instance;
    // The reward is added to the balance, not set as a new total: 500 held and 120 won gives 620.
    // Applying one answer twice would pay twice.
    if (store.User) store.User->money += rp.reward_money;
    // Lists the answer leaves out stay as they are rather than emptying the player's inventory.
    if (rp.cha_data.present()) store.List_User_Character = rp.cha_data;
    if (rp.armory_data.present()) store.List_User_Armory = rp.armory_data;
    if (rp.material_data.present()) store.List_User_Material = rp.material_data;
    if (rp.user_bp_info.present()) store.List_User_Blueprint = rp.user_bp_info;
    if (rp.user_md_info.present()) store.List_User_Medal = rp.user_md_info;
    if (stage) result::ClearOldCurrentStage(store, *stage, rp.user_stage_info.get());
    // Sent before ModifyStageInven, so the copied rows still show the stage list without this
    // clear's new row, and a receiver can compare the two.
    NotifyStageClear({stage, rp.user_stage_info, result::CopyStageRows(store)});
    if (rp.user_stage_info) store.ModifyStageInven(rp.user_stage_info);
    CharRows befores, afters;
    // Without a game result both lists stay empty but are still assigned below, which differs from
    // the reset state, where they hold no value at all.
    if (rp.game_result) {
        befores = rp.game_result->before_level_data.rows();
        afters = rp.game_result->after_level_data.rows();
    }
    m_Befores = std::move(befores);
    m_Afters = std::move(afters);
    m_Cmds = SetCommand(&*m_Afters);
    m_GetIDs = result::RewardGroups(rp.reward_money, rp.reward_m_id);
    m_Applied = true;
}

// Settles an arena battle. Unlike a stage, a defeat is sent as well, as 0 against 1 for a win, and
// a draw counts as 0 too. The units keep the data they fought with, since the arena answer brings
// no character rows here.
engine::Routine BattleResultPanel::PvPClearComplete() {
    ServerData* store = ServerData::Instance;
    m_Cmds = OwnUnits();
    const bool won = _State == STATE::win;
    int opponent = 0;
    // The index must lie inside the enemy list. With three enemies, 0 to 2 are accepted, while -1
    // or 3 leaves the opponent at 0.
    if (store && store->cur_PvpEnemy_Idx >= 0 && static_cast<size_t>(store->cur_PvpEnemy_Idx) < store->List_PvpEnemyInfo.size())
        opponent = store->List_PvpEnemyInfo[store->cur_PvpEnemy_Idx]->index;
    if (!store || !store->User || !Server::Instance) {
        m_SettleFailed = true;
    } else {
        auto reply = Server::Instance->Call(net::routes::url_pvp_end,
                                            {store->User->user_id.str(), std::to_string(won ? 1 : 0), std::to_string(opponent)});
        std::optional<PvpEnd_Rp> rp = co_await reply;
        if (rp) {
            ApplyPvpEnd(*rp);
        } else {
            m_SettleFailed = true;
        }
    }
    // Reads UserPvpInfo after the answer was applied, so it shows the new record, or the previous
    // one if the call failed or brought no data.
    SetInfo(_State, m_Cmds, m_GetPoint, store ? store->UserPvpInfo : nullptr);
}

void BattleResultPanel::ApplyPvpEnd(const PvpEnd_Rp& rp) {
    ServerData& store = *ServerData::Instance;
    m_GetPoint = rp.final_add_point;
    const int idx = store.cur_PvpEnemy_Idx;
    // The index is checked again because this runs after the wait for the server, when the list or
    // the selection may have changed.
    if (idx >= 0 && static_cast<size_t>(idx) < store.List_PvpEnemyInfo.size() && store.List_PvpEnemyInfo[idx])
        store.List_PvpEnemyInfo[idx]->win_state = _State == STATE::win ? 1 : 0;
    if (rp.data) store.UserPvpInfo = rp.data;
    m_Applied = true;
}

}  // namespace campaign
