/*
 * Runs the storage screen as a switch between two views, the depot grid and the material mix.
 * Create builds the widgets and ties the boards to a director; Init, which must follow before the
 * buttons respond, finds that director and connects the clicks. A click that changes the view goes
 * through _State, which stores the state and then has SetState move the boards through the
 * director and show or hide the bottom strip. In the mix view the chooser's material event feeds
 * the recipe board. Hiding the screen makes the director drop its routines and tweens and put the
 * boards back in the storage layout.
 */
#include "base/StoragePanel.h"

#include "commanders/CharLook.h"
#include "armory/ArmoryInfoBoard.h"
#include "base/BaseMixBoard.h"
#include "base/MixBoard.h"
#include "base/StorageScrollCon.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/MaterialInvenOpener.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"

#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace tw = engine::tween;
using Define::TableRows;

using charshow::Show;

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};
// Under the back line, which ends 135 below the top.
constexpr float kBoardTop = -140;

void BoardSound() {
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "board_down", "Bullet", 0);
}

}  // namespace

// ---- director ----

void StoragePanelDirector::SetState(STATE state) {
    if (state == STATE::mix) {
        StartRoutine(BaseBoardDown(), "BaseBoardDown");
        StartRoutine(SetMix(), "SetMix");
        return;
    }
    StartRoutine(BaseBoardUp(), "BaseBoardUp");
    // The slide out is wanted only when the mix board is showing; a switch to storage from the
    // storage view just shows the base board and its buttons again.
    if (_MixBoard && _MixBoard->gameObject()->activeInHierarchy()) StartRoutine(ResetMix(), "ResetMix");
}

engine::Routine StoragePanelDirector::BaseBoardDown() {
    Show(_ButtonGroup, false);
    BoardSound();
    Show(_BaseBoard, false);
    co_return;
}

// The board slides from where ResetDirect or ResetMix left it, normally 410, to 0 in 0.3 seconds.
engine::Routine StoragePanelDirector::SetMix() {
    // The recipe board first: the chooser's showing selects a material and fills it.
    Show(_MixBoard, true);
    Show(_BaseMixBoard, true);
    if (_MixBoard) tw::AnchorPosY(_MixBoard, kMixIn, kSeconds);
    co_return;
}

engine::Routine StoragePanelDirector::BaseBoardUp() {
    Show(_ButtonGroup, true);
    BoardSound();
    Show(_BaseBoard, true);
    co_return;
}

// The chooser goes at once, but the recipe board has to stay active until its slide of 0.3 seconds
// is over, or the movement would not be seen.
engine::Routine StoragePanelDirector::ResetMix() {
    if (_MixBoard) tw::AnchorPosY(_MixBoard, kMixOut, kSeconds);
    Show(_BaseMixBoard, false);
    auto slid = engine::WaitForSeconds(kSeconds);
    co_await slid;
    Show(_MixBoard, false);
}

// The storage layout with no animation, used after building and whenever the screen hides. It
// leaves _BaseBoard's visibility alone and resets just its position.
void StoragePanelDirector::ResetDirect() {
    if (_BaseBoard) _BaseBoard->SetAnchoredPosition({0, 0});
    if (_MixBoard) _MixBoard->SetAnchoredPosition({0, kMixOut});
    Show(_ButtonGroup, true);
    Show(_MixBoard, false);
    Show(_BaseMixBoard, false);
}

// Order matters: the routines and tweens are ended first, because one still running could move or
// hide a board after the reset.
void StoragePanelDirector::OnDisable() {
    StopAllRoutines();
    for (engine::RectTransform* rt : {_BaseBoard, _MixBoard})
        if (rt) tw::Kill(rt);
    ResetDirect();
}

// ---- screen ----

