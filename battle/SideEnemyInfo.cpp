/*
 * Counts a stage's enemies and writes the counts to the strip's texts. SetInit has to come first,
 * because the total it stores is the upper bound of both counters. Counting and drawing are
 * separate: ReduceComing, InCreaseDeath and SetRefresh change numbers only, and a text stays as it
 * was until SetInfo, SetCurrent or SetComing rewrites it.
 */
#include "battle/SideEnemyInfo.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/BattleUnit.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include <algorithm>
#include <fmt/format.h>

namespace battle {

SideEnemyInfo* SideEnemyInfo::Build(engine::Transform* parent) {
    // At the right edge, under the top bar (the full width, 60 high) and the ticker strip below it.
    engine::RectTransform* root = screenui::Panel("_SideEnemyInfo", parent, {1, 1}, {-8, -128}, {236, 48},
                                                  {PopupLook::kPanel.r, PopupLook::kPanel.g, PopupLook::kPanel.b, 0.85f});
    root->gameObject()->SetActive(false);
    auto* counter = root->gameObject()->AddComponent<SideEnemyInfo>();
    Widgets& w = counter->widgets;
    engine::Text* caption = screenui::Label("Caption", root, {0, 0.5f}, {10, 0}, {96, 40}, PopupLook::kSmallSize);
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    caption->SetColor(PopupLook::kMuted);
    caption->SetText("적 격파");
    w._TextTotalCount = screenui::Label("_TextTotalCount", root, {1, 0.5f}, {-10, 0}, {120, 40}, PopupLook::kBodySize);
    w._TextTotalCount->SetAlignment(engine::TextAnchor::MiddleRight);
    w._TextTotalCount->SetText("0/0");
    // Nothing in the battle's flow drives these two; they show once somebody sets them.
    w._TextCurrCount = screenui::Label("_TextCurrCount", root, {0, 0}, {10, -26}, {100, 24}, PopupLook::kSmallSize);
    w._TextComingCount = screenui::Label("_TextComingCount", root, {1, 0}, {-10, -26}, {100, 24}, PopupLook::kSmallSize);
    w._TextCurrCount->gameObject()->SetActive(false);
    w._TextComingCount->gameObject()->SetActive(false);
    return counter;
}

void SideEnemyInfo::SetInit(const B_DataManager& data) {
    _TotalCount = data.EnemyTotal();
    _ComingCount = _TotalCount;
    _DeathCount = 0;
}

int SideEnemyInfo::ReduceComing() {
    // With 1 still to come the result is 0, and a further call gives -1, clamped back to 0.
    _ComingCount = std::clamp(_ComingCount - 1, 0, _TotalCount);
    return _ComingCount;
}

void SideEnemyInfo::InCreaseDeath() { _DeathCount = std::clamp(_DeathCount + 1, 0, _TotalCount); }

void SideEnemyInfo::SetInfo() {
    engine::Text* text = widgets._TextTotalCount;
    if (!text) return;
    // The size and italic tags wrap the deaths alone: at font size 20, 3 deaths out of 12 give
    // "<size=22><i>3</i></size>/12".
    text->SetText(fmt::format("<size={0}><i>{1}</i></size>/{2}", text->fontSize() + 2, _DeathCount, _TotalCount));
    engine::Transform* t = text->transform();
    // The pop lasts 0.3 seconds and another enemy can die within it. The running sequence is
    // killed and the scale put back to 1 first, or two sequences would drive the same scale and
    // the new pop would start from a swollen text.
    engine::tween::Kill(t);
    t->SetLocalScale({1, 1, 1});
    engine::tween::NewSequence(t)
        .Append(engine::tween::Scale(t, kPopScale, kPopUpSeconds))
        .Append(engine::tween::Scale(t, 1.0f, kPopDownSeconds));
}

void SideEnemyInfo::SetCurrent() {
    engine::Text* text = widgets._TextCurrCount;
    const B_Controller* c = B_Controller::instance();
    if (!text || !c || !c->_BattleManager) return;
    const auto& enemies = c->_BattleManager->list_enemy_cmd;
    // The list can hold null entries and units already dead, so its size is not the number alive.
    const auto alive = std::count_if(enemies.begin(), enemies.end(), [](const BattleUnit* u) { return u && !u->IsDead(); });
    text->SetText(fmt::format("{0}", alive));
    text->gameObject()->SetActive(true);
}

void SideEnemyInfo::SetComing() {
    engine::Text* text = widgets._TextComingCount;
    if (!text) return;
    text->SetText(fmt::format("{0}", _ComingCount));
    text->gameObject()->SetActive(true);
}

void SideEnemyInfo::SetRefresh() {
    ReduceComing();
    InCreaseDeath();
}

}  // namespace battle
