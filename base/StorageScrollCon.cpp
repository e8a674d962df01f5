/*
 * Draws the player's depot as a recycling grid of cells plus a detail strip. A rebuild takes a
 * fresh item list from the depot rules, filters it by the chosen kind, pads it with null entries
 * and has the scroll feed cells by index; a cell looks its item up in the list and dresses itself.
 * A press goes from the cell to the list, which records the selection and fills the strip, and
 * cells poll that selection to light up. Items are raw pointers into a shared block, so list and
 * block change together. On enabling or a filter change, the rebuild comes first, then the strip
 * is cleared, then the counter is written.
 */
#include "base/StorageScrollCon.h"

#include "commanders/CharLook.h"
#include "armory/ArmoryGridLook.h"
#include "armory/CraftRules.h"
#include "commanders/WearMedalItem.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/B_SoundManager.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <optional>

namespace A = Define::Amisc;
using Define::TableRows;
using base::ItemKind;

using charshow::Show;

namespace {

// Shown behind blueprint, material and medal items; an empty cell hides it and leaves the frame
// alone.
constexpr engine::Color kCellBack{0.2f, 0.26f, 0.33f, 1};
// Shown for empty cells and for medals, hidden for blueprints and materials.
constexpr engine::Color kFrame = engine::Color{0.11f, 0.14f, 0.19f, 1};

// Cells hold just an id and a seq, so counts and equip states are read from here again at each
// refresh.
const ServerData& Store() { return TableRows::Store(); }

}  // namespace

// ---- the cell ----

void StorageScrollItem::RegisterTemplate() {
    // Build calls this each time it runs, so a template already registered under the name is left
    // alone.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("StorageScrollItem", parent);
        root->SetSizeDelta({kCell, kCell});
        auto* cell = root->gameObject()->AddComponent<StorageScrollItem>();
        Widgets& w = cell->widgets;
        // Four less than the cell, so a margin of 2 stays free on each side and neighbours do not
        // touch.
        w._Image_Frame = screenui::Panel("_Image_Frame", root, {0.5f, 0.5f}, {0, 0}, {kCell - 4, kCell - 4}, kFrame)
                             ->gameObject()
                             ->GetComponent<engine::Image>();
        w._Image_Back = screenui::Panel("_Image_Back", root, {0.5f, 0.5f}, {0, 0}, {kCell - 4, kCell - 4}, kCellBack)
                            ->gameObject()
                            ->GetComponent<engine::Image>();
        // The button sits on a transparent face over the whole cell, so every kind of cell takes
        // the touch whichever of its backgrounds is shown.
        engine::RectTransform* face = screenui::Panel("_Button", root, {0.5f, 0.5f}, {0, 0}, {kCell, kCell}, {0, 0, 0, 0});
        // The face is fully transparent and serves as the touch area, so it has to be a raycast
        // target for the button to receive presses.
        face->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        w._Button = face->gameObject()->AddComponent<engine::Button>();
        w._Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 8}, {72, 62});
        w._Image_Grade = screenui::Picture("_Image_Grade", root, {0, 1}, {4, -4}, {28, 28});
        w._Text_Count = screenui::Label("_Text_Count", root, {0.5f, 0}, {0, 4}, {kCell - 8, 24}, PopupLook::kSmallSize);
        w._Image_Equip = screenui::Panel("_Image_Equip", root, {1, 1}, {-4, -4}, {48, 22}, {0, 0, 0, 0.7f})
                             ->gameObject()
                             ->GetComponent<engine::Image>();
        engine::Text* equip = screenui::Label("Text", w._Image_Equip->transform(), {0.5f, 0.5f}, {0, 0}, {48, 22}, 14);
        // The caption is fixed here; SetInfo only shows or hides the badge around it.
        equip->SetText(ui::LabelText("장착중"));
        equip->SetColor({0, 1, 0, 1});
        w._ImageSelect = screenui::Panel("_ImageSelect", root, {0.5f, 0.5f}, {0, 0}, {kCell, kCell}, {1, 0.8f, 0.2f, 0.35f})
                             ->gameObject()
                             ->GetComponent<engine::Image>();
        // Starts hidden; Update turns it on while this cell's item is the selected one.
        w._ImageSelect->gameObject()->SetActive(false);
        return root->gameObject();
    });
}

void StorageScrollItem::Start() {
    // The handler reads m_ItemInfo at the time of the press, so one listener serves the cell
    // through all its reuses.
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { ButtonClick(); });
}