void StoragePanel::RegisterTemplate() {
    // The template's name comes from the panel table, indexed by the enum value, so the table and
    // the enum have to stay in step. The check keeps a second call from registering it again.
    const char* name = Define::kPanelClass[static_cast<int>(Define::Panel::Strorage)];
    if (!engine::Templates::Has(name))
        engine::Templates::Register(name, [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

StoragePanel* StoragePanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("StoragePanel", parent);
    auto* p = root->gameObject()->AddComponent<StoragePanel>();
    Widgets& w = p->widgets;
    engine::RectTransform* holder = screenui::Box("BoardHolder", root, kTop, {0, kBoardTop}, {700, 0});
    // Starts 20 below the grid, whose height comes from StorageScrollCon.
    engine::RectTransform* bottom = screenui::Panel("_BottomBoard", root, kTop, {0, kBoardTop - StorageScrollCon::kBoardHeight - 20}, {700, 220}, PopupLook::kPanel);
    w._BottomBoard = bottom->gameObject();
    w._Controller = StorageScrollCon::Build(holder, bottom);
    // The button belongs to the grid's controller; the pointer is kept here as well so that Init
    // can connect it like the others.
    w._Button_Sell = w._Controller->widgets._Button_Sell;

    engine::RectTransform* mixHolder = screenui::Box("MixHolder", root, kTop, {0, kBoardTop}, {700, 0});
    w._MixBoard = MixBoard::Build(mixHolder);
    w._BaseMixBoard = BaseMixBoard::Build(root);

    engine::RectTransform* group = screenui::Box("_ButtonGroup", root, {0.5f, 0}, {0, 40}, {700, 100});
    w._ButtonMix = screenui::Button("_ButtonMix", group, {0.5f, 0.5f}, {-170, 0}, {300, 90}, "조합", true);
    w._ButtonMaking = screenui::Button("_ButtonMaking", group, {0.5f, 0.5f}, {170, 0}, {300, 90}, "제작", true);

    auto* director = root->gameObject()->AddComponent<StoragePanelDirector>();
    director->_BaseBoard = engine::RectTransform::Of(w._Controller->gameObject());
    director->_ButtonGroup = group;
    director->_BaseMixBoard = engine::RectTransform::Of(w._BaseMixBoard->gameObject());
    director->_MixBoard = engine::RectTransform::Of(w._MixBoard->gameObject());
    // Needs the director's boards assigned just above, and leaves the mix boards hidden before the
    // screen is first shown.
    director->ResetDirect();

    const armory::BackLine line = armory::MakeBackLine(root, "창고");
    w._ButtonBack = line.back;
    w._ButtonHelp = screenui::Button("_ButtonHelp", line.root, {0, 0.5f}, {250, 0}, {52, 52}, "?", false);
    w._ButtonMaterial = screenui::Button("_ButtonMaterial", line.root, {1, 0.5f}, {-8, 0}, {180, 52}, "보유 재료", false);
    w._TopGoods = TopGoods::Create(root);
    return p;
}

// Runs its body once: connecting the listeners a second time would make every click act twice.
void StoragePanel::Init() {
    if (initialised_) return;
    initialised_ = true;
    // Until this is set, SetState skips the board movement and changes just the strip and the
    // chooser.
    _Director = gameObject()->GetComponent<StoragePanelDirector>();
    Widgets& w = widgets;
    if (w._ButtonBack) w._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (w._ButtonHelp) w._ButtonHelp->onClick.AddListener([this] { OnHelpClick(); });
    if (w._ButtonMix) w._ButtonMix->onClick.AddListener([this] { OnMixClick(); });
    if (w._ButtonMaking) w._ButtonMaking->onClick.AddListener([this] { OnMakingClick(); });
    if (w._Button_Sell) w._Button_Sell->onClick.AddListener([this] { OnSellClick(); });
    if (w._ButtonMaterial) w._ButtonMaterial->onClick.AddListener([this] { OnMaterialClick(); });
    if (w._BaseMixBoard) w._BaseMixBoard->_OnChangeMat.AddListener([this](const Material_Info& m) { OnChangeMixInfo(m); });
}

// Registering makes this the inventory screen that a slot purchase redraws. Help belongs to the
// mix view, so it starts hidden.
void StoragePanel::Open() {
    gameObject()->SetActive(true);
    ui::Service<ui::InventorySlotScreen>::Register(this);
    Show(widgets._ButtonHelp, false);
}

// Unregisters before hiding, so a purchase answer can't reach a screen that is already off.
// Switching the object off also brings the director's OnDisable.
void StoragePanel::Dismiss() {
    ui::Service<ui::InventorySlotScreen>::Unregister(this);
    gameObject()->SetActive(false);
}

// The back key does the same as the back button, then holds the routine for one more frame.
engine::Routine StoragePanel::BackKey() {
    OnBackClick();
    engine::NextFrame frame;
    co_await frame;
}

// The state is stored before the boards change, because showing and filling the chooser can raise
// its material event, and OnChangeMixInfo drops that event unless m_State is already mix. Calling
// SetState directly would leave m_State behind.
void StoragePanel::_State(STATE state) {
    m_State = state;
    SetState(state);
}

// Goes back one level at a time: from the mix to the storage view, and from there to the main
// screen.
void StoragePanel::OnBackClick() {
    B_SoundManager::PlayClick();
    if (m_State == STATE::mix) {
        _State(STATE::storage);
        Show(widgets._ButtonHelp, false);
        return;
    }
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}

void StoragePanel::OnMixClick() {
    B_SoundManager::PlayClick();
    _State(STATE::mix);
    Show(widgets._ButtonHelp, true);
}

void StoragePanel::OnHelpClick() {
    B_SoundManager::PlayClick();
    screenui::OpenHelp("pt0014", true);
}

// The craft screen opens only for a player with at least one blueprint row; otherwise an alert
// says there are none.
void StoragePanel::OnMakingClick() {
    B_SoundManager::PlayClick();
    if (!TableRows::Store().List_User_Blueprint.empty()) {
        if (PanelManager::Instance) PanelManager::Instance->OpenCraft();
        return;
    }
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("보유한 설계도 없음", "");
}

void StoragePanel::OnSellClick() {
    B_SoundManager::PlayClick();
    StorageScrollCon* grid = widgets._Controller;
    // Nothing may be selected, or the selection may be a cell without an item, whose id is empty;
    // neither opens the sell popup.
    if (!grid || !grid->_SelectItemInfo() || grid->_SelectItemInfo()->_ID.empty()) return;
    if (PopupManager::Instance)
        PopupManager::Instance->OpenSellItem(ui::feed::SellItemPopup::STATE::sell, *grid->_SelectItemInfo());
}

void StoragePanel::OnMaterialClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) ui::OpenMaterialInven(*PopupManager::Instance);
}

// The bottom strip describes the grid's selection, so it goes away together with the grid. The
// chooser is refilled on every entry to the mix.
void StoragePanel::SetState(STATE state) {
    if (_Director) _Director->SetState(state);
    if (state == STATE::mix) {
        if (widgets._BaseMixBoard) widgets._BaseMixBoard->SetInfo();
        Show(widgets._BottomBoard, false);
    } else {
        Show(widgets._BottomBoard, true);
    }
}

void StoragePanel::OnChangeMixInfo(const Material_Info& material) {
    // Material events that arrive in the storage view are ignored, as the recipe board is hidden
    // or sliding out then.
    if (m_State == STATE::mix && widgets._MixBoard) widgets._MixBoard->SetInfo(material);
}

void StoragePanel::SetSlotAddButton(int nType) {
    // Of the slot kinds only 2 concerns the depot grid; a purchase of another kind changes nothing
    // here.
    if (nType == 2 && widgets._Controller) widgets._Controller->SetDepotSlotAddButon();
}

void StoragePanel::RefreshGoods() {
    if (widgets._TopGoods) widgets._TopGoods->RefreshGoods(true);
}
