/*
 * Runs the armory book screen: a filtered grid of table armories with a detail board for the
 * selected one. Open hooks the buttons and the grid's callback, then activates the panel; the
 * grid's OnEnable calls SetList, which reads the filters, refills the cells and selects the first
 * row. Select stores the row and reports it through OnChangeInfo, where the panel redraws the
 * detail board. The cells share the grid's state: they take their row from its list by index,
 * compare it with the selection in Update and send clicks to Select.
 */
#include "armory/ArmoryBookPanel.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryGridLook.h"
#include "armory/CraftRules.h"
#include "armory/WeaponTableSetter.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/PropertySortSetter.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"

#include "data/AmiscAssets.h"
#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kFull{1, 1, 1, 1};
constexpr engine::Color kBack{0.2f, 0.26f, 0.33f, 1};

}  // namespace

// ---- cell ----

void ArmoryBookItem::RegisterTemplate() {
    // The template is registered under its name once; building the screen again finds it and skips
    // the work.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("ArmoryBookItem", parent);
        root->SetSizeDelta({150, 150});
        auto* cell = root->gameObject()->AddComponent<ArmoryBookItem>();
        engine::RectTransform* back = screenui::Panel("_ImageBack", root, {0.5f, 0.5f}, {0, 0}, {146, 146}, kBack);
        cell->_ImageBack = back->gameObject()->GetComponent<engine::Image>();
        // The Button sits on this plate, so the plate has to take raycasts for clicks to arrive.
        cell->_ImageBack->SetRaycastTarget(true);
        cell->_Button = back->gameObject()->AddComponent<engine::Button>();
        // The highlight is 150 wide against the plate's 146, which leaves a rim around a selected
        // cell. It starts hidden, and Update switches it.
        cell->_ImageSelect = screenui::Panel("_ImageSelect", root, {0.5f, 0.5f}, {0, 0}, {150, 150}, {1, 0.8f, 0.2f, 0.35f})
                                 ->gameObject()
                                 ->GetComponent<engine::Image>();
        cell->_ImageSelect->gameObject()->SetActive(false);
        cell->_Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 0}, {126, 100});
        return root->gameObject();
    });
}

void ArmoryBookItem::Start() {
    // ButtonClick reads Armory_Data at the time of the click, so one listener per cell is enough
    // even when the cell is reused for another row.
    if (_Button) _Button->onClick.AddListener([this] { ButtonClick(); });
}

ArmoryBookScrollCon* ArmoryBookItem::Controller() {
    // The result is kept after the first success; while no grid is found above the cell, the
    // lookup is repeated on the next call.
    if (!m_Controller) m_Controller = gameObject()->GetComponentInParent<ArmoryBookScrollCon>();
    return m_Controller;
}

// Takes the row at index from the grid's list and paints it. An index outside the list, such as 12
// in a list of 12, leaves Armory_Data unchanged, and a cell that has no row yet returns unpainted.
void ArmoryBookItem::UpdateItem(int index) {
    ArmoryBookScrollCon* list = Controller();
    if (list && index >= 0 && static_cast<size_t>(index) < list->_ListArmoryInfo.size())
        Armory_Data = list->_ListArmoryInfo[static_cast<size_t>(index)];
    if (!Armory_Data || !_Image_Icon) return;
    _Image_Icon->SetTexture(A::GetArmoryIconTexture(Armory_Data->id));
    // Decided on every fill: a recycled cell never keeps the look of the armory it showed before.
    if (armory::Collected(TableRows::Store(), Armory_Data->id.str())) {
        _Image_Icon->SetMaterialName("");
        _ImageBack->SetMaterialName("");
        _Image_Icon->SetColor(kFull);
        _ImageBack->SetColor(kBack);
    } else if (_Image_Icon->materialName().empty()) {
        // Reached only while the icon has no material. A cell that already carries kMatGray got
        // its tints in this same step, so for another uncollected armory the new texture is
        // enough.
        _Image_Icon->SetMaterialName(kMatGray);
        _ImageBack->SetMaterialName(kMatGray);
        _Image_Icon->SetColor(kGrey);
        _ImageBack->SetColor(kBack * kGrey);
    }
}

