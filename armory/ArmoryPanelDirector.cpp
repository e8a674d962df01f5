/*
 * Switches the armory screen between its resting arrangement and a work mode by starting short
 * routines that tween anchored positions and toggle objects. SetState hands Main to SetMain; a
 * work mode lowers the base boards and shows its own board. A per-board counter in shown_ lets
 * ShowBoard call off a hide still waiting in ResetBoard. OnDisable drops all motion and puts
 * everything back in its Main place without animation.
 */
#include "armory/ArmoryPanelDirector.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace tw = engine::tween;

namespace {
// Boards in the order the Main arrangement resets them.
enum Work { Decompose = 0, GrowUp = 1, Compose = 2, Equip = 3 };

void Show(engine::RectTransform* rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}
void MoveY(engine::RectTransform* rt, float y) {
    if (rt) tw::AnchorPosY(rt, y, ArmoryPanelDirector::kSeconds);
}
}  // namespace

// The board numbers also index shown_, so callers keep them within 0 to 3; any other number gives
// null here, which Show and MoveY ignore.
engine::RectTransform* ArmoryPanelDirector::Board(int board) const {
    switch (board) {
        case Decompose: return _DecomposeBoard;
        case GrowUp: return _GrowUpBoard;
        case Compose: return _ComposeBoard;
        case Equip: return _EquipBoard;
        default: return nullptr;
    }
}

void ArmoryPanelDirector::SetState(ARMORY_STATE state) {
    int board = -1;
    switch (state) {
        case ARMORY_STATE::Main: SetMain(); return;
        case ARMORY_STATE::Compose: board = Compose; break;
        case ARMORY_STATE::GrowUp: board = GrowUp; break;
        case ARMORY_STATE::Decompose: board = Decompose; break;
        case ARMORY_STATE::Equip: board = Equip; break;
        default: return;
    }
    StartRoutine(BaseBoardDown(), "BaseBoardDown");
    StartRoutine(ShowBoard(board), "ShowBoard");
}

void ArmoryPanelDirector::SetMain() {
    StartRoutine(BaseBoardUp(), "BaseBoardUp");
    for (int board : {Decompose, GrowUp, Compose, Equip}) {
        engine::RectTransform* rt = Board(board);
        if (rt && rt->gameObject()->activeSelf()) StartRoutine(ResetBoard(board), "ResetBoard");
    }
}

engine::Routine ArmoryPanelDirector::BaseBoardDown() {
    Show(_ButtonGroup, false);
    Show(_EnhanceTable, false);
    MoveY(_InfoBoard, kInfoWork);
    // From -260 to -120 is a rise inside the info board, but that board drops by 305, so the table
    // still ends 165 lower on the screen.
    MoveY(_WeaponTable, kWeaponWork);
    MoveY(_ListBoard, kListWork);
    co_return;
}

engine::Routine ArmoryPanelDirector::BaseBoardUp() {
    Show(_ButtonGroup, true);
    Show(_EnhanceTable, true);
    MoveY(_InfoBoard, kInfoMain);
    MoveY(_WeaponTable, kWeaponMain);
    MoveY(_ListBoard, kListMain);
    co_return;
}

engine::Routine ArmoryPanelDirector::ShowBoard(int board) {
    ++shown_[static_cast<size_t>(board)];
    engine::RectTransform* rt = Board(board);
    if (rt) {
        // A slide-out may still be running on this board; left alive, it would go on pulling it
        // towards kBoardOut.
        tw::Kill(rt);
        Show(rt, true);
        MoveY(rt, kBoardIn);
    }
    co_return;
}

engine::Routine ArmoryPanelDirector::ResetBoard(int board) {
    // Read before the wait: if the count is 1 here and the board is shown again 0.1 seconds later,
    // it is 2 when the 0.3 seconds end, and the hide is skipped.
    const int shownAtStart = shown_[static_cast<size_t>(board)];
    engine::RectTransform* rt = Board(board);
    MoveY(rt, kBoardOut);
    auto slid = engine::WaitForSeconds(kSeconds);
    co_await slid;
    if (shown_[static_cast<size_t>(board)] == shownAtStart) Show(rt, false);
}

void ArmoryPanelDirector::CancelTween() {
    for (engine::RectTransform* rt : {_InfoBoard, _WeaponTable, _ListBoard, _DecomposeBoard, _GrowUpBoard, _ComposeBoard, _EquipBoard})
        if (rt) tw::Kill(rt);
}

void ArmoryPanelDirector::ResetDirect() {
    auto place = [](engine::RectTransform* rt, float y) {
        if (rt) rt->SetAnchoredPosition({0, y});
    };
    place(_InfoBoard, kInfoMain);
    place(_WeaponTable, kWeaponMain);
    place(_ListBoard, kListMain);
    Show(_ButtonGroup, true);
    Show(_EnhanceTable, true);
    for (int board : {Decompose, GrowUp, Compose, Equip}) {
        place(Board(board), kBoardOut);
        Show(Board(board), false);
    }
}

void ArmoryPanelDirector::OnDisable() {
    // Routines stop first so that no waiting ResetBoard resumes later, and tweens die before
    // ResetDirect, or they would move the boards off the places it sets.
    StopAllRoutines();
    CancelTween();
    ResetDirect();
}
