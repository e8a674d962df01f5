/*
 * Builds the craft screen and keeps its grid, preview and sliding boards in step. A selection
 * travels from a pressed cell to CraftScrollCon, whose event makes CraftPanel take the row and
 * refill the preview; SetList sends the first cell down the same path after every rebuild. In the
 * other direction, each cell compares its row with the panel's selection every frame to light its
 * frame. Create must come before Init, which connects the toggles and the selection event, and
 * Resume then slides the boards and rebuilds the grid with the kept filter.
 */
#include "armory/CraftPanel.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryCraft.h"
#include "armory/ArmoryGridLook.h"
#include "armory/CraftRules.h"
#include "armory/WeaponTableSetter.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"
#include "ui/widgets/StateDropDown.h"

#include "data/AmiscAssets.h"
#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <optional>

namespace A = Define::Amisc;
namespace tw = engine::tween;
using Define::TableRows;

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};

void Show(engine::Component* c, bool on) {
    // Acts only on a real change, so it is cheap to call every frame, as CraftScrollItem::Update
    // does. A null component is skipped.
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

void PlaySE(const char* clip) {
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, clip, "Bullet", 0);
}

}  // namespace

// ---- director ----

void CraftPanelDirector::Slide(engine::RectTransform* board, float y) {
    if (board) tw::AnchorPosY(board, y, kSeconds);
}

// Both routines start in the same call, so the info and list boards go down while the craft board
// comes in.
void CraftPanelDirector::SetState() {
    StartRoutine(BaseBoardDown(), "BaseBoardDown");
    StartRoutine(SetCraft(), "SetCraft");
}

void CraftPanelDirector::SetMain() {
    StartRoutine(BaseBoardUp(), "BaseBoardUp");
    // A craft board that is already hidden has nothing to slide out, so only the upper boards
    // move.
    if (_CraftBoard && _CraftBoard->gameObject()->activeSelf()) StartRoutine(ResetCraft(), "ResetCraft");
}

// Only starts the two slides and ends at once; the tweens carry on by themselves.
engine::Routine CraftPanelDirector::BaseBoardDown() {
    Slide(_InfoBoard, kInfoDown);
    Slide(_ListBoard, kListDown);
    co_return;
}

engine::Routine CraftPanelDirector::SetCraft() {
    // Shown before the slide starts, because ResetDirect and ResetCraft leave the board inactive.
    Show(_CraftBoard, true);
    Slide(_CraftBoard, kCraftIn);
    co_return;
}

engine::Routine CraftPanelDirector::BaseBoardUp() {
    Slide(_InfoBoard, kInfoUp);
    Slide(_ListBoard, kListUp);
    co_return;
}

engine::Routine CraftPanelDirector::ResetCraft() {
    Slide(_CraftBoard, kCraftOut);
    // Waits as long as the slide takes, kSeconds, before hiding; hiding at once would make the
    // board vanish instead of sliding out.
    auto slid = engine::WaitForSeconds(kSeconds);
    co_await slid;
    Show(_CraftBoard, false);
}

// Puts the boards at their resting places with no tween: info at -400, list at 0, craft at 410 and
// hidden. SetState slides from these places the next time the screen shows.
void CraftPanelDirector::ResetDirect() {
    auto place = [](engine::RectTransform* rt, float y) {
        if (rt) rt->SetAnchoredPosition({0, y});
    };
    place(_InfoBoard, kInfoUp);
    place(_ListBoard, kListUp);
    place(_CraftBoard, kCraftOut);
    Show(_CraftBoard, false);
}

void CraftPanelDirector::OnDisable() {
    // Routines and tweens are ended before the reset. A tween still running could otherwise move a
    // board away from the place ResetDirect gives it, and a waiting ResetCraft could hide the
    // craft board later.
    StopAllRoutines();
    for (engine::RectTransform* rt : {_InfoBoard, _ListBoard, _CraftBoard})
        if (rt) tw::Kill(rt);
    ResetDirect();
}

// ---- cell ----

