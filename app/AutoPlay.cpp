/*
 * Drives the game without a person, one small step per Update: a touch is pressed in one call and
 * lifted in the next, with a short pause before the next step. The open setting picks the route;
 * routes that need other screens pass through the home screen, and without a matching route the
 * run ends there. Touch presses a widget, while OpenFromHome either presses towards a screen or
 * waits for it to settle. The steps share openedAt_ and workStep_, so each must leave openedAt_
 * ready for the next. A finished route logs, marks home as reached, quits and disables the
 * component.
 */
#include "app/AutoPlay.h"

#include <algorithm>

#include "armory/ArmoryGrowUp.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/ArmoryWorkRules.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollView.h"
#include "commanders/CharTacticalTraining.h"
#include "commanders/CharacterPanel.h"
#include "commanders/TTAInfo.h"
#include "data/EnvelopesActions.h"
#include "data/ServerData.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_Result.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleUnit.h"
#include "battle/DeployPanel.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/TileSelectPop.h"
#include "battle/BattlePopups.h"
#include "battle/TopInfo.h"
#include "boot/SceneLoader.h"
#include "campaign/BattleChoice.h"
#include "campaign/BattleResultPanel.h"
#include "campaign/StageBoard.h"
#include "campaign/StagePanel.h"
#include "campaign/WorldItem.h"
#include "campaign/WorldMap.h"
#include "ui/widgets/DisableButton.h"
#include "ui/SideManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "story/TutoNicknamePopup.h"
#include "ui/Define_Panel.h"
#include "ui/MainPanel.h"
#include "engine/ui/EventSystem.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"
#include "units/Command.h"

#include <chrono>

namespace app {
namespace {

// Seconds of unscaled time between two steps, counted again after each lifted finger.
constexpr double kPause = 0.1;
// Set right before a route's normal quit, even when that route ends on a battle or on a locked
// event group, so it stands for a finished run rather than for the home screen being up.
bool g_reachedHome = false;

// Pending layout is applied first, because a rect read before that could still hold last frame's
// position and the touch would miss. A widget without a RectTransform yields the point (0, 0).
engine::Vec2 CenterOf(const engine::GameObject* widget) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::RectTransform* rt = engine::RectTransform::Of(widget);
    return rt ? engine::RectTransformUtility::WorldToScreenPoint(rt->worldCenter()) : engine::Vec2{};
}

}  // namespace

// The object must outlive scene loads: the waits and step counters are members, and a route can
// run from the start-up scene through the menus.
AutoPlay* AutoPlay::Create() {
    engine::GameObject* go = engine::GameObject::Create("AutoPlay");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<AutoPlay>();
}

bool AutoPlay::ReachedHome() { return g_reachedHome; }

// The flag has internal linkage, so class code compiled in another source file has to set it
// through here; the steps below write it directly.
void AutoPlay::MarkReachedHome() { g_reachedHome = true; }

// Gives null while there is no panel manager, when the main panel has another type, or when it
// exists but is hidden. Update relies on that null to tell the start-up, or a screen covering
// home, from home itself.
MainPanel* AutoPlay::Home() {
    PanelManager* pm = PanelManager::Instance;
    auto* home = pm ? dynamic_cast<MainPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::Main))) : nullptr;
    return home && home->gameObject()->activeInHierarchy() ? home : nullptr;
}

std::string AutoPlay::Describe(const MainPanel& home) {
    // A missing label prints as "?", so a partly wired screen still gives a full line instead of a
    // crash.
    auto text = [](const engine::Text* t) { return t ? t->text() : std::string("?"); };
    const TopGoods* goods = home.widgets._TopGoods;
    return "home screen: " + text(home.widgets._Text_UserName) + " " + text(home.widgets._Text_Level) + " money " +
           text(goods ? goods->_Text_Money : nullptr) + " crystal " + text(goods ? goods->_Text_Crystal : nullptr);
}

engine::Button* AutoPlay::NextButton() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return nullptr;
    // Later in the hierarchy is drawn on top: an alert's OK before the popup under it.
    engine::Button* next = nullptr;
    // There is no early exit: each match replaces the one before, so the last usable button in
    // hierarchy order is returned. A button that is not interactable is passed over, which leaves
    // an earlier one as the choice.
    for (engine::Button* b : canvas->GetComponentsInChildren<engine::Button>(false)) {
        const std::string& name = b->gameObject()->name();
        // _Button_Close answers the session-lost popup, which restarts the start-up.
        if ((name == "_Button_Guest" || name == "_Button_OK" || name == "_Button_Close") && b->interactable()) next = b;
    }
    return next;
}

