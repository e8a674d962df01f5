/*
 * Builds and redraws the cells of the commander list and passes taps on. The carousel hands a cell
 * its item through UpdateContent, which draws only when the item or the context's redraw
 * generation has changed. Draw then reads the current row from ServerData and asks the
 * CharacterPanel and its list controller which marks and tint apply. A tap records the commander
 * on the panel, calls the equip or compose board for a usable cell, and is then raised on the
 * shared context. Cells are reused while scrolling, so a draw has to set each mark and colour
 * again.
 */
#include "commanders/CharListScrollView.h"

#include "commanders/CharCompose.h"
#include "commanders/CharEquip.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharacterPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/widgets/FixedScrollPositionController.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace commanders;

namespace A = Define::Amisc;

namespace {

constexpr engine::Color kGray{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kNone{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A small square mark along the cell's right edge.
engine::GameObject* Mark(engine::Transform* parent, const std::string& name, const std::string& text, float x,
                         engine::Color color) {
    // The box hangs from the right edge, so callers pass a negative x. They step by 34, which
    // leaves a gap of 4 between marks that are 30 wide.
    engine::RectTransform* box = charui::Panel(name, parent, {1, 0}, {x, 12}, {30, 30}, color);
    charui::Label("Text", box, {0.5f, 0.5f}, {0, 0}, {30, 30}, 14)->SetText(text);
    return box->gameObject();
}

}  // namespace

// Creates the widgets in code and stores their pointers in the cell, so Draw and the colour
// methods need no lookup by name. The button sits on the root object and uses the box image as its
// target graphic, which makes the whole cell the tap area.
engine::GameObject* CharListScrollViewCell::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Box("CharListCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* box = root->gameObject()->AddComponent<engine::Image>();
    box->SetColor(PopupLook::kPanel);
    auto* cell = root->gameObject()->AddComponent<CharListScrollViewCell>();
    Widgets& widgets = cell->widgets;
    widgets._Image_CellBox = box;
    widgets._Button = root->gameObject()->AddComponent<engine::Button>();
    widgets._Button->SetTargetGraphic(box);
    engine::RectTransform* tt = charui::Panel("_Image_CellBoxTT", root, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight},
                                              engine::Color{0.95f, 0.55f, 0.16f, 0.35f});
    widgets._Image_CellBoxTT = tt->gameObject();
    engine::RectTransform* line = charui::Panel("_Image_DecoLine", root, {0.5f, 0}, {0, 2}, {kWidth - 16, 3}, PopupLook::kBorder);
    widgets._Image_DecoLine = line->gameObject()->GetComponent<engine::Image>();
    // The grade frame behind the portrait, the grade and branch badges over its corners.
    widgets._Image_RatingEdge = charui::Picture("_Image_RatingEdge", root, {0, 0.5f}, {8, 0}, {104, 104});
    widgets._Image_Icon = charui::Picture("_Image_Icon", root, {0, 0.5f}, {13, 0}, {94, 94});
    widgets._Image_Rating = charui::Picture("_Image_Rating", root, {0, 1}, {4, -4}, {30, 30});
    widgets._Image_Property = charui::Picture("_Image_Property", root, {0, 0}, {4, 4}, {30, 30});
    widgets._Text_Name = charui::Label("_Text_Name", root, {0, 1}, {124, -12}, {300, 40}, PopupLook::kBodySize);
    widgets._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_Lv = charui::Label("_Text_Lv", root, {0, 0}, {124, 12}, {100, 32}, PopupLook::kSmallSize);
    widgets._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Obj_Show = Mark(root, "_Obj_Show", "★", -178, PopupLook::kAccent);
    widgets._Image_Dispatch = Mark(root, "_Image_Dispatch", "파", -144, PopupLook::kBorder);
    widgets._Image_Formation = Mark(root, "_Image_Formation", "편", -110, engine::Color::FromHex(0x3CB371));
    widgets._Image_Equip = Mark(root, "_Image_Equip", "병", -76, PopupLook::kBorder);
    widgets._Image_Medal = Mark(root, "_Image_Medal", "훈", -42, PopupLook::kBorder);
    widgets._Image_Lock = Mark(root, "_Image_Lock", "잠", -8, engine::Color::FromHex(0xD9534F));
    widgets._Image_Select = charui::Panel("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, {kWidth + 6, kHeight + 6},
                                    engine::Color{0.95f, 0.55f, 0.16f, 0.25f})
                          ->gameObject();
    // These overlays start hidden because a new cell has no item yet; Draw and Update switch on
    // the ones that apply.
    for (engine::GameObject* o : {widgets._Image_CellBoxTT, widgets._Obj_Show, widgets._Image_Dispatch, widgets._Image_Formation, widgets._Image_Equip,
                                  widgets._Image_Medal, widgets._Image_Lock, widgets._Image_Select})
        o->SetActive(false);
    return root->gameObject();
}

// Looks the panel up on each call and keeps no pointer, so a cell never holds a stale one. The
// result is null without a PanelManager or when the panel is of another type, and callers must
// check it.
CharacterPanel* CharListScrollViewCell::Panel() {
    PanelManager* pm = PanelManager::Instance;
    return pm ? dynamic_cast<CharacterPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::CharacterList))) : nullptr;
}

