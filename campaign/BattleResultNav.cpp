// The way on from the result screen: back to the menus, the same stage again or the next one.
#include "campaign/BattleResultPanel.h"

#include "battle/B_UIManager.h"
#include "boot/SceneLoader.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"

#include <algorithm>

namespace campaign {

namespace {

namespace Rules = Define::StageRules;
using Key = Define::PlayerPrefsKey;

// Handles the result screen's buttons: each press plays the click sound if there is a sound
// manager, then leaves through a scene transition. The back buttons load type 2 directly. Replay
// and Next first run CheckEnterStage, then EnterStage writes the chosen stage to the preferences
// and starts the load of type 3. SetNextButton uses the same next-stage lookup as those presses to
// decide whether Next is offered. SceneLoader::isLoading is the common gate that turns a press
// during a load into a mere click sound.
void Click() {
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "000se", "Bullet", 0);
}

}  // namespace

void BattleResultPanel::OnClickBackButton() {
    Click();
    StartRoutine(DelayLoad(2), "BattleResultPanel.DelayLoad");
}

void BattleResultPanel::OnClickBackPvPButton() {
    Click();
    StartRoutine(DelayLoad(2), "BattleResultPanel.DelayLoad");
}

// Unlike the other two back buttons, this one also opens the main panel. That call does not wait
// for the transition.
void BattleResultPanel::OnClickBackMainButton() {
    Click();
    StartRoutine(DelayLoad(2), "BattleResultPanel.DelayLoad");
    // The menus come back on the home screen while the loading screen still covers them.
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}

void BattleResultPanel::OnClickReplayButton() {
    Click();
    // A press while the loading screen is busy changes nothing, the preferences included.
    if (SceneLoader::isLoading) return;
    const engine::Ref<Stage_Info> stage = BattleStage();
    if (!stage || !ServerData::Instance) return;
    // CheckEnterStage does not read next when isNext is false; replay passes it to fill the
    // signature.
    const result::NextStage next = result::FindNext(*ServerData::Instance, *stage);
    if (CheckEnterStage(*stage, false, next)) EnterStage(*stage);
}

void BattleResultPanel::OnClickNextButton() {
    Click();
    if (SceneLoader::isLoading) return;
    const engine::Ref<Stage_Info> stage = BattleStage();
    if (!stage || !ServerData::Instance) return;
    const result::NextStage next = result::FindNext(*ServerData::Instance, *stage);
    // The check runs on the stage to be entered, not the one just fought, so its tickets and fuel
    // cost are what count.
    if (next.next && CheckEnterStage(*next.next, true, next)) EnterStage(*next.next);
}

// The stage is handed over through the preferences alone: the routine takes no argument, so both
// values must be written before it starts.
void BattleResultPanel::EnterStage(const Stage_Info& stage) {
    engine::Prefs::SetInt(Key::BattleType, 0);
    engine::Prefs::SetString(Key::SelectStage, stage.id.view());
    StartRoutine(BattleStartComplete(), "BattleResultPanel.BattleStartComplete");
}

// Shown by the battle's own UI manager. Without a controller or manager the refusal stays silent.
void BattleResultPanel::Alert(const std::string& key) {
    battle::B_Controller* c = Controller();
    if (c && c->_UIManager) c->_UIManager->OpenAlert(key, "");
}

// Returns true when the stage may be entered. Checks run from inventory to tickets, next-stage
// rules and fuel, and the first failure ends them, so the player sees at most one alert. Callers
// must have checked ServerData::Instance, which is dereferenced at once.
bool BattleResultPanel::CheckEnterStage(const Stage_Info& stage, bool isNext, const result::NextStage& next) {
    const ServerData& store = *ServerData::Instance;
    if (const std::string_view full = Rules::InventoryRefusal(store); !full.empty()) {
        Alert(std::string(full));
        return false;
    }
    if (!store.User) return false;
    // Group 0 means the map has no entry limit, so the ticket count is not consulted.
    const int group = Rules::TicketGroup(stage.map_id.view());
    if (group != 0 && Rules::TicketsLeft(*store.User, group) == 0) {
        Alert("입장 횟수 초과 경고");
        return false;
    }
    if (isNext) {
        if (!next.next || next.IsLast()) return false;
        if (!CheckHaveProperty(stage)) {
            Alert("배치 가능한 지휘관 없음");
            return false;
        }
    }
    // Fuel matters up to map 99. There, 10 fuel against a cost of 10 passes and 9 is refused,
    // while map 100 passes with none. SetNextButton draws the same line with its test for below
    // 100.
    if (Rules::MapNumber(stage.map_id.view()) > 99) return true;
    if (store.User->Fuel() >= stage.use_fuel) return true;
    Alert("연료 부족 경고");
    return false;
}

bool BattleResultPanel::CheckHaveProperty(const Stage_Info& stage) const {
    return ServerData::Instance && Rules::CheckHaveProperty(*ServerData::Instance, stage);
}

// Sets the fuel groups and the Next button. For an arena battle, or without a stage or store, it
// returns early and leaves them as they were.
void BattleResultPanel::SetNextButton() {
    const engine::Ref<Stage_Info> stage = BattleStage();
    if (!IsStage() || !stage || !ServerData::Instance) return;
    const ServerData& store = *ServerData::Instance;
    const result::NextStage next = result::FindNext(store, *stage);
    const bool campaignMap = Rules::MapNumber(stage->map_id.view()) < 100;
    for (engine::GameObject* g : {widgets._RectNextCostGroup, widgets._RectCostGroup})
        if (g) g->SetActive(campaignMap);
    bool clearedBefore = false;
    if (next.next)
        clearedBefore = std::any_of(store.List_User_Stage.begin(), store.List_User_Stage.end(),
                                    [&](const auto& row) { return row && row->stage_id == next.next->id; });
    // A settlement that failed did not clear the stage, so it opens nothing.
    const bool won = _State == STATE::win && m_Applied;
    // Next needs a following stage that is not ruled out by IsLast, plus either a settled win now
    // or an existing row for that stage. After a defeat it therefore still shows if the player
    // already has that row.
    const bool hidden = !next.next || (!clearedBefore && !won) || next.IsLast();
    if (widgets._ButtonNext) widgets._ButtonNext->gameObject()->SetActive(!hidden);
    if (!hidden && widgets._TextNextFuelCost) widgets._TextNextFuelCost->SetText(engine::FormatValue(next.next->use_fuel, "N0"));
}

// Lets one frame pass before loading. DelayLoad tests isLoading again, because another transition
// may have begun in that frame.
engine::Routine BattleResultPanel::BattleStartComplete() {
    auto frame = engine::NextFrame();
    co_await frame;
    co_await DelayLoad(3);
}

engine::Routine BattleResultPanel::DelayLoad(int type) {
    if (SceneLoader::isLoading) co_return;
    co_await SceneLoader::Transition(type);
}

}  // namespace campaign