void CraftScrollItem::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = screenui::Panel("CraftScrollItem", parent, {0.5f, 0.5f}, {0, 0}, {150, 150},
                                                      engine::Color::FromHex(0x1B2430));
        // The root carries the button, so its image has to receive the presses.
        root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* cell = root->gameObject()->AddComponent<CraftScrollItem>();
        cell->_Button = root->gameObject()->AddComponent<engine::Button>();
        cell->_ImageBack = screenui::Panel("_ImageBack", root, {0.5f, 0.5f}, {0, 0}, {146, 146}, {0.3f, 0.3f, 0.3f, 1})
                               ->gameObject()
                               ->GetComponent<engine::Image>();
        cell->_ImageSelect = screenui::Panel("_ImageSelect", root, {0.5f, 0.5f}, {0, 0}, {150, 150}, {1, 0.8f, 0.2f, 0.35f})
                                 ->gameObject()
                                 ->GetComponent<engine::Image>();
        cell->_ImageSelect->gameObject()->SetActive(false);
        cell->_Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 6}, {110, 96});
        cell->_ImageRating = screenui::Picture("_ImageRating", root, {0, 1}, {4, -4}, {36, 36});
        cell->_TextAmount = screenui::Label("_TextAmount", root, {0.5f, 0}, {0, 4}, {140, 28}, PopupLook::kSmallSize);
        return root->gameObject();
    });
}

void CraftScrollItem::Start() {
    if (_Button) _Button->onClick.AddListener([this] { ButtonClick(); });
}

// Looks the panel up on first use and keeps it; a search that finds nothing is repeated at the
// next call.
CraftPanel* CraftScrollItem::Panel() {
    if (!m_ParentPanel) m_ParentPanel = gameObject()->GetComponentInParent<CraftPanel>();
    return m_ParentPanel;
}

void CraftScrollItem::UpdateItem(int index) {
    CraftPanel* panel = Panel();
    CraftScrollCon* list = panel ? panel->widgets._ScrollController : nullptr;
    // The signed index is tested for being negative before the cast, which would turn -1 into a
    // huge size.
    if (list && index >= 0 && static_cast<size_t>(index) < list->_ListBlueprintInven.size())
        blueprint_Data = list->_ListBlueprintInven[static_cast<size_t>(index)];
    Show(_ImageBack, false);
    // A filler cell holds a null row: its icon, amount and rating are hidden and its button is
    // off, so it cannot be selected.
    const bool filled = blueprint_Data != nullptr;
    Show(_Image_Icon, filled);
    Show(_TextAmount, filled);
    Show(_ImageRating, filled);
    // Only the switching off is done here; for a filled cell Update decides whether the frame is
    // lit.
    if (!filled) Show(_ImageSelect, false);
    if (_Button) _Button->SetInteractable(filled);
    if (!filled) return;
    const armory::BlueprintRows rows = armory::RowsOf(TableRows::Store(), blueprint_Data->bp_id.str());
    if (rows.armory) {
        _Image_Icon->SetTexture(A::GetBlueprintIconTexture(rows.armory->property_id));
        _ImageRating->SetTexture(A::GetRatingTexture(rows.armory->rating_id));
    }
    _TextAmount->SetText(std::to_string(blueprint_Data->bp_ea));
}

void CraftScrollItem::Update() {
    CraftPanel* panel = Panel();
    // The first test keeps filler cells dark: with nothing selected, a null row would otherwise
    // equal the null selection.
    const bool selected = blueprint_Data && panel && blueprint_Data == panel->_SelectBpInven;
    Show(_ImageSelect, selected);
}

void CraftScrollItem::ButtonClick() {
    PlaySE("material_click");
    CraftPanel* panel = Panel();
    // The row goes to the grid rather than straight to the panel, so that a press and a rebuild of
    // the list announce the selection through the same event.
    if (panel && panel->widgets._ScrollController) panel->widgets._ScrollController->SetCurrBlueprintInven(blueprint_Data);
}

// ---- material slot ----

CraftMatScrollItem* CraftMatScrollItem::Build(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* root = screenui::Panel("CraftMatScrollItem", parent, {0, 1}, pos, {96, 96}, engine::Color::FromHex(0x1B2430));
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* slot = root->gameObject()->AddComponent<CraftMatScrollItem>();
    slot->_Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 1}, {0, -4}, {72, 62});
    slot->_Text_Count = screenui::Label("_Text_Count", root, {0.5f, 0}, {0, 2}, {96, 26}, PopupLook::kSmallSize);
    slot->_Button_Item = root->gameObject()->AddComponent<engine::Button>();
    slot->_Button_Item->onClick.AddListener([slot] { slot->ItemClick(); });
    return slot;
}

void CraftMatScrollItem::ItemClick() {
    B_SoundManager::PlayClick();
    // A slot without a material id gives the click sound and opens nothing.
    if (PopupManager::Instance && !_ItemData.id.empty()) PopupManager::Instance->OpenItemExplain(_ItemData.id);
}

// ---- grid ----

