// Where the commander screen's widgets sit: the currency bar on top, the illustration with its top
// line on the left, the shared list on the right, the detail board and the list board's buttons
// along the bottom, the other boards over the top half.
#include "commanders/CharBotInfo.h"
#include "commanders/CharCompose.h"
#include "commanders/CharEquip.h"
#include "commanders/CharFormation.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharSubBoard.h"
#include "commanders/CharTacticalTraining.h"
#include "commanders/CharacterPanel.h"
#include "ui/PopupLook.h"
#include "ui/TopGoods.h"
#include "ui/widgets/StateDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
}

CharacterPanel* CharacterPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("CharacterPanel", parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    CharacterPanel* p = root->gameObject()->AddComponent<CharacterPanel>();
    Widgets& widgets = p->widgets;

    // The illustration column on the left, clipped; inside it the area is laid out in units twice
    // the canvas's (the layouts' sizes and places), so its holder is at half scale.
    // (Widgets are placed by the corner at their anchor.)
    engine::RectTransform* clip = charui::Box("IlluClip", root, {0, 1}, {5, -190}, {240, 720});
    clip->gameObject()->AddComponent<engine::RectMask2D>();
    widgets._IlluClip = clip;
    // The layouts' sizes drive this box; the pictures follow at half their distances.
    widgets._Mask = charui::Box("_Mask", root, kCentre, {0, 0}, kTallMask);
    widgets._Image_CharacterBack = charui::Picture("_Image_CharacterBack", clip, kCentre, {-21, 25}, {250, 500});
    // The back copy reads as the portrait's shadow.
    widgets._Image_CharacterBack->SetColor({0.3f, 0.32f, 0.4f, 1});
    engine::RectTransform* illu = charui::Box("_Image_Character", clip, kCentre, {0, 0}, {250, 500});
    widgets._Image_Character = illu->gameObject()->AddComponent<engine::RawImage>();
    widgets._Button_Illu = illu->gameObject()->AddComponent<engine::Button>();
    widgets._Rect_Grade = charui::Box("_Rect_Grade", root, {0, 1}, {10, -90}, {60, 60});
    widgets._Image_Grade = charui::Picture("_Image_Grade", widgets._Rect_Grade, kCentre, {0, 0}, {56, 56});
    widgets._Image_Property = charui::Picture("_Image_Property", root, {0, 1}, {76, -96}, {48, 48});
    widgets._Text_Lv = charui::Label("_Text_Lv", root, {0, 1}, {132, -88}, {180, 30}, PopupLook::kSmallSize);
    widgets._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_Lv->SetColor({1, 1, 0, 1});
    widgets._Text_name = charui::Label("_Text_name", root, {0, 1}, {132, -122}, {180, 40}, PopupLook::kBodySize);
    widgets._Text_name->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The shared list.
    widgets._ListScroll = charui::Box("_ListScroll", root, kCentre, {125, 59.75f}, {470, 785});
    widgets._ScrollMask = charui::Panel("_ScrollMask", widgets._ListScroll, kCentre, {0, 0}, {470, 785},
                                  engine::Color::FromHex(0x222D3A));
    engine::GameObject* controllerObject = engine::GameObject::Create("_ScrollController", widgets._ListScroll);
    widgets._ScrollController = controllerObject->AddComponent<CharListScrollController>();
    widgets._ScrollController->SetParentPanel(p);
    widgets._ScrollController->widgets.scrollView = CharListScrollView::Build(widgets._ScrollMask);
    widgets._Text_Count = charui::Label("_Text_Count", root, {1, 1}, {-215, -110}, {110, 44}, PopupLook::kBodySize);
    widgets._ScrollController->widgets._DropDown = CharListScrollController::BuildDropDown(root);
    engine::RectTransform::Of(widgets._ScrollController->widgets._DropDown->gameObject())->SetAnchoredPosition({-10, -100});

    // Detail board and the boards.
    widgets._CharBotInfo = CharBotInfo::Build(root);
    widgets._CharList = CharList::Build(root, p);
    widgets._CharGrowth = CharGrowth::Build(root, p);
    widgets._CharEquip = CharEquip::Build(root, p);
    widgets._CharCompose = CharCompose::Build(root, p);
    widgets._CharUnion = CharSubBoard::Build(root, p, "CharUnion", "연합전 배치");
    for (engine::Behaviour* b : {static_cast<engine::Behaviour*>(widgets._CharGrowth), static_cast<engine::Behaviour*>(widgets._CharEquip),
                                 static_cast<engine::Behaviour*>(widgets._CharCompose), static_cast<engine::Behaviour*>(widgets._CharUnion)})
        b->gameObject()->SetActive(false);

    // The training board covers the lower half once the list and detail board have slid away.
    widgets._CharTT = CharTacticalTraining::Build(root, p);

    // The armory option menu over everything, behind its full-screen catcher.
    widgets._Button_Armory = charui::Button("_Button_Armory", root, {0, 1}, {10, -918}, {110, 60}, "병기", false);
    engine::RectTransform* option = charui::Box("_Obj_Option", root, kCentre, {0, 0}, {720, 1280});
    option->StretchToParent();
    widgets._Obj_Option = option->gameObject();
    engine::RectTransform* outside = charui::Box("_Button_OutSide", option, kCentre, {0, 0}, {720, 1280});
    outside->StretchToParent();
    outside->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.4f});
    widgets._Button_OutSide = outside->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* menu = charui::Panel("Menu", option, {0, 1}, {180, -760}, {240, 260}, PopupLook::kPanel);
    widgets._Button_ArmoryDetail = charui::Button("_Button_ArmoryDetail", menu, {0.5f, 1}, {0, -40}, {220, 64}, "병기 상세", false);
    widgets._Button_ChangeArmroy = charui::Button("_Button_ChangeArmroy", menu, {0.5f, 1}, {0, -110}, {220, 64}, "병기 교체", false);
    widgets._Button_EquipArmory = charui::Button("_Button_EquipArmory", menu, {0.5f, 1}, {0, -180}, {220, 64}, "병기 장착", false);
    widgets._Button_UnequipArmory = charui::Button("_Button_UnequipArmory", menu, {0.5f, 1}, {0, -180}, {220, 64}, "병기 해제", false);
    widgets._Obj_Option->SetActive(false);

    widgets._CharFormation = CharFormation::Build(root);

    widgets._TopGoods = TopGoods::Create(root);
    return p;
}
