/*
 * Shows the weapons of the unit on a tile as a strip of cells and reports which one is chosen.
 * SetList gathers the filled weapon slots, hands them to the view together with a shared context,
 * and picks the starting cell. Two numberings run side by side: the context and the view count
 * positions in the list, while OnSelect passes on the unit's weapon slot. Cells read ammo and
 * waiting turns from the unit each time their content is updated, so Refresh is enough after those
 * change.
 */
#include "battle/WeaponScroll.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

namespace A = Define::Amisc;

namespace {

// Falls back to turn 1 when there is no controller or battle manager.
int BattleTurn() {
    const B_Controller* c = B_Controller::instance();
    return c && c->_BattleManager ? c->_BattleManager->battle_turn : 1;
}

}  // namespace

// The order of the tests decides the label. A selected weapon that is ready shows SELECTED
// whatever its ammo, and an empty one shows EMPTY even while it is still waiting. Otherwise
// cur_turn is the first battle turn on which it is ready: with cur_turn 5 in turn 3 it shows "TURN
// 2", selected or not, and from turn 5 on READY.
WeaponState WeaponStateOf(bool selected, float ammo, float cur_turn, int battle_turn) {
    const bool ready = cur_turn <= static_cast<float>(battle_turn);
    if (selected && ready) return {"SELECTED", WeaponScrollViewCell::kSelected};
    if (ammo <= 0) return {"EMPTY", WeaponScrollViewCell::kWaiting};
    if (!ready) return {engine::Composite("TURN {0:N0}", {cur_turn - static_cast<float>(battle_turn)}), WeaponScrollViewCell::kWaiting};
    return {"READY", WeaponScrollViewCell::kReady};
}

// ---------------------------------------------------------------- cell

engine::GameObject* WeaponScrollViewCell::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("WeaponCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* back = root->gameObject()->AddComponent<engine::Image>();
    back->SetColor(kBackIdle);
    auto* cell = root->gameObject()->AddComponent<WeaponScrollViewCell>();
    Widgets& w = cell->widgets;
    w._Image_Back = back;
    w._Button = root->gameObject()->AddComponent<engine::Button>();
    // The button sits on the root and uses the back as its graphic, so the cell as a whole answers
    // to a press.
    w._Button->SetTargetGraphic(back);
    w._Image_WeaponType = screenui::Picture("_Image_WeaponType", root, {0, 1}, {8, -8}, {44, 44});
    w._Text_Ammo = screenui::Label("_Text_Ammo", root, {1, 1}, {-8, -8}, {80, 40}, PopupLook::kBodySize);
    w._Text_Ammo->SetAlignment(engine::TextAnchor::MiddleRight);
    w._Text_Name = screenui::Label("_Text_Name", root, {0.5f, 0}, {0, 36}, {kWidth - 8, 26}, PopupLook::kSmallSize);
    w._TextState = screenui::Label("_TextState", root, {0.5f, 0}, {0, 6}, {kWidth - 8, 26}, PopupLook::kSmallSize);
    return root->gameObject();
}

void WeaponScrollViewCell::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
    UpdatePosition(currentPosition_);
}

// Puts the cell back at its last scroll position whenever it is switched on.
void WeaponScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

void WeaponScrollViewCell::UpdateContent(const WeaponCellDto& item) {
    // A slot of -1, no tile or a tile without a unit leaves the cell's earlier content standing.
    if (item.idx == -1 || !item.tile || !item.tile->_command) return;
    const BattleUnit* unit = item.tile->_command;
    const auto weapon = unit->GetWeaponInfo(item.idx);
    const Weapon_Stat* stat = unit->GetWeaponStat(item.idx);
    // Missing stats count as no ammo and no wait, so such a weapon reads EMPTY unless it is
    // selected.
    const float ammo = stat ? stat->ammo : 0;
    const float cur_turn = stat ? stat->cur_turn : 0;
    const int turn = BattleTurn();
    if (weapon && widgets._Image_WeaponType) widgets._Image_WeaponType->SetTexture(A::GetWeaponTypeTexture(weapon->wp_type_id));
    if (widgets._Text_Ammo) widgets._Text_Ammo->SetText(engine::Composite("{0:N0}", {ammo}));
    if (weapon) A::SetLocalizedText(widgets._Text_Name, Define::Localized::WP, weapon->id, false);
    // DataIndex is the place in the list, not the slot: with slots 0 and 2 filled, slot 2 is at
    // index 1. Comparing item.idx here would mark the wrong cell.
    const WeaponState state = WeaponStateOf(context_ && context_->selectedIndex == DataIndex(), ammo, cur_turn, turn);
    if (widgets._TextState) {
        widgets._TextState->SetText(state.text);
        widgets._TextState->SetColor(state.color);
    }
    // The back ignores the selection, so it still tells whether the weapon can fire when the label
    // reads SELECTED.
    backCanFire_ = cur_turn <= static_cast<float>(turn) && ammo > 0;
    if (widgets._Image_Back) widgets._Image_Back->SetColor(backCanFire_ ? kBackFire : kBackIdle);
}

void WeaponScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    // Scroll positions are fractions of kSpan with 0.5 in the middle: 0.5 gives x 0, and 0 and 1
    // give half a span to the left and right.
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetAnchoredPosition({(position - 0.5f) * kSpan, 0});
}

void WeaponScrollViewCell::OnPressedCell() {
    // The cell does not select itself; it only reports the press through the context it shares
    // with the others.
    if (context_) context_->OnPressedCell.Invoke(this);
}

WeaponScrollView* WeaponScrollView::Build(engine::Transform* parent) {
    FixedScrollPositionController* controller = BuildPickerStrip(parent, "WeaponScrollView");
    auto* view = controller->gameObject()->AddComponent<WeaponScrollView>();
    view->scrollPositionController = controller;
    // The interval is in the same fractions of kSpan, so neighbouring cells end up kWidth + 8
    // apart, a gap of 8. The offset of 0.5 is the position UpdatePosition maps to the centre.
    view->cellInterval = (WeaponScrollViewCell::kWidth + 8) / WeaponScrollViewCell::kSpan;
    view->cellOffset = 0.5f;
    view->cellContainer = controller->transform();
    view->cellBase = [](engine::Transform* p) { return WeaponScrollViewCell::Build(p); };
    return view;
}

// ---------------------------------------------------------------- controller

void WeaponScrollController::Awake() {
    context.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
}

// Fills the strip for a tile's unit and always ends with one OnSelect. The list must be complete
// before the best weapon is looked up, because that search reads it.
void WeaponScrollController::SetList(HexTile* tile, bool isFirst) {
    list_cell_data.clear();
    const BattleUnit* unit = tile ? tile->_command : nullptr;
    for (int slot = 0; unit && slot < 3; ++slot) {
        if (unit->GetWeaponInfo(slot)) list_cell_data.push_back({tile, slot});
    }
    if (scrollView) scrollView->UpdateData(list_cell_data, &context);
    const int best = FindBestWeaponIndex(tile);
    // Turns the slot into a list position: with slots 0 and 2 filled, a best slot of 2 becomes
    // position 1. A slot that is not listed leaves position 0.
    int position = 0;
    for (size_t i = 0; i < list_cell_data.size(); ++i) {
        if (list_cell_data[i].idx == best) position = static_cast<int>(i);
    }
    context.SetSelectedIndex(position);
    if (scrollView) scrollView->UpdateSelection(position);
    // With no tile, unit or weapon, listeners still hear slot 0, so they must cope with a slot
    // that holds nothing.
    if (list_cell_data.empty()) {
        OnSelect.Invoke(0);
        return;
    }
    // On a first fill the first listed weapon wins over the best one.
    if (isFirst) {
        context.SetSelectedIndex(0);
        if (scrollView) scrollView->UpdateSelection(0);
        OnSelect.Invoke(list_cell_data[0].idx);
        return;
    }
    OnSelect.Invoke(list_cell_data[static_cast<size_t>(context.selectedIndex)].idx);
}

// Redraws the same list with current values; the selection stays and OnSelect is not raised.
void WeaponScrollController::Refresh() {
    if (scrollView) scrollView->UpdateData(list_cell_data, &context);
}

// Returns a slot, not a list position. The weapon of an attack already ordered for the unit comes
// first, ready or not, as long as it is listed; then the lowest slot that is ready and has ammo;
// then 0. Strength is not compared.
int WeaponScrollController::FindBestWeaponIndex(HexTile* tile) const {
    const BattleUnit* unit = tile ? tile->_command : nullptr;
    if (!unit) return 0;
    const B_Controller* c = B_Controller::instance();
    if (c && c->_BattleManager) {
        if (const auto order = c->_BattleManager->GetBattleInfo(Battle_Info::Type::Attack, unit)) {
            for (const WeaponCellDto& d : list_cell_data) {
                if (d.idx == order->Weapon_Idx) return d.idx;
            }
        }
    }
    const int turn = BattleTurn();
    for (int slot = 0; slot < 3; ++slot) {
        const Weapon_Stat* stat = unit->GetWeaponStat(slot);
        if (stat && stat->cur_turn <= static_cast<float>(turn) && stat->ammo > 0) return slot;
    }
    return 0;
}

void WeaponScrollController::SelectCell(int index) {
    // Takes a list position, so an empty list turns every index away.
    if (index < 0 || index >= static_cast<int>(list_cell_data.size())) return;
    if (scrollView) scrollView->UpdateSelection(index);
    OnSelect.Invoke(list_cell_data[static_cast<size_t>(index)].idx);
}

}  // namespace battle
