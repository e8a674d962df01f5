/*
 * Builds and runs a horizontal carousel of commander cells filtered by branch and grade.
 * Activation, a branch toggle or the drop-down leads to SetList, which filters the commander table
 * and passes the rows to SetCellData; that wraps them in cell records, hands them to the view
 * together with the shared context and selects the first one. Both it and SelectCell end in
 * _CharInfo, which stores the commander and raises OnChangeInfo. A cell reports its press to the
 * context, and Start ties the context's index changes back to SelectCell. Without a ServerData
 * instance SetList changes nothing.
 */
#include "commanders/CharBookScrollController.h"

#include "commanders/CharLook.h"
#include "commanders/FormationRules.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/FixedScrollPositionController.h"
#include "ui/widgets/StateDropDown.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace A = Define::Amisc;
using Define::TableRows;

namespace {
// Tints multiplied over the portrait: the dark one marks a commander not yet collected, white
// leaves the picture as it is.
constexpr engine::Color kGrey{0.35f, 0.35f, 0.35f, 1};
constexpr engine::Color kFull{1, 1, 1, 1};
}  // namespace

// ---- a cell ----

engine::GameObject* CharBookScrollViewCell::Build(engine::Transform* parent) {
    // The image on the root doubles as the button's target graphic, so the whole cell is the press
    // area. The selection frame is 6 units larger than the cell each way and starts hidden.
    engine::RectTransform* root = charui::Box("CharBookCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, 170});
    auto* cell = root->gameObject()->AddComponent<CharBookScrollViewCell>();
    auto* back = root->gameObject()->AddComponent<engine::Image>();
    back->SetColor(PopupLook::kPanel);
    cell->widgets._Button = root->gameObject()->AddComponent<engine::Button>();
    cell->widgets._Button->SetTargetGraphic(back);
    cell->widgets._Image_Icon = charui::Picture("_Image_Icon", root, {0.5f, 1}, {0, -6}, {120, 120});
    cell->widgets._Text_Name = charui::Label("_Text_Name", root, {0.5f, 0}, {0, 6}, {kWidth - 8, 34}, PopupLook::kSmallSize);
    cell->widgets._Image_Select = charui::Panel("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, {kWidth + 6, 176},
                                                {0.95f, 0.55f, 0.16f, 0.35f});
    cell->widgets._Image_Select->gameObject()->SetActive(false);
    return root->gameObject();
}

// Position 0 is only a starting place at the left end of the span; the view's later UpdatePosition
// calls move the cell to its real one.
void CharBookScrollViewCell::Start() {
    UpdatePosition(0);
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
}

// Puts the cell back where it last stood, since currentPosition_ survives while the object is
// inactive.
void CharBookScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

// Fills the cell from one record. An empty reference or a record without a commander leaves the
// earlier content standing.
void CharBookScrollViewCell::UpdateContent(const CharBookCellRef& itemData) {
    if (!itemData || !itemData->Data) return;
    charInfo_ = itemData->Data;
    if (widgets._Image_Icon) widgets._Image_Icon->SetTexture(A::GetCharacterIconTexture(charInfo_->id));
    A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, charInfo_->id, false);
    // A cell that takes over another commander starts unmarked, whatever it showed before.
    if (widgets._Image_Select) widgets._Image_Select->gameObject()->SetActive(false);
    const ServerData* store = ServerData::Instance;
    // Without a store nothing can be looked up, so the commander counts as not collected and is
    // drawn grey.
    grey_ = !(store && commanders::IsCollected(*store, charInfo_->id));
    if (widgets._Image_Icon) widgets._Image_Icon->SetColor(grey_ ? kGrey : kFull);
}

// Maps the carousel position to an x offset around the centre: 0.5 gives 0, 0 gives -300 and 1
// gives 300 with a span of 600.
void CharBookScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetAnchoredPosition({(position - 0.5f) * kSpan, 0});
}

// Passes the cell itself, so the receiver can tell which one was pressed. Before SetContext has
// run a press does nothing.
void CharBookScrollViewCell::OnPressedCell() {
    if (context_) context_->OnPressedCell.Invoke(this);
}

// ---- the view ----