CraftScrollCon* CraftScrollCon::Build(engine::Transform* parent) {
    // The grid made below is given this template by name, so it is registered first.
    CraftScrollItem::RegisterTemplate();
    engine::RectTransform* root = screenui::Panel("_ListBoard", parent, kTop, {0, 0}, {700, 380}, PopupLook::kPanel);
    auto* list = root->gameObject()->AddComponent<CraftScrollCon>();
    const gridlook::BranchToggles toggles = gridlook::MakeBranchToggles(root);
    list->_ToggleALL = toggles.all;
    list->_ToggleGround = toggles.ground;
    list->_ToggleNavy = toggles.navy;
    list->_ToggleAir = toggles.air;
    list->_DropDown = gridlook::SortDropDown(root, {"등급", "레벨"});
    list->_DropDown->OnStateChage.AddListener([list] { list->DropDownChange(); });
    const gridlook::Grid grid = gridlook::MakeGrid(root, 6, {680, 300}, 4, CraftScrollItem::kTemplate, 254);
    list->_Scroll = grid.scroll;
    list->_ItemContoller = grid.feeder;
    return list;
}

void CraftScrollCon::SetCurrBlueprintInven(const BlueprintRow& row) {
    // Stored before the event fires, because the panel's listener calls SetInfo, which reads the
    // selection back from this field.
    m_CurrBlueprintInven = row;
    _OnSelectItem.Invoke(m_CurrBlueprintInven);
}

void CraftScrollCon::SetList(const std::string& type) {
    m_Property = type;
    _ListBlueprintInven = armory::CraftCells(TableRows::Store(), type);
    // Counts the real blueprints only: 7 owned rows followed by fillers give 7.
    _Count = static_cast<int>(std::count_if(_ListBlueprintInven.begin(), _ListBlueprintInven.end(), [](const auto& r) { return r != nullptr; }));
    // The feeder's limit is the padded size and not _Count, so that filler cells are made too.
    if (_ItemContoller) _ItemContoller->_Max = static_cast<int>(_ListBlueprintInven.size());
    if (_Scroll) {
        _Scroll->Top_Padding = 100;
        _Scroll->Bottom_Padding = 110;
        _Scroll->SnapScroll(0);
        _Scroll->CreateItem();
    }
    // CraftCells puts fillers last, so the first cell is null only when no blueprint matches. That
    // null is announced as well and clears the preview.
    SetCurrBlueprintInven(_ListBlueprintInven.empty() ? nullptr : _ListBlueprintInven[0]);
}

// ---- screen ----

CraftPanel* CraftPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("CraftPanel", parent);
    CraftPanel* p = root->gameObject()->AddComponent<CraftPanel>();
    Widgets& widgets = p->widgets;
    auto* director = root->gameObject()->AddComponent<CraftPanelDirector>();
    widgets.m_Director = director;
    engine::RectTransform* holder = screenui::Box("BoardHolder", root, kTop, {0, -140}, {700, 0});
    widgets._Info = armory::InfoBoard::Build(holder, 0);
    director->_InfoBoard = widgets._Info.root;
    widgets._ScrollController = CraftScrollCon::Build(holder);
    director->_ListBoard = engine::RectTransform::Of(widgets._ScrollController->gameObject());
    widgets._TextCount = screenui::Label("_TextCount", director->_ListBoard, {1, 1}, {-300, -8}, {100, 52}, PopupLook::kBodySize);
    widgets._Craft = ArmoryCraft::Build(holder, p);
    director->_CraftBoard = engine::RectTransform::Of(widgets._Craft->gameObject());
    // Runs after all three boards are set, since ResetDirect passes over a null board and would
    // leave it where it was built.
    director->ResetDirect();

    const armory::BackLine line = armory::MakeBackLine(root, "제작");
    widgets._ButtonBack = line.back;
    widgets._ButtonHelp = screenui::Button("_ButtonHelp", line.root, {0, 0.5f}, {250, 0}, {52, 52}, "?", false);
    widgets._TopGoods = TopGoods::Create(root);
    return p;
}

void CraftPanel::Init() {
    // A second call would add every listener again, and one press would then run its handler
    // twice.
    if (initialised_) return;
    initialised_ = true;
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (widgets._ButtonHelp) widgets._ButtonHelp->onClick.AddListener([this] { OnHelpClick(); });
    if (CraftScrollCon* list = widgets._ScrollController) {
        // Each handler ignores the toggle's new value: a toggle switched off finds its own value
        // current and does nothing.
        list->_ToggleALL->onValueChanged.AddListener([this](bool) { OnPropertyChange(""); });
        list->_ToggleGround->onValueChanged.AddListener([this](bool) { OnPropertyChange("ab0001"); });
        list->_ToggleNavy->onValueChanged.AddListener([this](bool) { OnPropertyChange("ab0002"); });
        list->_ToggleAir->onValueChanged.AddListener([this](bool) { OnPropertyChange("ab0003"); });
        // Runs for each selection, including the one SetList makes. SetInfo takes the row from the
        // grid again and also redraws the count.
        list->_OnSelectItem.AddListener([this](const BlueprintRow& row) {
            _SelectBpInven = row;
            SetInfo();
        });
    }
}

