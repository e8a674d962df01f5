/*
 * Shows a turn's queued orders as icons that travel along a strip, each arriving when the battle
 * clock comes up to its order's time. Show rebuilds the items from the manager's list_battle,
 * UpdatePosition moves them by the clock, and Dismiss sends off those still listed before hiding
 * the strip. An item's Animator holds just a state and its progress, which LateUpdate turns into
 * place, scale and alpha. An item destroys its own object when its leaving state ends, so
 * list_item, which holds raw pointers, must drop it as soon as it starts to leave.
 */
#include "battle/BattleFlow.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "data/AmiscAssets.h"
#include "data/ArmoryTables.h"
#include "data/CharacterTables.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace battle {

namespace {

constexpr engine::Color kFoe{1, 0, 0, 1};
constexpr engine::Color kFriend{0, 1, 0, 1};
constexpr float kOutSeconds = 0.3f;
// Lengths of the two leaving states; the item is destroyed when the one it plays runs out.
constexpr float kDeadSeconds = 0.4f;
constexpr float kStripHeight = 84;

// An icon over its outline shadow; hiding the icon hides both.
engine::RawImage* OutlinedIcon(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                               float size, engine::Image** outline) {
    engine::RectTransform* frame = engine::RectTransform::Create(name, parent);
    // The frame is 6 larger than the icon, so 3 units of outline show on each side: an icon of 60
    // gets a frame of 66.
    frame->SetLayout(anchor, anchor, {0.5f, 0.5f}, pos, {size + 6, size + 6});
    *outline = frame->gameObject()->AddComponent<engine::Image>();
    (*outline)->SetRaycastTarget(false);
    engine::RectTransform* icon = engine::RectTransform::Create("icon", frame);
    icon->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* raw = icon->gameObject()->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    return raw;
}

void ShowIcon(engine::RawImage* icon, bool shown) {
    if (!icon) return;
    // The outline image sits on the frame, the icon's parent, so the frame is what gets switched.
    engine::Transform* frame = icon->transform()->parent();
    (frame ? frame->gameObject() : icon->gameObject())->SetActive(shown);
}

void Tint(engine::Image* outline, engine::Color c) {
    if (outline) outline->SetColor(c);
}

}  // namespace

// An order counts as live while its attacker exists and is in state None or Spy. In any other
// state, or with no attacker, its item drops out instead of arriving.
bool FlowAttackerActs(const Battle_Info& info) {
    const BattleUnit* a = info.Attacker;
    return a && (a->state == BattleUnit::State::None || a->state == BattleUnit::State::Spy);
}

// ---------------------------------------------------------------- BattleFlowItem

void BattleFlowItem::SetInfo(std::shared_ptr<Battle_Info> info) {
    // A null order is stored and nothing else is set; the strip later treats such an item like one
    // whose unit fell.
    battle_info = std::move(info);
    if (!battle_info) return;
    const BattleUnit* a = battle_info->Attacker;
    if (_Char_Icon && a) _Char_Icon->SetTexture(Define::Amisc::GetCharacterIconTexture(a->CharId().view()));
    switch (battle_info->type) {
        case Battle_Info::Type::Skill:
            ShowIcon(_Weapon_Type, false);
            ShowIcon(_Skill_Icon, true);
            if (_Skill_Icon && battle_info->skill_info) _Skill_Icon->SetTexture(Define::Amisc::GetSkillIcon(battle_info->skill_info->id.view()));
            break;
        case Battle_Info::Type::Attack: {
            ShowIcon(_Weapon_Type, true);
            const engine::Ref<Weapon_Info> weapon = a ? a->GetWeaponInfo(battle_info->Weapon_Idx) : nullptr;
            // With no attacker or no weapon record the texture is cleared, so an earlier one can't
            // linger.
            if (_Weapon_Type) _Weapon_Type->SetTexture(weapon ? Define::Amisc::GetWeaponTypeTexture(weapon->wp_type_id.view()) : nullptr);
            ShowIcon(_Skill_Icon, false);
            break;
        }
        // Neither frame is touched here: both stay hidden as MakeTemplate left them.
        case Battle_Info::Type::CounterAttack: break;
    }
    // An order without an attacker gets the friendly colour.
    const engine::Color shadow = a && a->side == Side::Enemy ? kFoe : kFriend;
    for (engine::Image* outline : {_Char_Outline, _Weapon_Outline, _Skill_Outline}) Tint(outline, shadow);
    max_time = B_BattleManager::battle_max_time;
    my_time = battle_info->time;
    // Places the item at once, which also gives currentPosition a value should the unit fall
    // before the strip's next update.
    UpdatePosition();
}