CharBookScrollView* CharBookScrollView::Build(engine::Transform* parent) {
    // The spacing works out as 140 / 600 * 1.1, about 0.257 of the span. UpdatePosition turns that
    // into some 154 units, which leaves a small gap between cells 140 wide.
    return BuildOn<CharBookScrollView>(parent, "CharBookScrollView", FixedScrollPositionController::ScrollDirection::Horizontal,
                                       CharBookScrollViewCell::kWidth / CharBookScrollViewCell::kSpan * 1.1f, 0.5f,
                                       [](engine::Transform* p) { return CharBookScrollViewCell::Build(p); });
}

// ---- the controller ----

CharBookScrollController* CharBookScrollController::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Panel("CharBookScrollController", parent, {0.5f, 0}, {0, 20}, {700, 300}, PopupLook::kPanel);
    // The object goes inactive before the controller is added, so the rebuild in OnEnable waits
    // until the widgets below are in place and someone activates it.
    root->gameObject()->SetActive(false);
    auto* c = root->gameObject()->AddComponent<CharBookScrollController>();
    Widgets& w = c->widgets;
    auto* group = root->gameObject()->AddComponent<engine::ToggleGroup>();
    // Makes one toggle: the box takes the presses, the accent panel is the graphic shown while it
    // is on, and the common group links it with the other branches.
    const auto toggle = [&](const char* name, float x, const char* label) {
        engine::RectTransform* box = charui::Panel(name, root, {0, 1}, {x, -8}, {100, 48}, PopupLook::kBorder);
        box->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* t = box->gameObject()->AddComponent<engine::Toggle>();
        engine::RectTransform* on = charui::Panel("On", box, {0.5f, 0.5f}, {0, 0}, {100, 48}, PopupLook::kAccent);
        t->SetGraphic(on->gameObject()->GetComponent<engine::Image>());
        charui::Label("Label", box, {0.5f, 0.5f}, {0, 0}, {100, 48}, PopupLook::kSmallSize)->SetText(ui::LabelText(label));
        t->SetGroup(group);
        return t;
    };
    w._ToggleALL = toggle("_ToggleALL", 8, "전체");
    w._ToggleGround = toggle("_ToggleGround", 112, "육군");
    w._ToggleNavy = toggle("_ToggleNavy", 216, "해군");
    w._ToggleAir = toggle("_ToggleAir", 320, "공군");
    // Agrees with property_, which starts empty and stands for every branch. No change event is
    // raised for this first state.
    w._ToggleALL->SetIsOnWithoutNotify(true);
    w._TextAmount = charui::Label("_TextAmount", root, {1, 1}, {-220, -8}, {100, 48}, PopupLook::kBodySize);
    engine::RectTransform* drop = charui::Box("_DropDown", root, {1, 1}, {-10, -8}, {100, 48});
    w._DropDown = drop->gameObject()->AddComponent<StateDropDown>();
    engine::RectTransform* area = charui::Box("Carousel", root, {0.5f, 0}, {0, 8}, {690, 220});
    w.scrollView = CharBookScrollView::Build(area);
    return c;
}

void CharBookScrollController::Start() {
    // Listeners add up, so a second Start would make each press count twice without this guard.
    if (wired_) return;
    wired_ = true;
    if (widgets._ToggleALL) widgets._ToggleALL->onValueChanged.AddListener([this](bool on) { OnALLValueChange(on); });
    if (widgets._ToggleGround) widgets._ToggleGround->onValueChanged.AddListener([this](bool on) { OnGroundValueChange(on); });
    if (widgets._ToggleNavy) widgets._ToggleNavy->onValueChanged.AddListener([this](bool on) { OnNavyValueChange(on); });
    if (widgets._ToggleAir) widgets._ToggleAir->onValueChanged.AddListener([this](bool on) { OnAirValueChange(on); });
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
    // Index changes made through the context arrive here and end in SelectCell, the same path a
    // direct caller takes.
    context_.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
}

// Takes the branch from whichever of the three branch toggles is on, then rebuilds in any case, so
// changes to the store show up at the next activation. With none of the three on, property_ keeps
// its value.
void CharBookScrollController::OnEnable() {
    if (widgets._ToggleGround && widgets._ToggleGround->isOn()) {
        property_ = "ab0001";
    } else if (widgets._ToggleNavy && widgets._ToggleNavy->isOn()) {
        property_ = "ab0002";
    } else if (widgets._ToggleAir && widgets._ToggleAir->isOn()) {
        property_ = "ab0003";
    }
    SetList();
}