void AutoPlay::FillNickname(const std::string& nick) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    for (TutoNicknamePopup* popup : canvas->GetComponentsInChildren<TutoNicknamePopup>(false)) {
        // This runs at every start-up step, so a field that already has text is left alone, and so
        // is a popup that is waiting for its confirmation.
        if (popup->widgets._InputField && popup->widgets._InputField->text().empty() && !popup->IsConfirming()) {
            popup->widgets._InputField->SetText(nick);
        }
    }
}

bool AutoPlay::NextTouch(engine::Vec2* point) {
    // The name goes in before a button is picked, so a press chosen in this same step already
    // finds the field filled.
    FillNickname(kNickname);
    if (engine::Button* b = NextButton()) {
        *point = CenterOf(b->gameObject());
        return true;
    }
    // The start image is a fallback: with any matching button usable, that button is taken and the
    // image waits for a later step.
    engine::GameObject* touch = engine::GameObject::Find("Canvas/StartPanel/_Image_Touch");
    if (touch && touch->activeInHierarchy()) {
        *point = CenterOf(touch);
        return true;
    }
    return false;
}

bool AutoPlay::SettingsShown() {
    PopupManager* popups = PopupManager::Instance;
    const engine::GameObject* top = popups ? popups->GetPopup() : nullptr;
    // The null test on top matters: without it, an empty stack and an empty Setting slot would
    // compare equal and count as shown.
    return top && top == popups->Popups[static_cast<size_t>(Define::Popup::Setting)].Get() && top->activeInHierarchy();
}

// Called again at each step until the run ends. While shown is false it presses the button, if
// there is one; once shown is true it stops pressing and waits. With shown first true at 20.0, the
// quit comes at the first call from 21.5 on. Callers already on the target screen pass null for
// home and button, and true for shown.
void AutoPlay::OpenFromHome(const MainPanel* home, engine::Button* button, bool shown, const char* what, double now) {
    if (shown) {
        // A negative value means no wait is running, so the time is taken once and later calls
        // measure from it.
        if (openedAt_ < 0) openedAt_ = now;
        // Long enough for the screen's opening effects to settle.
        if (now - openedAt_ < kSettleSeconds) return;
        engine::Log::Info("opened: {}", what);
        g_reachedHome = true;
        engine::Application::Quit();
        SetEnabled(false);
        return;
    }
    // A screen that disappears during the wait loses the time it had, and the full settle time
    // starts over when it returns.
    openedAt_ = -1;
    if (!button) return;
    // A covered button is no failure: nothing has changed, and the next step tries again.
    if (!Touch(button->gameObject())) return;
    // The description waits for the first press that lands, and is logged once however many
    // presses follow.
    if (!describedHome_ && home) {
        engine::Log::Info("{}", Describe(*home));
        describedHome_ = true;
    }
}

void AutoPlay::WorldMapStep(const MainPanel* home, bool toChooser, double now) {
    WorldMap* map = home->widgets._Trans_WorldMap ? home->widgets._Trans_WorldMap->gameObject()->GetComponentInChildren<WorldMap>()
                                                  : nullptr;
    const ServerData* store = ServerData::Instance;
    if (!map || !store) return;
    // The chooser route goes for a fixed event marker; the plain world map route takes the marker
    // of the player's current map from the stored data.
    WorldItem* item = map->FindItem(toChooser ? std::string("mp0104") : WorldMap::CurrentMap(*store));
    if (!item) return;
    if (toChooser && !item->Interactable()) {
        // The event groups open with "st0015": a player without it never reaches the chooser.
        engine::Log::Info("not reachable: event-stage (the event groups are locked for this player)");
        g_reachedHome = true;
        engine::Application::Quit();
        SetEnabled(false);
        return;
    }
    const bool selected = map->GetSelectedItem() == item;
    // Selection is read back from the map instead of being assumed after a touch, so a touch that
    // was covered or missed is repeated at the next step.
    if (!selected) {
        SelectMarker(map, item);
        return;
    }
    if (!toChooser) {
        // The marker has been touched already, so no button is passed; with selected true this
        // call just runs the settle wait and the quit.
        OpenFromHome(home, nullptr, selected, "world-map", now);
        return;
    }
    // The box unrolls in 0.4 s.
    if (openedAt_ < 0) openedAt_ = now;
    if (now - openedAt_ < 1 || !map->_Button_EventBattle) return;
    // Clearing the time hands a fresh wait to the event stage branch in Update. Left as it was,
    // the old start time would count towards that screen's settling.
    if (Touch(map->_Button_EventBattle->gameObject())) openedAt_ = -1;
}