bool BattleFlowItem::UpdatePosition() {
    // A turn's last second is never 0 while orders are queued; guard the division all the same.
    const float span = max_time > 0 ? max_time : 1;
    // Progress is 0 at the start and capped at kLast. With max_time 10 and my_time 4, the item
    // starts at 0.6, stands at 0.8 when battle_time is 2, and has arrived by the time it is 4.
    // Orders that act sooner therefore start nearer the end.
    const float position = std::clamp((B_BattleManager::battle_time + max_time - my_time) / span, 0.0f, kLast);
    currentPosition = position;
    if (_Animator) {
        _Animator->Play(kMove, 0, position);
        // Frozen after each placement, so the battle clock alone moves the item; DeadAni and
        // DelayOutAni set the speed back to 1 to let their states run.
        _Animator->speed = 0;
    }
    return position >= kLast;
}

void BattleFlowItem::DeadAni() {
    if (!_Animator) return;
    _Animator->speed = 1;
    _Animator->Play(kDead, 0, 0);
}

engine::Routine BattleFlowItem::DelayOutAni() {
    // The item has already left list_item, so nothing moves it during this wait and it rests where
    // it was last placed.
    co_await engine::WaitForSeconds(kOutDelay);
    if (_Animator) {
        _Animator->speed = 1;
        _Animator->Play(kOut, 0, 0);
    }
}

void BattleFlowItem::OutAni() {
    // In a hidden strip no routine is started; the item stays under the viewport until Show clears
    // it.
    if (gameObject()->activeInHierarchy()) StartRoutine(DelayOutAni(), "BattleFlowItem.DelayOutAni");
}

void BattleFlowItem::destroy() { engine::Destroy(gameObject()); }

void BattleFlowItem::LateUpdate() {
    if (!_Animator || !_Animator->hasState()) return;
    auto* rt = static_cast<engine::RectTransform*>(transform());
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    const engine::AnimatorStateInfo info = _Animator->GetCurrentAnimatorStateInfo();
    const float t = engine::Clamp01(info.normalizedTime);
    float x = engine::Lerp(kStartX, kEndX, t), y = 0, alpha = 1, scale = 1;
    if (info.IsName(kOut)) {
        // Arrived: it swells and fades at the strip's end.
        x = kEndX;
        scale = 1 + 0.4f * t;
        alpha = 1 - t;
    } else if (info.IsName(kDead)) {
        // Its unit fell: it drops out of the strip where it stood.
        x = engine::Lerp(kStartX, kEndX, currentPosition);
        // Falls half the strip's height, 84 * 0.5 = 42 units, while fading out.
        y = -kStripHeight * 0.5f * t;
        alpha = 1 - t;
    }
    rt->SetAnchoredPosition({x, y});
    rt->SetLocalScale({scale, scale, 1});
    if (group) group->SetAlpha(alpha);
}

// Serves as the strip's item builder: each call makes a new, inactive item under the given parent,
// and AddItem activates it.
engine::GameObject* BattleFlowItem::MakeTemplate(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("BattleFlowItem", parent);
    root->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kStartX, 0}, {66, 66});
    engine::GameObject* go = root->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* item = go->AddComponent<BattleFlowItem>();
    item->_Char_Icon = OutlinedIcon("_Char_Icon", root, {0.5f, 0.5f}, {0, 0}, 60, &item->_Char_Outline);
    item->_Weapon_Type = OutlinedIcon("_Weapon_Type", root, {1, 0}, {-2, 14}, 26, &item->_Weapon_Outline);
    item->_Skill_Icon = OutlinedIcon("_Skill_Icon", root, {1, 0}, {-2, 14}, 26, &item->_Skill_Outline);
    // A counterattack shows its commander alone.
    ShowIcon(item->_Weapon_Type, false);
    ShowIcon(item->_Skill_Icon, false);
    item->_Animator = go->AddComponent<engine::Animator>();
    item->_Animator->AddState(kMove, 1);
    item->_Animator->AddState(kOut, kOutSeconds);
    item->_Animator->AddState(kDead, kDeadSeconds);
    // The callback goes through a handle rather than the raw pointer, so it does nothing if the
    // item is already gone.
    engine::Handle<BattleFlowItem> self(item);
    item->_Animator->onStateEnd = [self](const std::string& state) {
        // The end of the move state is no exit; the item must outlive it to play one of the other
        // two.
        if (state == kMove) return;
        if (BattleFlowItem* it = self.Get()) it->destroy();
    };
    return go;
}

// ---------------------------------------------------------------- BattleFlow