StorageScrollCon* StorageScrollItem::Controller() {
    // Looked up through the parents once and then kept. A failed lookup leaves null, so the next
    // call tries again; callers must accept null until the cell hangs under the list.
    if (!m_Controller) m_Controller = gameObject()->GetComponentInParent<StorageScrollCon>();
    return m_Controller;
}

void StorageScrollItem::UpdateItem(int index) {
    StorageScrollCon* list = Controller();
    // An index outside the list, or a cell without a list, becomes an empty cell. Padding entries
    // are null as well and take the same path, so SetInfo has one empty case.
    m_ItemInfo = list && index >= 0 && static_cast<size_t>(index) < list->_ListItem.size()
                     ? list->_ListItem[static_cast<size_t>(index)]
                     : nullptr;
    SetInfo();
}

// Cells are recycled, so whatever the former item switched on is still there. Each kind must
// therefore set the visibility of frame, back, grade, equip badge and count itself; leaving one
// out lets a medal's badge, say, linger on a material.
void StorageScrollItem::SetInfo() {
    Widgets& w = widgets;
    // Nothing but the frame remains, and the button stops taking presses until a later item turns
    // it on again.
    if (!m_ItemInfo) {
        Show(w._Image_Frame, true);
        Show(w._Image_Back, false);
        Show(w._Image_Grade, false);
        Show(w._Image_Icon, false);
        Show(w._Text_Count, false);
        Show(w._Image_Equip, false);
        Show(w._ImageSelect, false);
        if (w._Button) w._Button->SetInteractable(false);
        return;
    }
    // Undoes the empty state for a cell that is reused for an item.
    if (w._Button) w._Button->SetInteractable(true);
    const ServerData& store = Store();
    const std::string& id = m_ItemInfo->_ID;
    Show(w._Image_Icon, true);
    switch (base::KindOf(id)) {
    case ItemKind::blueprint: {
        Show(w._Image_Frame, false);
        Show(w._Image_Back, true);
        Show(w._Image_Grade, true);
        Show(w._Image_Equip, false);
        const armory::BlueprintRows rows = armory::RowsOf(store, id);
        // Grade and icon both come from the armory row the blueprint builds, hence the test before
        // reading it.
        if (rows.armory) {
            w._Image_Grade->SetTexture(A::GetRatingTexture(rows.armory->rating_id.view()));
            w._Image_Icon->SetTexture(A::GetBlueprintIconTexture(rows.armory->property_id.view()));
        }
        Show(w._Text_Count, true);
        w._Text_Count->SetText(engine::Composite("{0:N0}", {base::OwnedCount(store, *m_ItemInfo)}));
        break;
    }
    case ItemKind::material:
        Show(w._Image_Frame, false);
        Show(w._Image_Back, true);
        Show(w._Image_Grade, false);
        Show(w._Image_Equip, false);
        w._Image_Icon->SetTexture(A::GetMaterialIconTexture(id));
        Show(w._Text_Count, true);
        w._Text_Count->SetText(engine::Composite("{0:N0}", {base::OwnedCount(store, *m_ItemInfo)}));
        break;
    case ItemKind::medal: {
        Show(w._Image_Frame, true);
        Show(w._Image_Back, true);
        Show(w._Image_Grade, false);
        w._Image_Icon->SetTexture(A::GetMedalIconTexture(id));
        Show(w._Text_Count, false);
        // Medals can share an id, so the worn one is found by its seq. Two medals of one id, seq 7
        // worn and seq 9 not, show the badge on the first alone.
        const int seq = m_ItemInfo->_Seq;
        const UserMedal_Info* owned =
            TableRows::Find(store.List_User_Medal, [&](const UserMedal_Info& m) { return m.seq == seq; });
        Show(w._Image_Equip, owned && owned->equip_state == 1);
        break;
    }
    case ItemKind::none: break;
    }
}

void StorageScrollItem::Update() {
    StorageScrollCon* list = Controller();
    // Compares object addresses, not ids, so only one of two equal medals lights up. The test for
    // a null item matters: with nothing selected, an empty cell's null would otherwise equal the
    // null selection. After a rebuild the new items have new addresses, so an old selection lights
    // no cell.
    Show(widgets._ImageSelect, m_ItemInfo && list && m_ItemInfo == list->_SelectItemInfo());
}

void StorageScrollItem::ButtonClick() {
    if (!m_ItemInfo) return;
    if (StorageScrollCon* list = Controller()) list->Select(m_ItemInfo);
}

// ---- the grid ----

