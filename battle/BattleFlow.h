#pragma once
// The timeline strip shown while a turn plays: every queued order is an item that slides towards
// the strip's end and reaches it at the second of the turn its order fires, so the player sees
// who acts next, with which weapon type or skill, friend (green) or foe (red).
//
// An item's place is computed from the turn clock every frame and shown by freezing its "AFItem"
// animation at that normalised time: no timer or tween runs per item. Its two leaving animations
// ("AFItemOut" when its order has fired, "AFItemDead" when its unit can no longer act) end by
// destroying it.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace battle {

struct Battle_Info;

class BattleFlowItem : public engine::Behaviour {
public:
    static constexpr const char* kMove = "AFItem";
    static constexpr const char* kOut = "AFItemOut";
    static constexpr const char* kDead = "AFItemDead";
    static constexpr float kLast = 0.999f;
    static constexpr float kOutDelay = 0.5f;
    // Where along the strip (its viewport's local x) the items start and arrive.
    static constexpr float kStartX = -290, kEndX = 290;

    engine::Animator* _Animator = nullptr;
    engine::RawImage* _Char_Icon = nullptr;
    engine::RawImage* _Weapon_Type = nullptr;
    engine::RawImage* _Skill_Icon = nullptr;
    // The outline shadow behind each of the three icons.
    engine::Image* _Char_Outline = nullptr;
    engine::Image* _Weapon_Outline = nullptr;
    engine::Image* _Skill_Outline = nullptr;

    std::shared_ptr<Battle_Info> battle_info;
    float max_time = 0;
    float my_time = 0;
    float currentPosition = 0;

    void SetInfo(std::shared_ptr<Battle_Info> info);
    // Moves to the turn clock's place; true once the order's second has come.
    bool UpdatePosition();
    void OutAni();
    void DeadAni();
    engine::Routine DelayOutAni();
    void destroy();

    // The item's look with its three animations, hidden, under `parent`.
    static engine::GameObject* MakeTemplate(engine::Transform* parent);

    void LateUpdate() override;
};

class BattleFlow : public engine::Behaviour {
public:
    static constexpr float kHideDelay = 1.5f;

    // Makes one item under the viewport.
    engine::TemplateBuilder _Item;
    engine::RectTransform* _Viewport = nullptr;
    std::vector<BattleFlowItem*> list_item;

    void Show();
    void UpdatePosition();
    void Dismiss();
    void AddItem(std::shared_ptr<Battle_Info> info);
    void SetItems();
    engine::Routine DismissRoutine();

    // The hidden strip across the top of the battle screen.
    static BattleFlow* Build(engine::Transform* canvas);

private:
    engine::RoutineHandle dismissing_;
};

// The attacker can still act: neither stunned nor dead.
bool FlowAttackerActs(const Battle_Info& info);

}  // namespace battle
