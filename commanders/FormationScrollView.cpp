/*
 * Builds, fills and moves the cells of the formation list. FormationScrollView::Build hands the
 * cell's Build to the scroll base as its factory, and cells are reused for different rows.
 * UpdateContent therefore stores the row and redoes the cell's face, colours and power on each
 * draw. A press passes the stored row to the current FormationPanel and then tells the list
 * through the shared context. Cells keep no pointer to the panel but ask for the current one each
 * time, and do without it when there is none.
 */
#include "commanders/FormationScrollView.h"

#include "commanders/CommanderCellFace.h"

#include "commanders/CharLook.h"
#include "commanders/FormationListScrollCon.h"
#include "commanders/FormationPanel.h"
#include "ui/PopupLook.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;

namespace {
constexpr engine::Color kGray{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kNone{1, 1, 1, 1};
}  // namespace

// Lays out one cell but leaves the button unwired; Start does that. The background image is also
// the button's target graphic, so both sit on the root and the whole cell can be pressed.
engine::GameObject* FormationScrollViewCell::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Box("FormationCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* cell = root->gameObject()->AddComponent<FormationScrollViewCell>();
    Widgets& w = cell->widgets;
    w._Image_CellBox = root->gameObject()->AddComponent<engine::Image>();
    w._Image_CellBox->SetColor(PopupLook::kPanel);
    w._Button = root->gameObject()->AddComponent<engine::Button>();
    w._Button->SetTargetGraphic(w._Image_CellBox);
    w._Image_DecoLine = charui::Panel("_Image_DecoLine", root, {0.5f, 0}, {0, 2}, {kWidth - 16, 3}, PopupLook::kBorder)
                            ->gameObject()
                            ->GetComponent<engine::Image>();
    // The edge is 90 wide at x = 4 and the icon 84 at x = 7, which leaves a rim of 3 units on
    // every side. Change the two together.
    w._Image_RatingEdge = charui::Picture("_Image_RatingEdge", root, {0, 0.5f}, {4, 0}, {90, 90});
    w._Image_Icon = charui::Picture("_Image_Icon", root, {0, 0.5f}, {7, 0}, {84, 84});
    w._Image_Rating = charui::Picture("_Image_Rating", root, {0, 1}, {4, -4}, {28, 28});
    w._Image_Property = charui::Picture("_Image_Property", root, {0, 0}, {4, 4}, {28, 28});
    w._Text_Name = charui::Label("_Text_Name", root, {0, 1}, {100, -10}, {164, 36}, PopupLook::kBodySize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Lv = charui::Label("_Text_Lv", root, {0, 0}, {100, 10}, {52, 30}, PopupLook::kSmallSize);
    w._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Image_BP = charui::Panel("_Image_BP", root, {1, 0}, {-92, 14}, {20, 20}, PopupLook::kAccent)
                      ->gameObject()
                      ->GetComponent<engine::Image>();
    w._Text_BP = charui::Label("_Text_BP", root, {1, 0}, {-6, 10}, {84, 30}, PopupLook::kBodySize);
    w._Text_BP->SetAlignment(engine::TextAnchor::MiddleRight);
    return root->gameObject();
}

// The listener is added here and not in UpdateContent, which runs again for each new row and would
// stack up listeners, so that one press fired several times.
void FormationScrollViewCell::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
    UpdatePosition(0);
}

// Puts the cell back at its last scroll position when it is switched on again.
void FormationScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

// Leaves the cell as it was when there is no row or no store. cellDto_ is set only after those
// checks, so a press refers to the last row accepted for drawing.
void FormationScrollViewCell::UpdateContent(const FormationCellRef& itemData) {
    if (!itemData || !itemData->Data) return;
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    cellDto_ = itemData;
    const UserCharInven_Info& row = *itemData->Data;
    charInfo_ = commanders::ShowCommanderFace(widgets, *store, row);
    FormationPanel* panel = FormationPanel::Current();
    // With no current panel, or no list on it, the cell is drawn as a possible choice.
    FormationListScrollCon* list = panel ? panel->widgets._ScrollController : nullptr;
    // Every draw decides the look afresh: a reused cell never keeps the previous row's grey.
    if (list && list->IsImpossible(row)) {
        SetMaterialGray();
    } else {
        SetMaterialNone();
    }
    if (widgets._Text_BP)
        widgets._Text_BP->SetText(row.armory_seq != 0 ? engine::FormatValue(A::CalcPower(itemData->Data), "N0") : "0");
}

// Greys the pictures, darkens the box and turns the texts white. SetMaterialNone has to set the
// same widgets again: one coloured here but not there would stay grey when the cell is reused for
// another row.
void FormationScrollViewCell::SetMaterialGray() {
    isPossible_ = false;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_DecoLine), static_cast<engine::Graphic*>(widgets._Image_Icon),
                               static_cast<engine::Graphic*>(widgets._Image_Rating), static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge), static_cast<engine::Graphic*>(widgets._Image_BP)})
        if (g) g->SetColor(kGray);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kDisabled);
    for (engine::Text* t : {widgets._Text_Lv, widgets._Text_Name, widgets._Text_BP})
        if (t) t->SetColor({1, 1, 1, 1});
}

// White as a tint leaves a picture's own colours unchanged, which undoes the grey.
void FormationScrollViewCell::SetMaterialNone() {
    isPossible_ = true;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_DecoLine), static_cast<engine::Graphic*>(widgets._Image_Icon),
                               static_cast<engine::Graphic*>(widgets._Image_Rating), static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge), static_cast<engine::Graphic*>(widgets._Image_BP)})
        if (g) g->SetColor(kNone);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kPanel);
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor({1, 1, 0, 1});
    if (widgets._Text_Name) widgets._Text_Name->SetColor({0, 1, 1, 1});
    if (widgets._Text_BP) widgets._Text_BP->SetColor({1, 0.647f, 0.188f, 1});
}

void FormationScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetAnchoredPosition({0, (0.5f - position) * kSpan});
}

// The row goes into Select_UserChar before CellClick, which takes no argument. isPossible_ is not
// checked, so a greyed cell can be selected too.
void FormationScrollViewCell::OnPressedCell() {
    if (FormationPanel* panel = FormationPanel::Current(); panel && cellDto_) {
        panel->Select_UserChar = cellDto_->Data;
        panel->CellClick();
    }
    // Runs even when no panel is current, so the list still learns which cell was pressed.
    if (context_) context_->OnPressedCell.Invoke(this);
}

// The spacing is a fraction of the span: the cell height plus 8 percent as a gap. For example, a
// cell 100 high in a span of 500 would give 0.216, or 108 units from one cell to the next.
FormationScrollView* FormationScrollView::Build(engine::Transform* parent) {
    return BuildOn<FormationScrollView>(parent, "FormationScrollView", FixedScrollPositionController::ScrollDirection::Vertical,
                                        FormationScrollViewCell::kHeight / FormationScrollViewCell::kSpan * 1.08f, 0.1f,
                                        [](engine::Transform* p) { return FormationScrollViewCell::Build(p); });
}