void AutoPlay::SelectMarker(WorldMap* map, WorldItem* item) {
    if (!item->_Button) return;
    // The marker brought into view first, as a player drags the map to it.
    map->GoToItem(item);
    // Half of what the content exceeds the viewport by, which is how far it may shift either way
    // from the centre. A content width of 2000 in a viewport of 1200 gives 400, so x stays within
    // -400 to 400 and no empty border shows. std::clamp needs the lower bound not above the upper
    // one, so the content must be at least as large as the viewport.
    const engine::Vec2 room = (map->_Content->size() - map->_Viewport->rect().size()) * 0.5f;
    const engine::Vec2 at = map->_Content->anchoredPosition();
    map->_Content->SetAnchoredPosition({std::clamp(at.x, -room.x, room.x), std::clamp(at.y, -room.y, room.y)});
    // The result is dropped on purpose of the design: callers look at the map's selected item at
    // their next step and come back here if it did not change.
    Touch(item->_Button->gameObject());
}

void AutoPlay::BaseStep(const MainPanel* home, double now) {
    WorldMap* map = home->widgets._Trans_WorldMap ? home->widgets._Trans_WorldMap->gameObject()->GetComponentInChildren<WorldMap>()
                                                  : nullptr;
    WorldItem* item = map ? map->FindItem(kBaseCountry) : nullptr;
    if (!item) return;
    if (map->GetSelectedItem() != item) {
        SelectMarker(map, item);
        // The box belongs to the selected marker, so its unroll time has to be counted from when
        // the selection is seen, not from an earlier one.
        openedAt_ = -1;
        return;
    }
    // The box unrolls in 0.4 s before its base button takes a touch.
    if (openedAt_ < 0) openedAt_ = now;
    if (now - openedAt_ < 1 || !map->_ButtonEnter) return;
    // The wait is cleared only when the press lands; a covered button is tried again at the next
    // step without another second of waiting.
    if (Touch(map->_ButtonEnter->gameObject())) openedAt_ = -1;
}

// Runs on both the base screen and the dispatch screen. The dispatch screen is tested first, so
// once it is up the step just settles and quits instead of opening it again.
void AutoPlay::DispatchScreenStep(double now) {
    if (PanelShown(Define::Panel::Dispatch)) {
        OpenFromHome(nullptr, nullptr, true, "dispatch-screen", now);
        return;
    }
    // The base's third site, as its dispatch button opens the screen once the site is built; the
    // sample player has yet to build there, so the picture opens it as that button would.
    if (openedAt_ < 0) openedAt_ = now;
    if (now - openedAt_ < 1) return;
    // Cleared before the lookup, for two reasons: the dispatch screen then gets its own full
    // settle time, and when no matching building is stored the next attempt comes a second later
    // instead of at every step.
    openedAt_ = -1;
    const ServerData* store = ServerData::Instance;
    PanelManager* panels = PanelManager::Instance;
    if (!store || !panels) return;
    for (const auto& b : store->List_Building) {
        if (b && b->map_id == kBaseCountry && b->soket_id == 3) {
            panels->OpenDispatch(b, 2);
            return;
        }
    }
}

// Presses the widget's centre and leaves the lifting to the next Update. False means nothing was
// pressed and no state changed, so callers advance on true and otherwise repeat the step. Without
// a current event system it is false as well.
bool AutoPlay::Touch(const engine::GameObject* widget) {
    // Pressed only where nothing covers it (a request's wait overlay takes the touch).
    const engine::Vec2 point = CenterOf(widget);
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* target = events ? events->RaycastTop(point).gameObject : nullptr;
    // The topmost hit may be a part of the widget, such as a label drawn on a button, so belonging
    // to its subtree is enough; anything else at that point counts as a cover.
    if (!target || !target->transform()->IsChildOf(widget->transform())) return false;
    // Stored after the check, because Update lifts the finger at this same point and a press and
    // release in different places might not count as a click.
    point_ = point;
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, point_);
    fingerDown_ = true;
    return true;
}

