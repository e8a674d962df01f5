#pragma once
// Long presses on the cells of the battle map. A press held for a quarter of a second becomes a
// long press: in the deployment it picks an own unit up (it follows the finger, the cells it
// passes are tinted green where it may stand and red where it may not, and the release over a
// green cell moves the commander there); in the targeting step it withdraws all the unit's
// queued orders. While a long press lasts, and until the end of the frame that ends it, the cells
// ignore clicks.
#include "battle/BattleUnit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>

namespace engine {
class GameObject;
}

namespace battle {

class BaseHexTile;

class LongPressManager : public engine::Behaviour {
public:
    static constexpr float kHoldTime = 0.25f;
    // The distance in front of the main camera at which the dragged unit follows the finger.
    static constexpr float kDragDepth = 630;

    static LongPressManager* Instance() { return instance_; }

    BaseHexTile* select_tile = nullptr;
    BaseHexTile* check_tile = nullptr;
    // The dragged unit and its armory picture; a drag is in progress exactly while the unit is set
    // (a unit moved to another tile is a new object, so these go when the old one does).
    engine::Handle<BattleUnit> select_command;
    engine::Handle<engine::GameObject> select_armory;
    bool isSelect = false;
    bool isLong = false;
    float pointerDownTimer = 0;
    bool change_ok = false;
    float holdTime = kHoldTime;
    // Where the unit and its armory picture stood when the drag began.
    std::array<engine::Vec3, 2> temp_pos{};

    bool Dragging() const { return select_command.Get() != nullptr; }

    // Starts timing a press on the cell unless one is being timed.
    void SetTile(BaseHexTile* tile);
    // Cancels or ends the press at the end of this frame.
    void RemoveTile();
    // The dragged unit over another cell: may it stand there?
    void CheckTile(BaseHexTile* tile);
    // The finger lifted during a drag: the move, when the cell accepts the unit.
    void MoveTile();
    void OnLongPress();

    // The cells' pointer events, which count by the battle's step.
    void PointerDown(BaseHexTile* tile);
    void PointerUp(BaseHexTile* tile);
    void PointerEnter(BaseHexTile* tile);
    void PointerExit(BaseHexTile* tile);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::Routine Reset();
    void SetLong(bool value);
    void FollowPointer();
    bool resetting_ = false;
    static inline LongPressManager* instance_ = nullptr;
};

}  // namespace battle