// Position 0 places the cell at the top end of the span until the carousel lays it out.
void CharListScrollViewCell::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
    UpdatePosition(0);
}

// Puts the cell back at the last position it was given, so switching the object off and on does
// not move it.
void CharListScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

void CharListScrollViewCell::UpdateContent(const CharListCellRef& itemData) {
    // An empty item is ignored and the cell keeps its previous item and drawing.
    if (!itemData || !itemData->Data) return;
    // A scroll that brings no new row to this cell redraws nothing.
    const int generation = context_ ? context_->redrawGeneration : 0;
    // The same item can still need a redraw when its commander's data changed, and the generation
    // tells that case apart. It starts at -1 in the cell and at 0 in the context, so a new cell
    // never counts as drawn.
    if (itemData == cellDto_ && generation == drawnGeneration_) return;
    cellDto_ = itemData;
    drawnGeneration_ = generation;
    Draw();
}

void CharListScrollViewCell::Draw() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    // The row is fetched again by seq so that the marks follow the store and not the data the list
    // was built with. Rows that are not in the owned list, such as those ConvertCharInfo makes for
    // the union list, are not found unless a seq matches. The item's own row is drawn then and
    // invenData_ stays null.
    invenData_ = commanders::FindOwned(*store, cellDto_->Data->seq);
    const UserCharInven_Info& row = invenData_ ? *invenData_ : *cellDto_->Data;
    charInfo_ = commanders::CharacterOf(*store, row.cha_id);
    if (widgets._Image_Icon) widgets._Image_Icon->SetTexture(A::GetCharacterIconTexture(row.cha_id));
    if (charInfo_) {
        if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(charInfo_->property_id));
        if (widgets._Image_Rating) widgets._Image_Rating->SetTexture(A::GetRatingTexture(charInfo_->rating_id));
        if (widgets._Image_RatingEdge) widgets._Image_RatingEdge->SetTexture(A::GetRatingEdgeTexture(charInfo_->rating_id));
        A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, charInfo_->id, false);
    } else if (widgets._Text_Name) {
        widgets._Text_Name->SetText("-");
    }
    if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {row.level}));
    // The cell may have shown another commander before, so the selection mark is cleared here;
    // Update sets it again for the compose board.
    Show(widgets._Image_Select, false);

    CharacterPanel* panel = Panel();
    const int seq = row.seq;
    Show(widgets._Obj_Show, store->User && seq == store->User->show_cha_seq);
    bool dispatched = false;
    for (const auto& b : store->List_User_Building) dispatched = dispatched || (b && b->cha_seq == seq);
    Show(widgets._Image_Dispatch, dispatched);
    // Team membership comes from the panel's List_UseChar, so without a panel the mark stays off.
    const bool inTeam = panel && std::find(panel->List_UseChar().begin(), panel->List_UseChar().end(), seq) !=
                                     panel->List_UseChar().end();
    Show(widgets._Image_Formation, inTeam);
    Show(widgets._Image_Equip, row.armory_seq != 0);
    Show(widgets._Image_Medal, row.md_seq_1 != 0 || row.md_seq_2 != 0);
    Show(widgets._Image_Lock, row.lock_state == 1);

    CharListScrollController* controller = panel ? panel->widgets._ScrollController : nullptr;
    // The controller is asked about the list's own row, not the one fetched again above. Without a
    // controller the cell counts as usable.
    const bool greyed = controller && controller->IsImpossible(*cellDto_->Data);
    if (greyed) {
        SetMaterialGray();
    } else {
        SetMaterialNone();
    }
    // In the two growth modes a usable commander with the same character id as the growth target
    // gets the orange tint. A greyed copy does not, because IsPossible must hold as well.
    bool copy = false;
    if (panel && controller &&
        (panel->Char_Category == CharacterPanel::Category::CharGrowth ||
         panel->Char_Category == CharacterPanel::Category::CharGrowthTT)) {
        const Character_Info* target = panel->widgets._CharGrowth ? panel->widgets._CharGrowth->TargetInfo() : nullptr;
        copy = target && controller->IsPossible(*cellDto_->Data) && row.cha_id == target->id;
    }
    Show(widgets._Image_CellBoxTT, copy);
}