void CharBookScrollController::ChangeProperty(const std::string& id) {
    // Asking for the branch already shown costs no rebuild and leaves the selection alone. The
    // toggle handlers ignore their flag, so a toggle going off while its branch is still current
    // ends here.
    if (property_ == id) return;
    property_ = id;
    SetList();
}

void CharBookScrollController::OnALLValueChange(bool) { ChangeProperty(""); }
void CharBookScrollController::OnGroundValueChange(bool) { ChangeProperty("ab0001"); }
void CharBookScrollController::OnNavyValueChange(bool) { ChangeProperty("ab0002"); }
void CharBookScrollController::OnAirValueChange(bool) { ChangeProperty("ab0003"); }

// Rebuilds the list from the table and selects its first commander. Table order is kept, since
// both passes only drop rows.
void CharBookScrollController::SetList() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    ++rebuilds_;
    std::vector<engine::Ref<Character_Info>> trainable;
    // Null rows and commanders whose training id is "0" are left out here, so they are missing
    // from the total in the count as well.
    for (const auto& c : store->List_CharacterInfo)
        if (c && c->tt_id != "0") trainable.push_back(c);
    // Any value other than the three branch ids switches the branch filter off, not just the empty
    // one.
    const bool anyBranch = property_ != "ab0001" && property_ != "ab0002" && property_ != "ab0003";
    const int grade = widgets._DropDown ? widgets._DropDown->sortType : 0;
    static const char* kLetters[] = {"S", "A", "B", "C"};
    std::string ratingId;
    // Grades 1 to 4 pick the letter at grade - 1, so 2 gives "A"; the rating table then yields the
    // id that commanders carry. Grade 0 filters nothing.
    if (grade >= 1 && grade <= 4) {
        const Rating_Info* r =
            TableRows::Find(store->List_Rating, [&](const Rating_Info& x) { return x.rating == kLetters[grade - 1]; });
        if (r) ratingId = r->id.str();
    }
    list_.clear();
    for (const auto& c : trainable) {
        if (!anyBranch && c->property_id != property_) continue;
        // A grade outside the drop-down's five lists nobody.
        if (grade != 0 && (grade < 1 || grade > 4 || c->rating_id != ratingId)) continue;
        list_.push_back(c);
    }
    SetCellData(list_);
    // Shows listed over trainable: 12 matches among 80 trainable commanders read "12/80".
    if (widgets._TextAmount)
        widgets._TextAmount->SetText(engine::Composite("{0}/{1}", {static_cast<int>(list_.size()), static_cast<int>(trainable.size())}));
}

// Replaces the records, updates the view and only then selects, because the index refers to the
// new records.
void CharBookScrollController::SetCellData(const std::vector<engine::Ref<Character_Info>>& list) {
    cellData_.clear();
    for (const auto& c : list) cellData_.push_back(std::make_shared<CharBookCellDto>(CharBookCellDto{c, {}}));
    if (widgets.scrollView) widgets.scrollView->UpdateData(cellData_, &context_);
    if (cellData_.empty()) {
        // No first cell: nothing is selected and the listeners hear of none.
        context_.selectedIndex = -1;
        _CharInfo(nullptr);
        return;
    }
    context_.SetSelectedIndex(0);
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(context_.selectedIndex);
    const int at = context_.selectedIndex;
    // An index outside the new records falls back to the first one, which exists because the empty
    // case has already returned.
    _CharInfo(cellData_[static_cast<size_t>(at >= 0 && at < static_cast<int>(cellData_.size()) ? at : 0)]->Data);
}

// An index outside the records is ignored, so the current commander stays. Otherwise the view is
// updated before the listeners hear of the change.
void CharBookScrollController::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cellData_.size())) return;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    _CharInfo(cellData_[static_cast<size_t>(index)]->Data);
}

// Stores before raising the event, so a listener that reads _CharInfo() already gets the new
// commander. The event is raised even when the same one is set again.
void CharBookScrollController::_CharInfo(const engine::Ref<Character_Info>& info) {
    m_CharInfo = info;
    OnChangeInfo.Invoke(info);
}