void BattleFlow::Show() {
    // A dismissal still waiting would otherwise hide the strip just after it is shown again.
    if (IsRunning(dismissing_)) StopRoutine(dismissing_);
    dismissing_ = {};
    list_item.clear();
    // Items of the last turn never carry over, even if the strip was hidden before they left.
    if (_Viewport) {
        // Walks a copy of the child list, so destroying objects can't disturb the loop.
        for (engine::Transform* child : std::vector(_Viewport->children())) engine::Destroy(child->gameObject());
    }
    gameObject()->SetActive(true);
    SetItems();
}

void BattleFlow::SetItems() {
    B_Controller* c = B_Controller::instance();
    if (!c || !c->_BattleManager) return;
    std::vector<std::shared_ptr<Battle_Info>> orders;
    for (const auto& order : c->_BattleManager->list_battle) {
        if (order) orders.push_back(order);
    }
    // Latest order first, so the soonest to act is added last; orders with equal times keep their
    // queue order.
    std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) { return a->time > b->time; });
    for (const auto& order : orders) AddItem(order);
}

void BattleFlow::AddItem(std::shared_ptr<Battle_Info> info) {
    if (!_Item) return;
    engine::GameObject* go = _Item(_Viewport ? static_cast<engine::Transform*>(_Viewport) : transform());
    if (!go) return;
    go->SetActive(true);
    auto* item = go->GetComponent<BattleFlowItem>();
    if (!item) return;
    item->SetInfo(std::move(info));
    list_item.push_back(item);
}

void BattleFlow::UpdatePosition() {
    std::vector<BattleFlowItem*> moving;
    moving.reserve(list_item.size());
    // Sorts each item into one of three fates: its attacker no longer acts, it has arrived, or it
    // is still moving. The first is tested before arrival, so a fallen unit's item drops even at
    // the strip's end.
    for (BattleFlowItem* item : list_item) {
        if (!item->battle_info || !FlowAttackerActs(*item->battle_info)) {
            item->DeadAni();
        } else if (item->UpdatePosition()) {
            item->OutAni();
        } else {
            moving.push_back(item);
        }
    }
    // Keeps just the moving items, so each exit starts once and no pointer to an item about to
    // destroy itself remains.
    list_item.swap(moving);
}

void BattleFlow::Dismiss() {
    // Already hidden, so there is nothing to animate; the objects left under the viewport are
    // destroyed by the next Show.
    if (!gameObject()->activeInHierarchy()) {
        list_item.clear();
        return;
    }
    if (IsRunning(dismissing_)) StopRoutine(dismissing_);
    dismissing_ = StartRoutine(DismissRoutine(), "BattleFlow.Dismiss");
}

engine::Routine BattleFlow::DismissRoutine() {
    for (BattleFlowItem* item : list_item) {
        if (item->battle_info && FlowAttackerActs(*item->battle_info)) {
            item->OutAni();
        } else {
            item->DeadAni();
        }
    }
    list_item.clear();
    // The strip stays active for this long because the items' exits play on its children.
    co_await engine::WaitForSeconds(kHideDelay);
    gameObject()->SetActive(false);
}

BattleFlow* BattleFlow::Build(engine::Transform* canvas) {
    engine::RectTransform* strip = engine::RectTransform::Create("_BattleFlow", canvas);
    strip->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {680, kStripHeight});
    auto* back = strip->gameObject()->AddComponent<engine::Image>();
    back->SetColor({0.18f, 0.23f, 0.29f, 0.78f});
    back->SetRaycastTarget(false);
    // The end the items arrive at: a lit slot under the arriving item.
    engine::RectTransform* goal = engine::RectTransform::Create("_Goal", strip);
    // Centred on kEndX with the same middle anchor as the items, so an arriving icon lands right
    // on it.
    goal->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {BattleFlowItem::kEndX, 0}, {80, kStripHeight - 8});
    auto* goalImage = goal->gameObject()->AddComponent<engine::Image>();
    engine::Color lit = engine::Color::FromHex(0xF28C28);
    lit.a = 0.45f;
    goalImage->SetColor(lit);
    goalImage->SetRaycastTarget(false);
    engine::RectTransform* viewport = engine::RectTransform::Create("_Viewport", strip);
    viewport->StretchToParent();
    auto* flow = strip->gameObject()->AddComponent<BattleFlow>();
    flow->_Viewport = viewport;
    flow->_Item = &BattleFlowItem::MakeTemplate;
    // Built hidden and empty; Show activates it and fills it.
    strip->gameObject()->SetActive(false);
    return flow;
}

}  // namespace battle