void AutoPlay::OpenDeployPanel(double now) {
    const battle::B_Controller* c = battle::B_Controller::instance();
    // With no controller this is null too, so the test on ui below also guards every later use of
    // c.
    const battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    // Any other battle step ends the call, since own tiles are tapped to place units during
    // deployment.
    if (!ui || c->cur_step != battle::B_Controller::Step::SetCharacter || !ui->_DeployPop || !ui->_HexTileMap) return;
    if (ui->_DeployPanel && ui->_DeployPanel->gameObject()->activeInHierarchy()) {
        OpenFromHome(nullptr, nullptr, true, "deploy", now);
        return;
    }
    if (!ui->_DeployPop->gameObject()->activeInHierarchy() && !ui->select_tile) return;
    if (openedAt_ < 0) openedAt_ = now;
    // The deployment popup slides in and the enemies arrive first.
    if (now - openedAt_ < 1) return;
    const battle::TileSelectPop* pop = ui->_TileSelectPop;
    // A tap on a tile brings up the popup with the deploy button, so that button goes first when
    // it is visible; otherwise the tile is tapped, and the button is looked for at the next step.
    if (ui->select_tile && pop && pop->widgets._ButtonDeploy && pop->widgets._ButtonDeploy->gameObject()->activeInHierarchy()) {
        Touch(pop->widgets._ButtonDeploy->gameObject());
        return;
    }
    // An own tile in the middle of the zone.
    const auto& own = ui->_HexTileMap->GetHexTiles(battle::Side::Alians);
    // The third tile is used, so a zone with fewer than three gets no touch.
    if (own.size() > 2) Touch(own[2]->gameObject());
}

// Works in two phases through workStep_: 0 waits for the outcome and fills the screen once, 1
// waits for its animation and quits. Without the counter the result would be set again at each
// step and the animation would restart.
void AutoPlay::OpenBattleResult(double now) {
    battle::B_Controller* c = battle::B_Controller::instance();
    battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    if (!ui || !ui->_Result || !c->_BattleManager) return;
    if (workStep_ == 0) {
        if (!c->outcome()) return;
        // The screen takes the outcome's place: without the result panel the battle scene stays
        // for the picture instead of going back to the menus.
        c->_ResultPanel = nullptr;
        std::vector<ResultData> rows;
        for (battle::BattleUnit* unit : c->_BattleManager->list_aliance_cmd) {
            auto* command = dynamic_cast<units::Command*>(unit);
            // Units that are not commands, or that carry no inventory record, have no level or id
            // to show and get no row.
            if (!command || !command->command_info || !command->command_info->char_inven) continue;
            const auto& inven = command->command_info->char_inven;
            // Dealt damage comes first and taken damage second; swapping them would still compile,
            // as both are floats.
            rows.push_back({inven->seq, inven->cha_id.str(), inven->level, static_cast<float>(command->attack_Amount),
                            static_cast<float>(command->hit_Amount)});
        }
        const bool won = *c->outcome() == battle::B_Controller::Outcome::win;
        ui->_Result->SetResult(won, std::move(rows), StageClear_Rp{});
        if (won) {
            ui->_Result->SetSuccess();
        } else {
            ui->_Result->SetFail();
        }
        workStep_ = 1;
        openedAt_ = now;
        return;
    }
    // The banner, the fade, the bars and the illustration take some four seconds of game time.
    if (now - openedAt_ < 4.5) return;
    engine::Log::Info("opened: battle result with {} rows", ui->_Result->list_gchar.size());
    g_reachedHome = true;
    engine::Application::Quit();
    SetEnabled(false);
}

// SettledResult gives null until the screen is ready, so the 2.5 seconds start at the first step
// that finds it.
void AutoPlay::OpenResultScreen(double now) {
    const campaign::BattleResultPanel* result = SettledResult();
    if (!result) return;
    if (openedAt_ < 0) openedAt_ = now;
    // The record bars grow and the illustration settles for some two seconds.
    if (now - openedAt_ < 2.5) return;
    engine::Log::Info("opened: result screen with {} rewards", result->m_RewardCount);
    g_reachedHome = true;
    engine::Application::Quit();
    SetEnabled(false);
}

void AutoPlay::OpenPausePopup(double now) {
    const battle::B_Controller* c = battle::B_Controller::instance();
    const battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    if (!ui || !ui->_TopInfo || !ui->_PausePop) return;
    // Tested before the battle step, so that the settle wait goes on whatever step the controller
    // reports while the popup is open.
    if (ui->_PausePop->gameObject()->activeInHierarchy()) {
        OpenFromHome(nullptr, nullptr, true, "pause", now);
        return;
    }
    // Paused in the middle of the first turn's playback, with the field full.
    if (c->cur_step != battle::B_Controller::Step::StartBattle) return;
    Touch(ui->_TopInfo->widgets._Button_Pause->gameObject());
}

