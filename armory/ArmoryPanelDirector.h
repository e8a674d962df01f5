#pragma once
// Moves the armory screen's boards between the Main arrangement (info board, weapon table and list
// in their home places, buttons and summary shown) and a work arrangement (those three lowered,
// buttons and summary hidden, the mode's work board slid in). Showing a board runs its show step at
// once, inside SetState; a board shown again while it is still sliding out stays shown.
#include "ui/PanelFeeds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>

namespace engine {
class RectTransform;
}

class ArmoryEquip;

class ArmoryPanelDirector : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kInfoMain = -390, kInfoWork = -695;
    static constexpr float kWeaponMain = -260, kWeaponWork = -120;
    static constexpr float kListMain = 0, kListWork = -170;
    static constexpr float kBoardOut = 410, kBoardIn = 0;

    engine::RectTransform* _InfoBoard = nullptr;
    engine::RectTransform* _ListBoard = nullptr;
    engine::RectTransform* _ButtonGroup = nullptr;
    engine::RectTransform* _EnhanceTable = nullptr;
    engine::RectTransform* _WeaponTable = nullptr;
    engine::RectTransform* _DecomposeBoard = nullptr;
    engine::RectTransform* _GrowUpBoard = nullptr;
    engine::RectTransform* _ComposeBoard = nullptr;
    engine::RectTransform* _EquipBoard = nullptr;

    void SetState(ARMORY_STATE state);
    void SetMain();
    void ResetDirect();
    void CancelTween();

protected:
    void OnDisable() override;

private:
    engine::Routine BaseBoardDown();
    engine::Routine BaseBoardUp();
    engine::Routine ShowBoard(int board);
    engine::Routine ResetBoard(int board);
    engine::RectTransform* Board(int board) const;

    // Bumped at each show, so a hide started before it leaves the board alone.
    std::array<int, 4> shown_{};
};