StorageScrollCon* StorageScrollCon::Build(engine::Transform* parent, engine::Transform* bottom) {
    // Must come before MakeGrid below, which names this template for its cells.
    StorageScrollItem::RegisterTemplate();
    // The height is 68 + 4 * (96 + 12) + 16 = 516: the toggle strip, four rows with their gaps,
    // and 16 to spare.
    engine::RectTransform* root = screenui::Panel("_BaseBoard", parent, {0.5f, 1}, {0, 0}, {700, kBoardHeight}, PopupLook::kPanel);
    auto* list = root->gameObject()->AddComponent<StorageScrollCon>();
    Widgets& w = list->widgets;
    w._RectToggleGroup = screenui::Box("_RectToggleGroup", root, {0, 1}, {0, 0}, {520, 68});
    auto* group = w._RectToggleGroup->gameObject()->AddComponent<engine::ToggleGroup>();
    // Toggles are 120 wide and start 128 apart, at 8, 136, 264 and 392; the last ends at 512,
    // inside the strip's 520.
    w._ToggleALL = gridlook::FilterToggle("_ToggleALL", w._RectToggleGroup, 8, "전체", group, 120);
    w._ToggleBlueprint = gridlook::FilterToggle("_ToggleBlueprint", w._RectToggleGroup, 136, "설계도", group, 120);
    w._ToggleMaterial = gridlook::FilterToggle("_ToggleMaterial", w._RectToggleGroup, 264, "재료", group, 120);
    w._ToggleMedal = gridlook::FilterToggle("_ToggleMedal", w._RectToggleGroup, 392, "훈장", group, 120);
    // Matches the initial m_ItemType, all, without raising a change and so without a rebuild
    // during construction.
    w._ToggleALL->SetIsOnWithoutNotify(true);
    w._TextAmount = screenui::Label("_TextAmount", root, {1, 1}, {-64, -8}, {100, 52}, PopupLook::kBodySize);
    w._Button_SlotAdd = screenui::Button("_Button_SlotAdd", root, {1, 1}, {-6, -8}, {52, 52}, "+", false);
    // Six cells a row and four rows in view: the 24 cells of a depot that does not scroll all
    // show; the padding brings the rows to the middle of the view.
    const gridlook::Grid grid = gridlook::MakeGrid(root, 8, {680, 4 * (kCell + 12)}, kPerRow, StorageScrollItem::kTemplate,
                                                   (kPerRow - 1) * (kCell + 16) / 2);
    // With six cells a row the padding passed above is 5 * (96 + 16) / 2 = 280, and the view is 4
    // * 108 = 432 high. Changing kCell or kPerRow moves these along.
    w._Scroll = grid.scroll;
    w._ItemContoller = grid.feeder;
    // The ring keeps a line above the view and one below it besides the cells in view.
    w._Scroll->instantateItemCount = kMinCells + 2 * kPerRow;
    // Relies on MakeGrid putting the scroll directly under the object that carries the ScrollRect.
    // SetStorageList needs it to stop short lists from scrolling.
    w._ScrollRect = grid.scroll->transform()->parent()->gameObject()->GetComponent<engine::ScrollRect>();

    w._Image_Item = screenui::Picture("_Image_Item", bottom, {0, 0.5f}, {20, 10}, {130, 130});
    w._Image_rating = screenui::Picture("_Image_rating", bottom, {0, 0.5f}, {16, 64}, {40, 40});
    w._Text_Name = screenui::Label("_Text_Name", bottom, {0, 1}, {170, -14}, {380, 44}, PopupLook::kBodySize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Content = screenui::Label("_Text_Content", bottom, {0, 1}, {170, -64}, {380, 130}, PopupLook::kSmallSize);
    w._Text_Content->SetAlignment(engine::TextAnchor::UpperLeft);
    // Whether it can be pressed follows the selection: SetBottomDetail sets it at each change.
    w._Button_Sell = screenui::Button("_Button_Sell", bottom, {1, 0.5f}, {-140, 0}, {120, 64}, "판매", true);
    return list;
}

// Widgets must be filled by now, since a toggle or button that is still null gets no listener.
void StorageScrollCon::Awake() {
    const std::pair<engine::Toggle*, ITEMTYPE> toggles[] = {{widgets._ToggleALL, ITEMTYPE::all},
                                                           {widgets._ToggleBlueprint, ITEMTYPE::blueprint},
                                                           {widgets._ToggleMaterial, ITEMTYPE::material},
                                                           {widgets._ToggleMedal, ITEMTYPE::medal}};
    // The type is copied into the handler under its own name because a structured binding cannot
    // be captured directly before C++20.
    for (const auto& [toggle, type] : toggles)
        if (toggle) toggle->onValueChanged.AddListener([this, type = type](bool on) { OnToggle(type, on); });
    if (widgets._Button_SlotAdd) widgets._Button_SlotAdd->onClick.AddListener([this] { SlotAddClick(); });
}

// Rebuilds from scratch on each showing, so store changes made while hidden appear and no old
// selection survives.
void StorageScrollCon::OnEnable() {
    const std::pair<engine::Toggle*, ITEMTYPE> order[] = {{widgets._ToggleALL, ITEMTYPE::all},
                                                         {widgets._ToggleBlueprint, ITEMTYPE::blueprint},
                                                         {widgets._ToggleMaterial, ITEMTYPE::material},
                                                         {widgets._ToggleMedal, ITEMTYPE::medal}};
    for (const auto& [toggle, type] : order)
        if (toggle && toggle->isOn()) {
            // The first toggle found on decides the filter; with none on, the former m_ItemType
            // stays.
            m_ItemType = type;
            break;
        }
    SetStorageList();
    SetBottomDetail(nullptr);
    SetDepotSlotAddButon();
}

// OnEnable decides its visibility again through SetDepotSlotAddButon.
void StorageScrollCon::OnDisable() { Show(widgets._Button_SlotAdd, false); }

void StorageScrollCon::OnToggle(ITEMTYPE type, bool on) {
    // A switch of filter turns one toggle off and another on; reacting only to the one going on,
    // and only when the kind differs, gives one rebuild per switch.
    if (!on || type == m_ItemType) return;
    m_ItemType = type;
    SetStorageList();
    SetBottomDetail(nullptr);
    SetDepotSlotAddButon();
}

// Leaves the selection alone. A caller that does not clear it keeps the strip as it was, with
// selectedBlock_ holding the old item alive, though no new cell matches it.
void StorageScrollCon::SetStorageList() {
    const ServerData& store = Store();
    base::ItemList list = base::SortByToggleGroup(base::GetItems(store), m_ItemType);
    // Block and items must be replaced together: the items point into this block, and the former
    // one may be freed here unless the selection still holds it.
    block_ = std::move(list.block);
    _ListItem = std::move(list.items);
    // Written before the padding below, so empty cells are not counted. Rows with a count of 0
    // are, which is why SetDepotSlotAddButon writes the number again afterwards.
    if (widgets._TextAmount)
        widgets._TextAmount->SetText(engine::Composite("{0}/{1}", {static_cast<int>(_ListItem.size()), base::DepotSize(store)}));
    // 23 items are padded with one null to 24 and do not scroll; 24 or more are left as they are
    // and scroll.
    const bool scrolls = _ListItem.size() >= static_cast<size_t>(kMinCells);
    if (widgets._ScrollRect) widgets._ScrollRect->SetEnabled(scrolls);
    if (!scrolls) _ListItem.resize(kMinCells);
    // Taken after the padding, so the empty cells are fed too.
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = static_cast<int>(_ListItem.size());
    if (widgets._Scroll) {
        // Goes back to the top first, so a shorter list does not open at the offset of a longer
        // one. Cells still hold pointers from the former list and need their UpdateItem before
        // those are used again.
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
}

// Runs after SetStorageList, since both write the counter and this number is the one to remain.
// With three material rows, one of them at 0, the list writes 3 and this replaces it with 2.
void StorageScrollCon::SetDepotSlotAddButon() {
    const ServerData& store = Store();
    const std::optional<int> count = base::CounterCount(base::CountDepot(store), m_ItemType);
    // A filter without a counter leaves both the text and the slot-add button as they are.
    if (!count) return;
    if (widgets._TextAmount) widgets._TextAmount->SetText(engine::Composite("{0}/{1}", {*count, base::DepotSize(store)}));
    Show(widgets._Button_SlotAdd, base::SlotAddShown(store, m_ItemType));
}

void StorageScrollCon::SlotAddClick() {
    B_SoundManager::PlayClick();
    // Without a popup manager the press still makes its sound but opens nothing.
    if (PopupManager::Instance) PopupManager::Instance->OpenSlotAdd(2);
}

// The item must come from the current list, because the block kept alive with it is the current
// one; an item from an older rebuild would be left without an owner.
void StorageScrollCon::Select(base::Item item) {
    m_SelectItemInfo = item;
    selectedBlock_ = block_;
    SetBottomDetail(item);
}

// Null clears the selection along with the strip. A non-null item only fills the strip; recording
// it as selected is left to Select.
void StorageScrollCon::SetBottomDetail(base::Item item) {
    Widgets& w = widgets;
    if (!item) {
        m_SelectItemInfo = nullptr;
        // Lets go of the block the selection held; if a rebuild has replaced it since, this was
        // the list's last hold on it.
        selectedBlock_.reset();
        Show(w._Image_Item, false);
        Show(w._Image_rating, false);
        A::SetLocalizedText(w._Text_Name, Define::Localizing::GetText("선택 아이템 없음"));
        if (w._Text_Content) w._Text_Content->SetText("");
        if (w._Button_Sell) w._Button_Sell->SetInteractable(false);
        return;
    }
    SetItem(item->_ID);
    // Materials and blueprints stay sellable; a medal is refused while its own row, found by seq,
    // has equip_state 1.
    bool sellable = true;
    if (base::KindOf(item->_ID) == ItemKind::medal) {
        const int seq = item->_Seq;
        const UserMedal_Info* owned =
            TableRows::Find(Store().List_User_Medal, [&](const UserMedal_Info& m) { return m.seq == seq; });
        sellable = !(owned && owned->equip_state == 1);
    }
    if (w._Button_Sell) w._Button_Sell->SetInteractable(sellable);
}

// Fills picture, name and text by id alone, so two medals of one id read the same here; what
// depends on the seq is settled in SetBottomDetail.
void StorageScrollCon::SetItem(const std::string& id) {
    Widgets& w = widgets;
    const ServerData& store = Store();
    switch (base::KindOf(id)) {
    case ItemKind::material:
        Show(w._Image_Item, true);
        w._Image_Item->SetTexture(A::GetMaterialIconTexture(id));
        Show(w._Image_rating, false);
        // The last argument picks the text of the id: false for the name, true for the
        // description, as in the medal case.
        A::SetLocalizedText(w._Text_Name, Define::Localized::MATERIAL, id, false);
        A::SetLocalizedText(w._Text_Content, Define::Localized::MATERIAL, id, true);
        break;
    case ItemKind::blueprint: {
        const armory::BlueprintRows rows = armory::RowsOf(store, id);
        Show(w._Image_Item, true);
        Show(w._Image_rating, rows.armory != nullptr);
        // Built once and used twice below, in the title and inside the description phrase.
        const std::string name =
            rows.armory ? A::GetLocalizedString(Define::Localized::AR, rows.armory->id.view(), false) : std::string();
        if (rows.armory) {
            w._Image_Item->SetTexture(A::GetBlueprintIconTexture(rows.armory->property_id.view()));
            w._Image_rating->SetTexture(A::GetRatingTexture(rows.armory->rating_id.view()));
        }
        A::SetLocalizedText(w._Text_Name, engine::Composite("{0} {1}", {name, Define::Localizing::GetText("설계도")}));
        // The phrase is a translator's format: a brace it does not close must not cost the text.
        A::SetLocalizedText(w._Text_Content, engine::Tolerant(Define::Localizing::GetText("설계도 설명"), {name}));
        break;
    }
    case ItemKind::medal: SetMedal(id); break;
    case ItemKind::none: break;
    }
}

void StorageScrollCon::SetMedal(const std::string& id) {
    Widgets& w = widgets;
    const ServerData& store = Store();
    Show(w._Image_Item, true);
    w._Image_Item->SetTexture(A::GetMedalIconTexture(id));
    Show(w._Image_rating, false);
    A::SetLocalizedText(w._Text_Name, Define::Localized::MEDAL, id, false);
    // Kept as a string rather than written straight to the widget, because the effect lines may
    // have to go in front of it.
    const std::string info = A::GetLocalizedString(Define::Localized::MEDAL, id, true);
    const Medal_Info* medal = TableRows::Find(store.List_Medal, [&](const Medal_Info& m) { return m.id.view() == id; });
    // A line stays empty when the medal has no table row or when its effect yields no text; either
    // one can be missing on its own.
    std::optional<std::string> line1, line2;
    if (medal) {
        line1 = commanders::MedalEffectLine(store, medal->me_id_1, medal->is_percent_1, medal->param1);
        line2 = commanders::MedalEffectLine(store, medal->me_id_2, medal->is_percent_2, medal->param2);
    }
    // With effects A and B the strip reads "A, B" in white and the description below in cyan. With
    // just one, whichever it is, that one stands alone without a comma. With neither, the
    // description stays plain, without colour tags.
    std::string content = info;
    if (line1 && line2)
        content = engine::Composite("<color=#ffffff>{0}, {1}</color>\n<color=#00ffff>{2}</color>", {*line1, *line2, info});
    else if (line1 || line2)
        content = engine::Composite("<color=#ffffff>{0}</color>\n<color=#00ffff>{1}</color>", {line1 ? *line1 : *line2, info});
    A::SetLocalizedText(w._Text_Content, content);
}