// Two stages, told apart by the controller's current step. During SetCharacter the units are
// placed and the deployment completed; during Targeting workStep_ leads from selecting a unit to a
// confirmed attack. Each call does at most one touch, and the counter moves on only when that
// touch landed.
void AutoPlay::BattleOrders(double now, bool selectAnother) {
    using Step = battle::B_Controller::Step;
    const battle::B_Controller* c = battle::B_Controller::instance();
    const battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    if (!ui || !ui->_HexTileMap || !c->_BattleManager) return;
    auto shown = [](const engine::Component* w) { return w && w->gameObject()->activeInHierarchy(); };
    if (c->cur_step == Step::SetCharacter) {
        const battle::DeployPop* pop = ui->_DeployPop;
        const battle::DeployPanel* panel = ui->_DeployPanel;
        if (battleStepSeen_ < 0) battleStepSeen_ = now;
        // The deployment popup slides in and the enemies arrive first.
        if (now - battleStepSeen_ < 1) return;
        // The list of own units decides which way to go: while it is empty the popup's auto button
        // opens the panel and the panel's button fills it; once it has units, the popup's complete
        // button ends the deployment.
        const bool placed = !c->_BattleManager->list_aliance_cmd.empty();
        if (shown(panel)) {
            // With units placed and the panel still up, nothing is pressed; the popup is used
            // after the panel has gone.
            if (!placed) Touch(panel->widgets._Button_AutoMulti->gameObject());
            return;
        }
        if (!shown(pop)) return;
        Touch(placed ? pop->widgets._Button_Complete->gameObject() : pop->widgets._Button_Auto->gameObject());
        return;
    }
    if (c->cur_step != Step::Targeting) {
        // The same field times both stages, so it is cleared between them. Otherwise the
        // deployment's start time would make the Targeting wait look long over.
        battleStepSeen_ = -1;
        return;
    }
    if (battleStepSeen_ < 0) battleStepSeen_ = now;
    // The ready popup slides in half a second into the step.
    if (now - battleStepSeen_ < 1.5) return;
    const auto& own = c->_BattleManager->list_aliance_cmd;
    battle::BattleUnit* enemy = nullptr;
    // Takes the first living enemy that stands on a tile; the test on enemy keeps later ones from
    // replacing it. It is looked up anew at each step, so no pointer to a unit is kept between
    // steps.
    for (battle::BattleUnit* u : c->_BattleManager->list_enemy_cmd)
        if (!enemy && u && !u->IsDead() && u->tile) enemy = u;
    if (own.empty() || !own.front()->tile || !enemy) return;
    battle::HexTile* first = own.front()->tile;
    switch (workStep_) {
        case 0:
            if (Touch(first->gameObject())) workStep_ = 1;
            return;
        case 1:
            // The unit is selected: the first tap on the enemy previews the attack, the second
            // one confirms it.
            if (ui->select_tile == first && Touch(enemy->tile->gameObject())) workStep_ = 2;
            return;
        case 2:
            // The second tap waits until the preview targets this very tile, so it confirms the
            // attack rather than starting another.
            if (ui->target_tile == enemy->tile && Touch(enemy->tile->gameObject())) workStep_ = 3;
            return;
        case 3:
            // The order is through once the selection is gone and the ready popup has returned;
            // both are needed before going on.
            if (ui->select_tile || !shown(ui->_BattleReadyPop)) return;
            // Without a second unit on a tile there is nothing more to select, so the orders route
            // then ends here and is logged as "ready".
            if (!selectAnother || own.size() < 2 || !own[1]->tile) {
                OpenFromHome(nullptr, nullptr, true, "ready", now);
                return;
            }
            if (Touch(own[1]->tile->gameObject())) workStep_ = 4;
            return;
        default:
            // No button is passed, so until the unit bar shows this does nothing but keep the
            // settle time at zero.
            OpenFromHome(nullptr, nullptr, shown(ui->_BottomInfo), "orders", now);
            return;
    }
}

