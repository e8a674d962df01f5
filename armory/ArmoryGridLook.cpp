/*
 * Assembles the filter toggles, the sort drop-down and the scrolling grid out of screenui pieces
 * and hands back pointers, so that the caller can wire them up. No click listener is added and no
 * list is fed here. MakeBranchToggles makes its toggles through FilterToggle and shares one group
 * among them, while the drop-down and the grid are built independently and in any order.
 */
#include "armory/ArmoryGridLook.h"

#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"
#include "ui/widgets/StateDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace gridlook {

engine::Toggle* FilterToggle(const std::string& name, engine::Transform* parent, float x, const std::string& key,
                             engine::ToggleGroup* group, float width) {
    engine::RectTransform* rt = screenui::Panel(name, parent, {0, 1}, {x, -8}, {width, 52}, engine::Color::FromHex(0x1B2430));
    // The toggle sits on this panel's object, so its image has to take raycasts for a press on the
    // panel to reach it.
    rt->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
    // The accent panel is as large as the toggle and serves as its graphic, so the "on" state
    // shows as a filled background. The label is created after it and so is drawn on top.
    engine::RectTransform* on = screenui::Panel("On", rt, {0.5f, 0.5f}, {0, 0}, {width, 52}, PopupLook::kAccent);
    toggle->SetGraphic(on->gameObject()->GetComponent<engine::Image>());
    screenui::Label("Label", rt, {0.5f, 0.5f}, {0, 0}, {width - 4, 48}, PopupLook::kSmallSize)->SetText(ui::LabelText(key));
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// The group goes on the parent itself, so a parent should get one such row. Each toggle is 100
// wide and starts 104 after the last (8, 112, 216, 320), which leaves gaps of 4.
BranchToggles MakeBranchToggles(engine::Transform* parent) {
    auto* group = parent->gameObject()->AddComponent<engine::ToggleGroup>();
    BranchToggles t;
    t.all = FilterToggle("_ToggleALL", parent, 8, "전체", group, 100);
    t.ground = FilterToggle("_ToggleGround", parent, 112, "육군", group, 100);
    t.navy = FilterToggle("_ToggleNavy", parent, 216, "해군", group, 100);
    t.air = FilterToggle("_ToggleAir", parent, 320, "공군", group, 100);
    // Set without notifying, as in FilterToggle, so building the row does not set off a filter
    // change.
    t.all->SetIsOnWithoutNotify(true);
    return t;
}

StateDropDown* SortDropDown(engine::Transform* parent, const std::vector<const char*>& keys) {
    engine::RectTransform* root = screenui::Box("_DropDown", parent, {1, 1}, {-8, -8}, {180, 52});
    auto* drop = root->gameObject()->AddComponent<StateDropDown>();
    drop->_CurrType._Button = screenui::Button("Curr", root, {0.5f, 0.5f}, {0, 0}, {200, 52}, "", false);
    drop->_CurrType._TextType = screenui::Label("Type", drop->_CurrType._Button->transform(), {0.5f, 0.5f}, {-24, 0},
                                                {140, 40}, PopupLook::kSmallSize);
    drop->_CurrType._TextState = screenui::Label("State", drop->_CurrType._Button->transform(), {1, 0.5f}, {-26, 0},
                                                 {44, 40}, PopupLook::kSmallSize);
    // Each entry takes 66: 64 for the button and 2 of gap. Three keys give a board 4 + 198 = 202
    // high, with entries at -36, -102 and -168. Change the 66 here and in the loop together.
    const float height = 4.0f + 66.0f * static_cast<float>(keys.size());
    engine::RectTransform* board = screenui::Panel("_StateBoard", root, {0.5f, 0}, {0, -height}, {200, height}, PopupLook::kPanel);
    drop->_StateBoard = board;
    for (size_t i = 0; i < keys.size(); ++i) {
        StateButton b;
        b._Button = screenui::Button(std::string("Type") + std::to_string(i), board, {0.5f, 1},
                                     {0, -36.0f - 66.0f * static_cast<float>(i)}, {196, 64}, keys[i], false);
        b._TextType = screenui::LabelOf(b._Button);
        b.phrase = keys[i];
        drop->_TypeArr.push_back(b);
    }
    // The number of marks and m_StateMax belong together; a third state needs both changed.
    drop->_StateArr = {"▼", "▲"};
    drop->m_StateMax = 2;
    return drop;
}

// The view carries the mask and the ScrollRect, and the content below it carries the recycling
// scroll and its feeder. The content starts at the size of the view, and the grid comes back
// without items.
Grid MakeGrid(engine::Transform* parent, float bottom, engine::Vec2 size, int perRow, const char* itemTemplate, float leftPadding) {
    engine::RectTransform* view = screenui::Box("Viewport", parent, {0.5f, 0}, {0, bottom}, size);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::RectTransform* content = screenui::Box("Content", view, {0.5f, 1}, {0, 0}, size);
    scroll->SetContent(content);
    scroll->SetViewport(view);
    Grid g;
    g.scroll = content->gameObject()->AddComponent<QuadInfiniteScroll>();
    g.feeder = content->gameObject()->AddComponent<QuadItemControllerLimited>();
    g.scroll->_Direction = QuadInfiniteScroll::Direction::Vertical;
    g.scroll->countNum = perRow;
    g.scroll->instantateItemCount = 20;
    g.scroll->Spacing_X = 16;
    g.scroll->Spacing_Y = 12;
    g.scroll->Left_Padding = leftPadding;
    g.scroll->SetItemTemplate(itemTemplate);
    return g;
}

}  // namespace gridlook