// Besides the colours this clears isPossible_, which keeps OnPressedCell from calling the equip
// and compose boards.
void CharListScrollViewCell::SetMaterialGray() {
    isPossible_ = false;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_CellBox), static_cast<engine::Graphic*>(widgets._Image_Icon),
                               static_cast<engine::Graphic*>(widgets._Image_Rating), static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge)})
        if (g) g->SetColor(g == widgets._Image_CellBox ? PopupLook::kDisabled : kGray);
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor(kWhite);
    if (widgets._Text_Name) widgets._Text_Name->SetColor(kWhite);
}

// Has to set every colour that SetMaterialGray sets, because the same cell may have shown a greyed
// commander just before.
void CharListScrollViewCell::SetMaterialNone() {
    isPossible_ = true;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_CellBox), static_cast<engine::Graphic*>(widgets._Image_Icon),
                               static_cast<engine::Graphic*>(widgets._Image_Rating), static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge)})
        if (g) g->SetColor(g == widgets._Image_CellBox ? PopupLook::kPanel : kNone);
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor(kYellow);
    if (widgets._Text_Name) widgets._Text_Name->SetColor(kCyan);
}

// Maps 0..1 onto the span with the middle at 0.5: position 0 gives y = 390, 0.5 gives 0 and 1
// gives -390. The value is kept for OnEnable.
void CharListScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    if (auto* rt = engine::RectTransform::Of(gameObject()))
        rt->SetAnchoredPosition({0, (0.5f - position) * kSpan});
}

void CharListScrollViewCell::OnPressedCell() {
    CharacterPanel* panel = Panel();
    if (panel && cellDto_) {
        // Set before the board calls below, so the panel already names the tapped commander when
        // they run. Greyed cells set it too.
        panel->Select_UserChar = cellDto_->Data;
        if (panel->Char_Category == CharacterPanel::Category::CharEquip && isPossible_ && panel->widgets._CharEquip)
            panel->widgets._CharEquip->CellClick();
        // A greyed cell of the compose list only selects.
        if (panel->Char_Category == CharacterPanel::Category::CharCompose && isPossible_ && panel->widgets._CharCompose)
            panel->widgets._CharCompose->CellClick(invenData_);
    }
    // Raised last and for greyed cells as well, even when no panel was found, so listeners must
    // check isPossible themselves if it matters to them.
    if (context_) context_->OnPressedCell.Invoke(this);
}

void CharListScrollViewCell::Update() {
    // The compose board's second commander is marked wherever his cell has scrolled to.
    CharacterPanel* panel = Panel();
    // Outside the compose board the mark is left as Draw set it.
    if (!panel || panel->Char_Category != CharacterPanel::Category::CharCompose || !panel->widgets._CharCompose) return;
    const auto& sub = panel->widgets._CharCompose->widgets._Sub.user_Inven;
    // The comparison is by seq, not by pointer, so it still holds when the board and the cell have
    // different row objects for one commander.
    Show(widgets._Image_Select, sub && invenData_ && sub->seq == invenData_->seq);
}

// The first number is a cell's height as a share of the span plus 8 percent: 118 / 780 * 1.08 is
// about 0.163, or some 127 units for a cell 118 high. Position 0.08 lies about 328 units above the
// middle.
CharListScrollView* CharListScrollView::Build(engine::Transform* parent) {
    // The selected row sits at the top of the list.
    return BuildOn<CharListScrollView>(parent, "CharListScrollView", FixedScrollPositionController::ScrollDirection::Vertical,
                                       CharListScrollViewCell::kHeight / CharListScrollViewCell::kSpan * 1.08f, 0.08f,
                                       [](engine::Transform* p) { return CharListScrollViewCell::Build(p); });
}

void CharListScrollView::UpdataSameIndex() {
    // The generation must rise before UpdateContents runs; the items are unchanged, so the cells
    // would otherwise skip the redraw.
    if (CharListScrollViewContext* c = context()) ++c->redrawGeneration;
    UpdateContents();
}

void CharListScrollView::OnPressedCell(CharListScrollViewCell* cell) {
    CharacterPanel* panel = cell ? dynamic_cast<CharacterPanel*>(PanelManager::Instance
                                                                     ? PanelManager::Instance->GetPanel(
                                                                           static_cast<int>(Define::Panel::CharacterList))
                                                                     : nullptr)
                                 : nullptr;
    // On the growth board a tap leaves the selection where it is. The CharGrowthTT mode is not
    // held back here, so there the tapped cell becomes the selected one.
    if (panel && panel->Char_Category == CharacterPanel::Category::CharGrowth) return;
    if (cell) UpdateSelection(cell->DataIndex());
}
