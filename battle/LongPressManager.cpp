/*
 * Turns a held press on a battle cell into a unit drag or into the withdrawal of that unit's
 * orders. PointerDown stores the cell, FixedUpdate counts the hold time, and OnLongPress picks the
 * action by the controller's current step. While a unit is carried, PointerEnter judges the cell
 * below it and PointerUp either moves the unit or gives up. Each of these paths ends in
 * RemoveTile, whose Reset routine clears the shared press state at the end of the frame.
 */
#include "battle/LongPressManager.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleReadyPop.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/HexTile.h"
#include "data/AmiscStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

#include <vector>

namespace battle {

namespace {

using Step = B_Controller::Step;

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

Step CurrentStep() {
    const B_Controller* c = B_Controller::instance();
    return c ? c->cur_step : Step::None;
}

// The cast gives null for a null or decoration cell, so only tiles holding an own unit come
// through.
HexTile* OwnUnitTile(BaseHexTile* cell) {
    auto* tile = dynamic_cast<HexTile*>(cell);
    if (!tile || !tile->_command || tile->_command->side != Side::Alians) return nullptr;
    return tile;
}

}  // namespace

void LongPressManager::Awake() { instance_ = this; }

void LongPressManager::OnDestroy() {
    // If a newer manager has already taken over the instance, destroying the older one must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

void LongPressManager::SetLong(bool value) {
    isLong = value;
    // The cells read the UI manager's flag to ignore the click that ends a long press.
    if (B_UIManager* ui = BattleUI()) ui->isLong = value;
}

// ---------------------------------------------------------------- the cells' events

void LongPressManager::PointerDown(BaseHexTile* tile) {
    const Step step = CurrentStep();
    if (step == Step::SetCharacter || step == Step::Targeting) SetTile(tile);
}

// The released cell is ignored; the outcome depends on the cells stored by PointerDown and
// CheckTile.
void LongPressManager::PointerUp(BaseHexTile*) {
    const Step step = CurrentStep();
    if (step != Step::SetCharacter && step != Step::Targeting) return;
    if (Dragging()) {
        MoveTile();
    } else {
        RemoveTile();
    }
}

void LongPressManager::PointerEnter(BaseHexTile* tile) {
    if (CurrentStep() == Step::SetCharacter) CheckTile(tile);
}

void LongPressManager::PointerExit(BaseHexTile* tile) {
    if (CurrentStep() != Step::SetCharacter || !select_tile || !tile) return;
    // Leaving any cell but the pressed one wipes the green or red that CheckTile gave it.
    if (tile != select_tile) {
        tile->ClearColor();
    } else if (!Dragging()) {
        // Sliding off the pressed cell before the unit is picked up cancels the press.
        RemoveTile();
    }
}

// ---------------------------------------------------------------- the press

void LongPressManager::SetTile(BaseHexTile* tile) {
    // The first press wins: a second finger is ignored until Reset has cleared select_tile.
    if (select_tile || !tile) return;
    select_tile = tile;
    isSelect = true;
    pointerDownTimer = 0;
}

void LongPressManager::RemoveTile() {
    // A release can follow an exit within one frame; the flag keeps a second Reset from starting.
    if (resetting_ || !gameObject()->activeInHierarchy()) return;
    resetting_ = true;
    StartRoutine(Reset(), "LongPressManager.Reset");
}

void LongPressManager::FixedUpdate() {
    // Once isLong is set the counting stops, so OnLongPress runs once per press.
    if (isSelect && !isLong) {
        pointerDownTimer += engine::Time::fixedDeltaTime();
        if (pointerDownTimer >= holdTime) {
            SetLong(true);
            OnLongPress();
        }
    }
    if (Dragging()) FollowPointer();
}

void LongPressManager::FollowPointer() {
    BattleUnit* unit = select_command.Get();
    if (!unit) return;
    const engine::Vec2 p = engine::Input::primaryPosition();
    engine::Vec3 world{p.x, p.y, unit->transform()->position().z};
    // Without a main camera the battle canvas is drawn over the screen, where world points are
    // screen points.
    if (engine::Camera* cam = engine::Camera::main()) world = cam->ScreenToWorldPoint({p.x, p.y, kDragDepth});
    unit->transform()->SetPosition(world);
    if (engine::GameObject* armory = select_armory.Get()) armory->transform()->SetPosition(world);
}

void LongPressManager::OnLongPress() {
    HexTile* tile = OwnUnitTile(select_tile);
    B_Controller* c = B_Controller::instance();
    B_UIManager* ui = BattleUI();
    // A hold on an empty or enemy tile ends here with isLong already set. Nothing is picked up,
    // yet the click that follows is still ignored.
    if (!tile || !c || !ui) return;
    BattleUnit* unit = tile->_command;
    ui->DeselectTile();
    if (c->cur_step == Step::SetCharacter) {
        // During automatic setup nothing is picked up; select_command stays empty, and so
        // CheckTile and MoveTile change nothing.
        if (c->is_auto) return;
        select_command = unit;
        engine::GameObject* armory = unit->ArmoryObject();
        select_armory = armory;
        // Taken before the unit changes parent, because Reset puts unit and armory back to these
        // positions. Without an armory the second entry merely repeats the unit's.
        temp_pos[0] = unit->transform()->position();
        temp_pos[1] = armory ? armory->transform()->position() : temp_pos[0];
        if (ui->_Accuracy_Layer) {
            // Over everything else on the field while it is carried.
            ui->_Accuracy_Layer->SetAsLastSibling();
            unit->MoveParent(ui->_Accuracy_Layer);
        }
        return;
    }
    if (c->cur_step != Step::Targeting || !c->_BattleManager) return;
    // From the front of the queue, a copy: each withdrawal takes its order out of the queue.
    for (const std::shared_ptr<Battle_Info>& order : std::vector(c->_BattleManager->list_battle)) {
        if (!order || order->Attacker != unit) continue;
        c->WithdrawOrder(order);
        // Refreshed after the withdrawal, since the tint depends on whether the unit still has an
        // attack ordered.
        tile->RefreshColor();
    }
    c->ClearBattleInfoUI();
    if (ui->_BattleReadyPop) ui->_BattleReadyPop->SetInfo();
}

// ---------------------------------------------------------------- the drag

void LongPressManager::CheckTile(BaseHexTile* tile) {
    BattleUnit* unit = select_command.Get();
    if (!select_tile || !unit || !tile) return;
    // Back over its own cell there is nowhere to move, so an earlier approval is dropped and a
    // release returns the unit.
    if (tile == select_tile) {
        check_tile = nullptr;
        change_ok = false;
        return;
    }
    check_tile = tile;
    auto* target = dynamic_cast<HexTile*>(tile);
    // Decoration and enemy cells are refused without a tint, but are still stored so that an
    // earlier target no longer counts.
    if (!target || target->_Side == Side::Enemy) {
        change_ok = false;
        return;
    }
    // An own tile is accepted only when it is empty and its terrain suits the unit; otherwise it
    // turns red.
    change_ok = !target->_command && AutoSetter::CheckUseAbleTerrain(unit->Property().view(), target->info.get());
    target->SetColor(change_ok ? kGreen : kRed);
}

void LongPressManager::MoveTile() {
    auto* from = dynamic_cast<HexTile*>(select_tile);
    auto* to = dynamic_cast<HexTile*>(check_tile);
    BattleUnit* unit = select_command.Get();
    B_Controller* c = B_Controller::instance();
    // The move needs an approved target and a unit that comes from the player's inventory. If
    // anything is missing, only the reset below runs and the unit goes back.
    if (change_ok && from && to && unit && c && c->_BattleManager && unit->command_info && unit->command_info->char_inven) {
        // Held by value, because the unit it is read from leaves its tile in the next call, while
        // Deploy still needs the record to make a new unit.
        const engine::Ref<UserCharInven_Info> commander = unit->command_info->char_inven;
        c->ReleaseChar(from);
        c->_BattleManager->list_aliance_power[commander->seq] = Define::Amisc::CalcPower(commander);
        to->Deploy(commander, false);
    }
    RemoveTile();
}

engine::Routine LongPressManager::Reset() {
    // The click that ends the press comes in this frame and must still see the long press.
    co_await engine::EndOfFrame();
    isSelect = false;
    SetLong(false);
    change_ok = false;
    pointerDownTimer = 0;
    if (BattleUnit* unit = select_command.Get()) {
        // The parent is restored first, so the saved position is applied under the unit's final
        // parent. After a successful move the handle may be empty, and then nothing is put back.
        unit->Back();
        unit->transform()->SetPosition(temp_pos[0]);
        if (engine::GameObject* armory = select_armory.Get()) armory->transform()->SetPosition(temp_pos[1]);
    }
    if (check_tile) check_tile->ClearColor();
    select_tile = nullptr;
    check_tile = nullptr;
    select_command = nullptr;
    select_armory = nullptr;
    // Cleared last, so a new reset can start only once the whole press state is empty.
    resetting_ = false;
}

}  // namespace battle
