/*
 * Builds one cell as a stack of full-size layers on a pressable background: the content, the lock,
 * the dark overlay and the selection frame. It starts with just the content visible and background
 * 0, and whoever fills the cell switches the layers through widgets. Being disabled resets
 * content, lock and overlay, while the frame and the background stay as last set.
 */
#include "commanders/TTAInfo.h"

#include "commanders/CharLook.h"
#include "ui/PopupLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TTAInfo* TTAInfo::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Box("TTAInfo", parent, {0.5f, 0.5f}, {0, 0}, kSize);
    auto* cell = root->gameObject()->AddComponent<TTAInfo>();
    Widgets& w = cell->widgets;
    w._Parent = root->gameObject();
    w._Background = root->gameObject()->AddComponent<engine::Image>();
    w._Button = root->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* info = charui::Box("_Info", root, {0.5f, 0.5f}, {0, 0}, kSize);
    w._Info = info->gameObject();
    w._Image = charui::Picture("_Image", info, {0, 0.5f}, {6, 10}, {64, 64});
    w._Text_Lv = charui::Label("_Text_Lv", info, {0, 0}, {6, 4}, {64, 24}, PopupLook::kSmallSize);
    w._Text_Lv->SetColor(PopupLook::kAccent);
    // The text column starts at 76, past the 64 wide icon and its margins of 6, and its width of
    // 128 ends at 204, 6 short of the cell's 210.
    w._Text_Name = charui::Label("_Text_Name", info, {0, 1}, {76, -6}, {128, 28}, PopupLook::kSmallSize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Explain = charui::Label("_Text_Explain", info, {0, 1}, {76, -36}, {128, 58}, 14);
    w._Text_Explain->SetAlignment(engine::TextAnchor::UpperLeft);
    w._Text_Explain->SetColor(PopupLook::kMuted);
    engine::RectTransform* lock = charui::Box("_Lock", root, {0.5f, 0.5f}, {0, 0}, kSize);
    w._Lock = lock->gameObject();
    w._Text_LockLv = charui::Label("_Text_LockLv", lock, {0.5f, 0.5f}, {0, 0}, {200, 40}, PopupLook::kBodySize);
    w._Text_LockLv->SetColor(PopupLook::kMuted);
    w._Image_CantLearn = charui::Panel("_Image_CantLearn", root, {0.5f, 0.5f}, {0, 0}, kSize, {0, 0, 0, 0.55f})->gameObject();
    w._Image_Select = charui::Box("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, kSize)->gameObject();
    // The frame: four accent edges, so the cell stays readable under it.
    const engine::Vec2 edges[][2] = {{{0, 1}, {kSize.x, 4}}, {{0, 0}, {kSize.x, 4}}, {{0, 0}, {4, kSize.y}}, {{1, 0}, {4, kSize.y}}};
    // Each entry is a corner and a size: {0, 1} with {210, 4} is the top edge, {1, 0} with {4,
    // 100} the right one. Using the corner as both anchors and pivot keeps the bar inside the
    // cell.
    for (const auto& e : edges) {
        engine::RectTransform* edge = charui::Panel("Edge", w._Image_Select->transform(), e[0], {0, 0}, e[1], PopupLook::kAccent);
        edge->SetLayout(e[0], e[0], e[0], {0, 0}, e[1]);
    }
    for (engine::GameObject* o : {w._Lock, w._Image_CantLearn, w._Image_Select}) o->SetActive(false);
    cell->SetBackground(0);
    return cell;
}

// Any value but 1 counts as 0, so the index always fits the two colours; 2, for example, shows
// background 0.
void TTAInfo::SetBackground(int which) {
    background_ = which == 1 ? 1 : 0;
    if (widgets._Background) widgets._Background->SetColor(_Sprite_BG[static_cast<size_t>(background_)]);
}

void TTAInfo::OnDisable() {
    if (widgets._Info) widgets._Info->SetActive(true);
    if (widgets._Lock) widgets._Lock->SetActive(false);
    if (widgets._Image_CantLearn) widgets._Image_CantLearn->SetActive(false);
}