void CraftPanel::Resume() {
    PlaySE("board_down");
    if (widgets.m_Director) widgets.m_Director->SetState();
    // Rebuilt at each showing, so the grid follows the blueprints now in ServerData; _PropertySort
    // keeps the filter chosen before.
    if (widgets._ScrollController) widgets._ScrollController->SetList(_PropertySort);
    // SetList already leads here through the selection event; this call also covers a panel
    // without a grid, whose preview is then cleared.
    SetInfo();
}

void CraftPanel::Open() { gameObject()->SetActive(true); }

void CraftPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine CraftPanel::BackKey() {
    OnBackClick();
    engine::NextFrame frame;
    co_await frame;
}

void CraftPanel::SetInfo() {
    CraftScrollCon* list = widgets._ScrollController;
    _SelectBpInven = list ? list->_CurrBlueprintInven() : nullptr;
    SetArmoryInfo(_SelectBpInven);
    if (widgets._TextCount)
        widgets._TextCount->SetText(engine::Composite("{0}/{1}", {list ? list->_Count : 0, armory::ShowableBlueprints(TableRows::Store())}));
}

void CraftPanel::SetArmoryInfo(const BlueprintRow& bpInven) {
    _SelectBpInven = bpInven;
    const ServerData& store = TableRows::Store();
    // Null both when nothing is selected and when the tables lack the blueprint or its armory;
    // everything below then shows its blank state.
    const Armory_Info* armory = bpInven ? armory::RowsOf(store, bpInven->bp_id.str()).armory : nullptr;
    armory::InfoBoard& info = widgets._Info;
    if (info._ArmoryInfo) {
        info._ArmoryInfo->Fill(armory);
        info._ArmoryInfo->SetType(armory);
        if (info._ArmoryInfo->widgets._Text_LV) info._ArmoryInfo->widgets._Text_LV->SetText(armory ? "LV.1" : "-");
    }
    std::optional<Define::ArmoryCalcStat> stat;
    if (armory) {
        // RowsOf gives a plain pointer while the calculation takes a Ref, so the list is searched
        // for the row at that very address.
        const engine::Ref<Armory_Info> ref =
            TableRows::FindRef(store.List_Armory, [&](const Armory_Info& a) { return &a == armory; });
        stat.emplace(ref);
        // ShowValues takes the three values by position, here hp, def, avoid.
        const float v[3] = {stat->_ArmoryStat.hp, stat->_ArmoryStat.def, stat->_ArmoryStat.avoid};
        info.ShowValues(v);
    } else {
        info.ShowValues(nullptr);
    }
    // Points at a local value that ends with this function. Without an armory a null is passed
    // instead.
    if (info._WeaponTable) info._WeaponTable->SetStat(stat ? &*stat : static_cast<const Define::ArmoryCalcStat*>(nullptr));
}

void CraftPanel::OnBackClick() {
    B_SoundManager::PlayClick();
    // Back leads to the storage panel, whichever screen was open before.
    if (PanelManager::Instance) PanelManager::Instance->OpenStorage();
}

void CraftPanel::OnHelpClick() {
    B_SoundManager::PlayClick();
    screenui::OpenHelp("pt0007", true);
}

void CraftPanel::OnPropertyChange(const std::string& property) {
    // Relies on the old toggle's off event coming before the new one's on event. Going from all to
    // navy, the first brings "", which equals the current filter and returns; the second brings
    // "ab0002", which differs and rebuilds the grid.
    if (_PropertySort == property) return;
    _PropertySort = property;
    if (widgets._ScrollController) widgets._ScrollController->SetList(_PropertySort);
    SetInfo();
}

void CraftPanel::SetToggle(const std::string& property) {
    CraftScrollCon* list = widgets._ScrollController;
    if (!list) return;
    // The branch is given here by its character and not by its "ab" id; any other text, the empty
    // one included, picks the toggle for all.
    engine::Toggle* toggle = list->_ToggleALL;
    if (property == "陸") toggle = list->_ToggleGround;
    else if (property == "海") toggle = list->_ToggleNavy;
    else if (property == "空") toggle = list->_ToggleAir;
    // A toggle that is already on has no change to report, so its handler cannot be counted on to
    // rebuild the grid; it is done directly.
    if (toggle->isOn()) {
        list->SetList(_PropertySort);
        SetInfo();
    }
    // For a toggle that was off, this change runs OnPropertyChange, which stores the filter and
    // rebuilds the grid.
    toggle->SetIsOn(true);
}