void AutoPlay::ArmoryGrowth(double now) {
    // The panel manager is used without a null test because Update calls this after PanelShown has
    // found the armory panel through that same instance. The cast gives null for any other panel
    // type.
    auto* panel = dynamic_cast<ArmoryPanel*>(PanelManager::Instance->GetPanel());
    if (!panel) return;
    const ServerData* store = ServerData::Instance;
    switch (workStep_) {
        case 0:
            // The first armory on show that can still gain levels becomes the target.
            for (ArmoryScrollItem* cell : panel->gameObject()->GetComponentsInChildren<ArmoryScrollItem>()) {
                const auto& armory = cell->Armory_Data;
                // The order of the tests matters: store and armory are checked before both are
                // dereferenced by the growth rules.
                if (!store || !armory || !armory::ActionsFor(*store, armory.get()).growUp || armory::AtMaxLevel(*store, *armory))
                    continue;
                // A cell that is covered or scrolled out of reach is skipped and the next suitable
                // one is tried. If none takes the touch, workStep_ stays 0 and the search repeats.
                if (!cell->widgets._Button || !Touch(cell->widgets._Button->gameObject())) continue;
                workStep_ = 1;
                return;
            }
            return;
        case 1:
            if (!panel->widgets._ButtonGrowUp->interactable() || !Touch(panel->widgets._ButtonGrowUp->gameObject())) return;
            workStep_ = 2;
            openedAt_ = now;
            return;
        case 2:
            // Once the board has slid in, the automatic choice.
            if (now - openedAt_ < 0.6 || !panel->widgets._GrowUp ||
                !Touch(panel->widgets._GrowUp->widgets._Button_Auto->gameObject()))
                return;
            workStep_ = 3;
            openedAt_ = now;
            return;
        default:
            if (now - openedAt_ < kSettleSeconds) return;
            // The growth board needs no null test here, as step 2 could not be passed without it.
            engine::Log::Info("opened: armory growth with {} materials", panel->widgets._GrowUp->_MatArmInven.size());
            g_reachedHome = true;
            engine::Application::Quit();
            SetEnabled(false);
    }
}

void AutoPlay::ArmoryEnhance(double now) {
    // Has to come first: with the enhancement screen current, the cast to the armory panel below
    // fails and the route would never settle.
    if (PanelShown(Define::Panel::ArmoryEnhance)) {
        OpenFromHome(nullptr, nullptr, true, "armory-enhance", now);
        return;
    }
    auto* panel = dynamic_cast<ArmoryPanel*>(PanelManager::Instance->GetPanel());
    if (!panel || !panel->widgets._ButtonEnhance || !panel->widgets._ButtonEnhance->interactable()) return;
    // The result is not needed, since success shows as the enhancement screen being current at a
    // later step.
    Touch(panel->widgets._ButtonEnhance->gameObject());
}

// Three touches in a row: a commander, the training button of the list, then an ability. Each
// restarts openedAt_, so the following wait is measured from the touch before it.
void AutoPlay::TacticalTraining(double now) {
    auto* panel = dynamic_cast<CharacterPanel*>(PanelManager::Instance->GetPanel());
    if (!panel || !panel->widgets._CharTT) return;
    CharTacticalTraining* board = panel->widgets._CharTT;
    switch (workStep_) {
        case 0:
            // The first commander on show with training points left.
            for (CharListScrollViewCell* cell : panel->gameObject()->GetComponentsInChildren<CharListScrollViewCell>()) {
                const auto& row = cell->Inven_Data();
                // A commander without points could learn nothing, and the search in the last step
                // would then find no ability to choose.
                if (!row || CharTacticalTraining::PointsLeft(*row) <= 0 || !cell->widgets._Button) continue;
                if (!Touch(cell->widgets._Button->gameObject())) continue;
                workStep_ = 1;
                openedAt_ = now;
                return;
            }
            return;
        case 1:
            if (now - openedAt_ < 0.6 || !Touch(panel->widgets._CharList->widgets._Button_TT->gameObject())) return;
            workStep_ = 2;
            openedAt_ = now;
            return;
        case 2:
            // Once the board has slid in, the first ability that may be learnt now.
            if (now - openedAt_ < 1.2) return;
            for (TTAInfo* cell : board->widgets._TTAInfo) {
                const TTAInfo::Widgets& c = cell->widgets;
                // Skips cells that are hidden, locked, marked as not learnable or already learnt;
                // the first one left is the choice.
                if (!c._Parent->activeSelf() || c._Lock->activeSelf() || c._Image_CantLearn->activeSelf() || cell->isLearn) continue;
                // Unlike the commander search, a covered cell ends the step instead of moving to
                // the next, so the same ability is tried again.
                if (!Touch(c._Button->gameObject())) return;
                workStep_ = 3;
                openedAt_ = now;
                return;
            }
            return;
        default:
            if (now - openedAt_ < kSettleSeconds) return;
            engine::Log::Info("opened: tactical training, ability {} chosen", board->CurIndex());
            g_reachedHome = true;
            engine::Application::Quit();
            SetEnabled(false);
    }
}

bool AutoPlay::CommandersShown() { return PanelShown(Define::Panel::CharacterList); }

// All three conditions are needed: the current panel number must match, the manager must hold a
// panel object, and that object must be active. The number alone could match before the screen is
// visible.
bool AutoPlay::PanelShown(Define::Panel which) {
    PanelManager* panels = PanelManager::Instance;
    if (!panels || panels->Cur_Panel != static_cast<int>(which)) return false;
    const BasePanel* panel = panels->GetPanel();
    return panel && panel->gameObject()->activeInHierarchy();
}