void ArmoryBookItem::Update() {
    if (!_ImageSelect) return;
    ArmoryBookScrollCon* list = Controller();
    // The test for Armory_Data keeps a cell without a row from lighting up when the selection is
    // null as well.
    const bool selected = list && Armory_Data && Armory_Data == list->_ArmoryInfo();
    if (_ImageSelect->gameObject()->activeSelf() != selected) _ImageSelect->gameObject()->SetActive(selected);
}

void ArmoryBookItem::ButtonClick() {
    if (ArmoryBookScrollCon* list = Controller()) list->Select(Armory_Data);
}

// ---- grid ----

ArmoryBookScrollCon* ArmoryBookScrollCon::Build(engine::Transform* parent) {
    // Has to come before MakeGrid, which is given the template by its name.
    ArmoryBookItem::RegisterTemplate();
    engine::RectTransform* root = screenui::Panel("_ScrollController", parent, {0.5f, 0}, {0, 100}, {700, 580}, PopupLook::kPanel);
    auto* list = root->gameObject()->AddComponent<ArmoryBookScrollCon>();
    list->_TextAmount = screenui::Label("_TextAmount", root, {1, 1}, {-130, -6}, {120, 36}, PopupLook::kBodySize);
    const gridlook::Grid grid = gridlook::MakeGrid(root, 6, {680, 524}, 4, ArmoryBookItem::kTemplate, 254);
    list->_Scroll = grid.scroll;
    list->_ItemContoller = grid.feeder;
    list->_SortSetter = PropertySortSetter::Build(parent, 20);
    // A filter change runs the full SetList, so the selection moves to the first row of the new
    // list.
    list->_SortSetter->_OnChageAction = [list] { list->SetList(); };
    return list;
}

void ArmoryBookScrollCon::SetList() {
    const ServerData& store = TableRows::Store();
    const int property = _SortSetter ? static_cast<int>(_SortSetter->_PropertyType()) : -1;
    const int rating = _SortSetter ? static_cast<int>(_SortSetter->_RatingType()) : 0;
    _ListArmoryInfo = armory::BookList(store, property, rating);
    // Set before CreateItem, so that the feeder works with the length of the new list and not the
    // old one.
    if (_ItemContoller) _ItemContoller->_Max = static_cast<int>(_ListArmoryInfo.size());
    if (_Scroll) {
        _Scroll->SnapScroll(0);
        _Scroll->CreateItem();
    }
    if (_TextAmount)
        _TextAmount->SetText(engine::Composite("{0}/{1}", {GetUnlockCount(), static_cast<int>(_ListArmoryInfo.size())}));
    // Runs for an empty list too: the null row goes out through OnChangeInfo and clears the detail
    // of an armory that is no longer listed.
    Select(_ListArmoryInfo.empty() ? nullptr : _ListArmoryInfo[0]);
}

// Counts within the shown list, not the whole table: 3 collected among 20 filtered rows give
// "3/20".
int ArmoryBookScrollCon::GetUnlockCount() const {
    const ServerData& store = TableRows::Store();
    int n = 0;
    for (const auto& a : _ListArmoryInfo)
        if (a && armory::Collected(store, a->id.str())) ++n;
    return n;
}

// Notifies on every call, also when the row is null or already selected.
void ArmoryBookScrollCon::Select(const ArmoryRow& row) {
    m_ArmoryInfo = row;
    if (OnChangeInfo) OnChangeInfo(m_ArmoryInfo);
}

// ---- screen ----

ArmoryBookPanel* ArmoryBookPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("ArmoryBookPanel", parent);
    ArmoryBookPanel* p = root->gameObject()->AddComponent<ArmoryBookPanel>();
    Widgets& w = p->widgets;
    w._ButtonBack = screenui::Button("_ButtonBack", root, {0, 1}, {10, -16}, {120, 56}, "뒤로", false);
    w._ButtonCharBook = screenui::Button("_ButtonCharBook", root, {1, 1}, {-10, -16}, {200, 56}, "지휘관 도감", false);
    w._Info = armory::InfoBoard::Build(root, 90);
    w._TextPropertyOutline = screenui::Panel("_TextPropertyPlate", w._Info.root, {1, 1}, {-12, -244}, {120, 40}, PopupLook::kBorder)
                                 ->gameObject()
                                 ->GetComponent<engine::Image>();
    w._TextProperty = screenui::Label("_TextProperty", w._TextPropertyOutline->transform(), {0.5f, 0.5f}, {0, 0}, {116, 36},
                                      PopupLook::kBodySize);
    w._ScrollController = ArmoryBookScrollCon::Build(root);
    return p;
}

