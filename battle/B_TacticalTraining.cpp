/*
 * Builds one ability's icon cell and explanation box, and opens the box after a held press. Build
 * creates the widgets and puts the behaviour on the picture that takes the presses; once TTAInfo
 * is set, SetData paints icon and level. Pointer events go to Press and Release, which start and
 * stop one delayed routine. When its wait ends, the routine shows the box and SetDetail writes the
 * texts from the skill or from the ability itself.
 */
#include "battle/B_TacticalTraining.h"

#include "battle/SkillParamText.h"
#include "commanders/TrainingIcon.h"
#include "data/AmiscTexts.h"
#include "data/CharacterTables.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

namespace A = Define::Amisc;

namespace {

constexpr engine::Vec2 kIcon{56, 56};
constexpr engine::Vec2 kBox{300, 150};
// Icons of a row sit 62 units apart, centred on the row for five of them.
constexpr float kFirstIconX = -124;

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

B_TacticalTraining* B_TacticalTraining::Build(engine::Transform* row, int slot) {
    // Slot 2 lands at -124 + 2 * 62 = 0, the middle of the row, and slot 4 at 124.
    engine::RectTransform* cell = screenui::Box("B_TacticalTraining", row, {0.5f, 0.5f}, {kFirstIconX + slot * 62.0f, 0}, kIcon);
    engine::RectTransform* info = screenui::Box("_Info", cell, {0.5f, 0.5f}, {0, 0}, kIcon);
    engine::RawImage* icon = screenui::Picture("_Image_TTA", info, {0.5f, 0.5f}, {0, 0}, kIcon);
    // The icon takes the presses; the behaviour sits where the event system delivers them.
    icon->SetRaycastTarget(true);
    auto* tta = icon->gameObject()->AddComponent<B_TacticalTraining>();
    tta->index = slot;
    tta->_Image_TTA = icon;
    tta->_Info = info->gameObject();
    tta->_parent = cell->gameObject();
    tta->_None = screenui::Panel("_None", cell, {0.5f, 0.5f}, {0, 0}, kIcon, PopupLook::kDisabled)->gameObject();
    tta->_None->SetActive(false);
    tta->_Text_Lv = screenui::Label("_Text_Lv", info, {1, 0}, {-4, 2}, {40, 22}, PopupLook::kSmallSize);
    tta->_Text_Lv->SetAlignment(engine::TextAnchor::LowerRight);

    // The box is a child of the row, not of the cell, so its x is measured from the row's centre
    // and does not move with the icon.
    engine::RectTransform* box = screenui::Panel("_Detail", row, {0.5f, 0.5f}, {DetailX(slot), kDetailY}, kBox, PopupLook::kPanel);
    tta->_Detail = box;
    tta->_Text_Name = screenui::Label("_Text_Name", box, {0.5f, 1}, {0, -10}, {kBox.x - 20, 30}, PopupLook::kSmallSize);
    tta->_Text_Name->SetColor(PopupLook::kAccent);
    tta->_Text_Explain = screenui::Label("_Text_Explain", box, {0.5f, 1}, {0, -44}, {kBox.x - 20, kBox.y - 54}, 16);
    tta->_Text_Explain->SetAlignment(engine::TextAnchor::UpperLeft);
    box->gameObject()->SetActive(false);
    return tta;
}

void B_TacticalTraining::SetData() {
    if (TTAInfo) trainingui::ShowTrainingIcon(_Image_TTA, _Text_Lv, *TTAInfo);
}

void B_TacticalTraining::OnPointerDown(engine::PointerEventData&) { Press(); }
void B_TacticalTraining::OnPointerUp(engine::PointerEventData&) { Release(); }

void B_TacticalTraining::Press() {
    if (!_Info || !_Info->activeInHierarchy()) return;
    ExplanItem = StartRoutine(PressRoutine(), "ExplanItem");
}

// Serves an early release as well as a late one: an open box is hidden, and a wait still running
// is stopped, or the box would open after the press has ended.
void B_TacticalTraining::Release() {
    Show(_Detail, false);
    if (ExplanItem.valid()) StopRoutine(ExplanItem);
    ExplanItem = {};
}

engine::Routine B_TacticalTraining::PressRoutine() {
    auto held = engine::WaitForSeconds(kHoldSeconds);
    co_await held;
    Show(_Detail, true);
    SetDetail();
}

void B_TacticalTraining::SetDetail() {
    // Placed again from the current index, which may have been set after Build: index 4 gives 4 *
    // 62 - 143 = 105, index 5 gives 5 * 62 - 348 = -38.
    if (_Detail) _Detail->SetLocalPosition({DetailX(index), kDetailY, 0});
    if (!TTAInfo) return;
    // An ability without a skill is named and explained under its own id, with no parameters to
    // insert.
    if (Define::TableRows::IsNone(TTAInfo->skill_id)) {
        A::SetLocalizedText(_Text_Name, Define::Localized::CHA_TTA, TTAInfo->id.view(), false);
        A::SetLocalizedText(_Text_Explain, Define::Localized::CHA_TTA, TTAInfo->id.view(), true);
        return;
    }
    const std::string_view skill_id = TTAInfo->skill_id.view();
    A::SetLocalizedText(_Text_Name, Define::Localized::CHA_SKILL, skill_id, false);
    const std::string explain = A::GetLocalizedString(Define::Localized::CHA_SKILL, skill_id, true);
    const Skill_Info* skill =
        Define::TableRows::Find(Define::TableRows::Store().List_Skill, [&](const Skill_Info& s) { return s.id == skill_id; });
    // A skill missing from the store's list keeps its explanation as written.
    A::SetLocalizedText(_Text_Explain, skill ? InsertSkillParam(*skill, explain) : explain);
    Show(_Text_Lv, false);
}

}  // namespace battle