void AutoPlay::Update() {
    // A press and its release fall in separate calls, so the input system sees the finger down for
    // a frame. This comes before the pause check, so a press is not held for the length of the
    // pause.
    if (fingerDown_) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, point_);
        fingerDown_ = false;
        wait_ = kPause;
        return;
    }
    // Unscaled time keeps the pace of touches independent of the game's time scale, which a pause
    // or a faster battle may change.
    wait_ -= engine::Time::unscaledDeltaTime();
    if (wait_ > 0) return;
    wait_ = kPause;
    // The branches from here down to the home screen check deal with battles and with screens that
    // hide home, so they must run first. Those with no extra condition return each time, which
    // means such a run never taps through the start-up.
    if (engine::Settings::Global().GetString(kOpenSetting) == "deploy") {
        OpenDeployPanel(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "battle-result") {
        OpenBattleResult(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "result") {
        OpenResultScreen(engine::Time::unscaledTimeAsDouble());
        return;
    }
    // A false result falls through, so the start-up code further down keeps tapping until the road
    // can take over.
    if (engine::Settings::Global().GetString(kOpenSetting) == "first-stage" && FirstStage(engine::Time::unscaledTimeAsDouble())) {
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "pause") {
        OpenPausePopup(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (const std::string open = engine::Settings::Global().GetString(kOpenSetting); open == "ready" || open == "orders") {
        BattleOrders(engine::Time::unscaledTimeAsDouble(), open == "orders");
        return;
    }
    // Once the commander screen is up the home screen is hidden: the wait runs here.
    if (engine::Settings::Global().GetString(kOpenSetting) == "commanders" && CommandersShown()) {
        OpenFromHome(nullptr, nullptr, true, "commanders", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "tactical-training" && CommandersShown()) {
        TacticalTraining(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "armory-growth" && PanelShown(Define::Panel::Armory)) {
        ArmoryGrowth(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "armory-enhance" &&
        (PanelShown(Define::Panel::Armory) || PanelShown(Define::Panel::ArmoryEnhance))) {
        ArmoryEnhance(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "armory" && PanelShown(Define::Panel::Armory)) {
        OpenFromHome(nullptr, nullptr, true, "armory", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "formation" && PanelShown(Define::Panel::Formation)) {
        OpenFromHome(nullptr, nullptr, true, "formation", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (const std::string open = engine::Settings::Global().GetString(kOpenSetting);
        (open == "stage-board" || open == "event-board") && PanelShown(Define::Panel::Stage)) {
        StageBoards(open == "stage-board", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "event-stage" && PanelShown(Define::Panel::EventStage)) {
        OpenFromHome(nullptr, nullptr, true, "event-stage", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "dispatch-screen" &&
        (PanelShown(Define::Panel::Harvest) || PanelShown(Define::Panel::Dispatch))) {
        DispatchScreenStep(engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "base" && PanelShown(Define::Panel::Harvest)) {
        OpenFromHome(nullptr, nullptr, true, "base", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (engine::Settings::Global().GetString(kOpenSetting) == "stage" && PanelShown(Define::Panel::Stage)) {
        OpenFromHome(nullptr, nullptr, true, "stage", engine::Time::unscaledTimeAsDouble());
        return;
    }
    if (MainPanel* home = Home()) {
        // The loading scene slides off and unloads itself after the home screen is up; the last
        // frame (the screenshot) is taken once it is gone, a second later, when the screen's
        // answers are in.
        if (engine::SceneManager::IsLoaded(SceneLoader::kSceneName)) return;
        // The time is noted once, so coming back to home later does not wait for this second
        // again.
        if (homeSeen_ < 0) homeSeen_ = engine::Time::unscaledTimeAsDouble();
        const double now = engine::Time::unscaledTimeAsDouble();
        if (now - homeSeen_ < 1) return;
        const std::string open = engine::Settings::Global().GetString(kOpenSetting);
        if (open == "settings") {
            const TopGoods* goods = home->widgets._TopGoods;
            OpenFromHome(home, goods ? goods->_Button_Setting : nullptr, SettingsShown(), "settings", now);
            return;
        }
        if (open == "commanders" || open == "tactical-training") {
            // When the commander screen is already up, a branch above has returned, so this call
            // serves to press the button. The training route shares it because it starts from the
            // same list.
            OpenFromHome(home, home->widgets._Button_Character, CommandersShown(), "commanders", now);
            return;
        }
        if (open == "armory" || open == "armory-growth" || open == "armory-enhance") {
            OpenFromHome(home, home->widgets._Button_Armory, PanelShown(Define::Panel::Armory), "armory", now);
            return;
        }
        if (open == "storage") {
            OpenFromHome(home, home->widgets._Button_Storage, PanelShown(Define::Panel::Strorage), "storage", now);
            return;
        }
        if (open == "dispatch") {
            engine::Button* on = home->widgets._Button_Dispatch_On;
            // There are two dispatch buttons, and the touch has to go to the visible one; the Off
            // button is taken whenever the On button is missing or hidden.
            engine::Button* button = on && on->gameObject()->activeInHierarchy() ? on : home->widgets._Button_Dispatch_Off;
            const SideManager* sides = SideManager::Instance;
            // Dispatch opens at the side of the home screen and not as a panel, so the side
            // manager is asked instead of PanelShown.
            OpenFromHome(home, button, sides && sides->Cur_Side == static_cast<int>(Define::MainSide::Dispatch) && sides->GetSide(),
                         "dispatch", now);
            return;
        }
        if (open == "formation") {
            OpenFromHome(home, home->widgets._Button_Formation, PanelShown(Define::Panel::Formation), "formation", now);
            return;
        }
        if (open == "stage-board" || open == "event-board") {
            // As the world map opens them: the first country, or the first event map.
            if (PanelManager* panels = PanelManager::Instance) panels->OpenStage(open == "stage-board" ? "mp0001" : "mp0104", nullptr);
            return;
        }
        if (open == "base" || open == "dispatch-screen") {
            BaseStep(home, now);
            return;
        }
        if (open == "world-map" || open == "event-stage") {
            WorldMapStep(home, open == "event-stage", now);
            return;
        }
        if (open == "battle-choice" || open == "stage") {
            engine::GameObject* menu = home->widgets._BattleChoice;
            const bool menuShown = menu && menu->activeInHierarchy();
            if (open == "stage" && menuShown) {
                // On through the menu's start, which opens the latest stage.
                if (BattleChoice* choice = menu->GetComponentInChildren<BattleChoice>(false)) {
                    if (choice->widgets._Button_StartBattle) Touch(choice->widgets._Button_StartBattle->gameObject());
                }
                return;
            }
            // For "stage" the menu is just a stop on the way, so shown is false and the call only
            // presses the battle button; for "battle-choice" the menu is the goal and its settling
            // ends the run.
            OpenFromHome(home, home->widgets._Button_Battle, open == "battle-choice" && menuShown, open.c_str(), now);
            return;
        }
        // With a setting that no branch above took, the home screen itself is the goal: it is
        // described and the run ends at once.
        engine::Log::Info("{}", Describe(*home));
        g_reachedHome = true;
        engine::Application::Quit();
        SetEnabled(false);
        return;
    }
    // Wall time: a stepped run passes game seconds far faster than the network answers.
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // This press goes straight to the point without the cover test in Touch; the button search
    // already prefers the one drawn on top.
    if (NextTouch(&point_)) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, point_);
        fingerDown_ = true;
        // Each press ends the idle period, so the limit applies to one unbroken stretch with
        // nothing to press and not to the whole start-up.
        idleSince_ = -1;
        return;
    }
    // Loading and downloads take a while with nothing to press; a start-up that waits far longer
    // is stuck, and a smoke run must say so rather than wait for its frame limit.
    if (idleSince_ < 0) idleSince_ = now;
    // Idle since 1000 s, the run gives up at the first step from 1180 s on. The home flag stays
    // unset, and the exit status tells this end from a finished run.
    if (now - idleSince_ >= kStuckSeconds) {
        engine::Application::Quit(engine::kExitAutoplayUnfinished,
                                  "the scripted player found nothing to press for " +
                                      std::to_string(static_cast<int>(kStuckSeconds)) + " s before the home screen");
        SetEnabled(false);
    }
}

void AutoPlay::StageBoards(bool campaign, double now) {
    // The stage screen or its board may be null here. The reward check is then skipped, while the
    // settle wait below still runs, as the caller has already seen the panel shown.
    StagePanel* stage = ShownStage();
    StageBoard* board = stage ? stage->widgets._StageBoard : nullptr;
    // While the reward effect is active the box is pressed and the step ends, so the settle time
    // starts after the reward has been taken. Event boards skip this and go straight to the wait.
    if (campaign && board && board->widgets._RewardAbleEffect && board->widgets._RewardAbleEffect->gameObject()->activeSelf() &&
        board->widgets._Button_Reward) {
        Touch(board->widgets._Button_Reward->gameObject());
        return;
    }
    OpenFromHome(nullptr, nullptr, true, campaign ? "stage-board" : "event-board", now);
}

}  // namespace app