void ArmoryBookPanel::Open() {
    // Listeners add up, so hooking them again on a second Open would make one click act twice.
    if (!m_IsInit) {
        m_IsInit = true;
        if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
        if (widgets._ButtonCharBook) widgets._ButtonCharBook->onClick.AddListener([this] { OnCharBookClick(); });
        // Has to be set before the activation below: Select skips an empty callback, and the first
        // entry would then not reach the detail board.
        if (widgets._ScrollController) widgets._ScrollController->OnChangeInfo = [this](const ArmoryRow& a) { OnChangeInfo(a); };
    }
    // Showing the grid rebuilds it and selects its first entry.
    gameObject()->SetActive(true);
}

void ArmoryBookPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine ArmoryBookPanel::BackKey() {
    // Leaves the same way as the back button, click sound included, and then waits one frame.
    OnBackClick();
    engine::NextFrame frame;
    co_await frame;
}

void ArmoryBookPanel::OnBackClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}

void ArmoryBookPanel::OnCharBookClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenCharacterBook();
}

void ArmoryBookPanel::OnChangeInfo(const ArmoryRow& armory) {
    SetArmoryInfo(armory);
    // Without an armory the property plate keeps its last text and colours, while the board is
    // cleared.
    if (armory) SetPropertyInfo(armory->property_id.str());
}

void ArmoryBookPanel::SetArmoryInfo(const ArmoryRow& armory) {
    const ServerData& store = TableRows::Store();
    armory::InfoBoard& info = widgets._Info;
    if (info._ArmoryInfo) {
        info._ArmoryInfo->Fill(armory.get());
        info._ArmoryInfo->SetType(armory.get());
        // The book shows table rows, not owned armories, so the level is a fixed text here, for an
        // empty selection too. It replaces the level that SetArmory would write.
        if (info._ArmoryInfo->widgets._Text_LV) info._ArmoryInfo->widgets._Text_LV->SetText("LV.1");
    }
    if (!armory) {
        info.ShowValues(nullptr);
        // The cast gives the null a type; a bare nullptr has none to choose a SetStat overload by.
        if (info._WeaponTable) info._WeaponTable->SetStat(static_cast<const Armory_Info*>(nullptr));
        return;
    }
    // The table's own values, not computed stats (kept on purpose).
    const float v[3] = {static_cast<float>(armory->hp), static_cast<float>(armory->def), static_cast<float>(armory->avoid)};
    info.ShowValues(v);
    // Looked up only for the report: a rating_id without a Rating_Info row is reported missing,
    // and the display goes on either way.
    const Rating_Info* rating = TableRows::Find(store.List_Rating, [&](const Rating_Info& r) { return r.id == armory->rating_id; });
    if (!rating) TableRows::ReportMissing("Rating_Info", armory->rating_id.str());
    if (info._WeaponTable) {
        // Unlike the three values above, the weapon table is fed from an ArmoryCalcStat. It is
        // local to this block, so its address is good only during the SetStat call.
        const Define::ArmoryCalcStat stat(armory);
        info._WeaponTable->SetStat(&stat);
    }
}

// The id is matched before anything is written, so an unlisted one leaves the text, the colours
// and _LocalProperty as they were. For example, "ab0003" gives 공군 in cyan on a dark blue plate.
void ArmoryBookPanel::SetPropertyInfo(const std::string& propertyID) {
    struct Look {
        const char* key;
        engine::Color label, outline;
    };
    Look look;
    if (propertyID == "ab0001") look = {"육군", {0, 0.6f, 0, 1}, {1, 0.92f, 0.016f, 1}};
    else if (propertyID == "ab0002") look = {"해군", {1, 1, 1, 1}, {0, 0.25f, 0.5f, 1}};
    else if (propertyID == "ab0003") look = {"공군", {0, 1, 1, 1}, {0, 0.25f, 0.5f, 1}};
    else return;
    widgets._LocalProperty = look.key;
    if (widgets._TextProperty) {
        widgets._TextProperty->SetText(ui::LabelText(look.key));
        widgets._TextProperty->SetColor(look.label);
    }
    if (widgets._TextPropertyOutline) widgets._TextPropertyOutline->SetColor(look.outline);
}
