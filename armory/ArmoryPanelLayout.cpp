// Where the armory screen's widgets sit on the portrait canvas: the back line and the currency bar
// on top, the list under them, the info board (name box, stats, weapons), the special-ability
// summary and the action buttons below; a work board slides in over the list, which then moves
// down with the weapons while the buttons and the summary give way.
#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryCompose.h"
#include "armory/ArmoryDecompose.h"
#include "armory/ArmoryGrowUp.h"
#include "armory/ArmoryInfoBoard.h"
#include "armory/ArmoryEnhanceTableSetter.h"
#include "armory/ArmoryEquip.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryPanelDirector.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/WeaponTableSetter.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/DisableButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};

// A holder whose top sits `top` below the canvas's top; the director moves boards inside it.
engine::RectTransform* Holder(const std::string& name, engine::Transform* parent, float top) {
    return screenui::Box(name, parent, kTop, {0, -top}, {700, 0});
}

}  // namespace

ArmoryPanel* ArmoryPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("ArmoryPanel", parent);
    ArmoryPanel* p = root->gameObject()->AddComponent<ArmoryPanel>();
    Widgets& widgets = p->widgets;
    auto* director = root->gameObject()->AddComponent<ArmoryPanelDirector>();
    widgets._Director = director;

    // Info board: its top 500 below the canvas's top in Main.
    engine::RectTransform* infoHolder = Holder("InfoHolder", root, 110);
    engine::RectTransform* info = screenui::Panel("_InfoBoard", infoHolder, kTop, {0, ArmoryPanelDirector::kInfoMain},
                                                  {700, 400}, engine::Color::FromHex(0x24303D));
    director->_InfoBoard = info;
    widgets._ArmoryInfo = ArmoryBaseInfo::Build(info);
    engine::RectTransform::Of(widgets._ArmoryInfo->gameObject())->SetSizeDelta({700, 260});
    widgets._ImageEquipChar = screenui::Picture("_ImageEquipChar", info, {1, 1}, {-76, -70}, {64, 64});
    // In the work modes the weapon table rises to 120 below the board's top: only the first stat
    // row stays clear of it, the others go wholly under it.
    widgets._TextValue = armory::StatRows(info);
    widgets._WeaponTable = WeaponTableSetter::Build(info);
    director->_WeaponTable = engine::RectTransform::Of(widgets._WeaponTable->gameObject());
    director->_WeaponTable->SetAnchoredPosition({0, ArmoryPanelDirector::kWeaponMain});

    widgets._EnhanceTable = ArmoryEnhanceTableSetter::Build(root);
    director->_EnhanceTable = engine::RectTransform::Of(widgets._EnhanceTable->gameObject());
    director->_EnhanceTable->SetAnchoredPosition({0, -905});

    // The action buttons.
    engine::RectTransform* buttons = screenui::Box("_ButtonGroup", root, kTop, {0, -1045}, {700, 220});
    director->_ButtonGroup = buttons;
    widgets._ButtonEquit = screenui::MakeButton<DisableButton>("_ButtonEquit", buttons, {0, 1}, {0, 0}, {170, 70}, "장착", true);
    widgets._ButtonGrowUp = screenui::Button("_ButtonGrowUp", buttons, {0, 1}, {178, 0}, {170, 70}, "성장", true);
    widgets._ButtonCompose = screenui::MakeButton<DisableButton>("_ButtonCompose", buttons, {0, 1}, {356, 0}, {170, 70}, "합성", true);
    widgets._ButtonEnhance = screenui::Button("_ButtonEnhance", buttons, {0, 1}, {534, 0}, {166, 70}, "강화", true);
    widgets._ButtonDecompose = screenui::MakeButton<DisableButton>("_ButtonDecompose", buttons, {0, 1}, {0, -80}, {170, 70}, "분해", false);
    widgets._Button_LockOn = screenui::Button("_Button_LockOn", buttons, {0, 1}, {178, -80}, {170, 70}, "잠금해제", false);
    widgets._Button_LockOff = screenui::Button("_Button_LockOff", buttons, {0, 1}, {178, -80}, {170, 70}, "잠금", false);
    widgets._TextCount = screenui::Label("_TextCount", buttons, {0, 1}, {360, -80}, {150, 70}, PopupLook::kBodySize);
    widgets._Button_SlotAdd = screenui::Button("_Button_SlotAdd", buttons, {0, 1}, {534, -80}, {166, 70}, "슬롯 추가", false);

    // The list under the back line.
    engine::RectTransform* listHolder = Holder("ListHolder", root, 135);
    widgets._ScrollController = ArmoryScrollCon::Build(listHolder);
    director->_ListBoard = engine::RectTransform::Of(widgets._ScrollController->gameObject());
    director->_ListBoard->SetLayout(kTop, kTop, kTop, {0, ArmoryPanelDirector::kListMain}, {700, 365});

    // Work boards, over the list's padded top.
    engine::RectTransform* workHolder = Holder("WorkHolder", root, 135);
    widgets._Compose = ArmoryCompose::Build(workHolder, p);
    director->_ComposeBoard = engine::RectTransform::Of(widgets._Compose->gameObject());
    widgets._GrowUp = ArmoryGrowUp::Build(workHolder, p);
    director->_GrowUpBoard = engine::RectTransform::Of(widgets._GrowUp->gameObject());
    widgets._Decompose = ArmoryDecompose::Build(workHolder, p);
    director->_DecomposeBoard = engine::RectTransform::Of(widgets._Decompose->gameObject());
    widgets._Equip = ArmoryEquip::Build(workHolder, p);
    director->_EquipBoard = engine::RectTransform::Of(widgets._Equip->gameObject());
    for (engine::RectTransform* b : {director->_ComposeBoard, director->_GrowUpBoard, director->_DecomposeBoard, director->_EquipBoard}) {
        b->SetAnchoredPosition({0, ArmoryPanelDirector::kBoardOut});
        b->gameObject()->SetActive(false);
    }

    // The back line and the currency bar on top of everything.
    // Under the currency bar.
    const armory::BackLine line = armory::MakeBackLine(root, "병기");
    widgets._ButtonBack = line.back;
    widgets._TextBack = line.title;
    widgets._ButtonHelp = screenui::Button("_ButtonHelp", line.root, {0, 0.5f}, {250, 0}, {52, 52}, "?", false);
    widgets._ButtonHelp->gameObject()->SetActive(false);
    widgets._TopGoods = TopGoods::Create(root);
    return p;
}
