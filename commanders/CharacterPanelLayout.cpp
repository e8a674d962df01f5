// Where the commander screen's widgets sit: the currency bar on top, the illustration with its top
// line on the left, the shared list on the right, the detail board and the list board's buttons
// along the bottom, the other boards over the top half.
#include "commanders/CharBotInfo.h"
#include "commanders/CharEquip.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharSubBoard.h"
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
    Widgets& w = p->w;

    // The illustration column on the left, clipped; inside it the area is laid out in units twice
    // the canvas's (the layouts' sizes and places), so its holder is at half scale.
    // (Widgets are placed by the corner at their anchor.)
    engine::RectTransform* clip = charui::Box("IlluClip", root, {0, 1}, {5, -190}, {240, 720});
    clip->gameObject()->AddComponent<engine::RectMask2D>();
    // The layouts' sizes drive this box; the pictures follow at half their distances.
    w._Mask = charui::Box("_Mask", root, kCentre, {0, 0}, kTallMask);
    w._Image_CharacterBack = charui::Picture("_Image_CharacterBack", clip, kCentre, {-21, 25}, {250, 500});
    // The back copy reads as the portrait's shadow.
    w._Image_CharacterBack->SetColor({0.3f, 0.32f, 0.4f, 1});
    engine::RectTransform* illu = charui::Box("_Image_Character", clip, kCentre, {0, 0}, {250, 500});
    w._Image_Character = illu->gameObject()->AddComponent<engine::RawImage>();
    w._Button_Illu = illu->gameObject()->AddComponent<engine::Button>();
    w._Rect_Grade = charui::Box("_Rect_Grade", root, {0, 1}, {10, -90}, {60, 60});
    w._Image_Grade = charui::Picture("_Image_Grade", w._Rect_Grade, kCentre, {0, 0}, {56, 56});
    w._Image_Property = charui::Picture("_Image_Property", root, {0, 1}, {76, -96}, {48, 48});
    w._Text_Lv = charui::Label("_Text_Lv", root, {0, 1}, {132, -88}, {180, 30}, PopupLook::kSmallSize);
    w._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Lv->SetColor({1, 1, 0, 1});
    w._Text_name = charui::Label("_Text_name", root, {0, 1}, {132, -122}, {180, 40}, PopupLook::kBodySize);
    w._Text_name->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The shared list.
    w._ListScroll = charui::Box("_ListScroll", root, kCentre, {125, 59.75f}, {470, 785});
    w._ScrollMask = charui::Panel("_ScrollMask", w._ListScroll, kCentre, {0, 0}, {470, 785},
                                  engine::Color::FromHex(0x222D3A));
    engine::GameObject* controllerObject = engine::GameObject::Create("_ScrollController", w._ListScroll);
    w._ScrollController = controllerObject->AddComponent<CharListScrollController>();
    w._ScrollController->SetParentPanel(p);
    w._ScrollController->w.scrollView = CharListScrollView::Build(w._ScrollMask);
    w._Text_Count = charui::Label("_Text_Count", root, {1, 1}, {-215, -110}, {110, 44}, PopupLook::kBodySize);
    w._ScrollController->w._DropDown = CharListScrollController::BuildDropDown(root);
    engine::RectTransform::Of(w._ScrollController->w._DropDown->gameObject())->SetAnchoredPosition({-10, -100});

    // Detail board and the boards.
    w._CharBotInfo = CharBotInfo::Build(root);
    w._CharList = CharList::Build(root, p);
    w._CharGrowth = CharGrowth::Build(root, p);
    w._CharEquip = CharEquip::Build(root, p);
    w._CharCompose = CharSubBoard::Build(root, p, "CharCompose", "합성");
    w._CharUnion = CharSubBoard::Build(root, p, "CharUnion", "연합전 배치");
    w._CharTT = CharSubBoard::Build(root, p, "CharTacticalTraining", "전술훈련");
    for (engine::Behaviour* b : {static_cast<engine::Behaviour*>(w._CharGrowth), static_cast<engine::Behaviour*>(w._CharEquip),
                                 static_cast<engine::Behaviour*>(w._CharCompose), static_cast<engine::Behaviour*>(w._CharUnion),
                                 static_cast<engine::Behaviour*>(w._CharTT)})
        b->gameObject()->SetActive(false);

    // The armory option menu over everything, behind its full-screen catcher.
    w._Button_Armory = charui::Button("_Button_Armory", root, {0, 1}, {10, -918}, {110, 60}, "병기", false);
    engine::RectTransform* option = charui::Box("_Obj_Option", root, kCentre, {0, 0}, {720, 1280});
    option->StretchToParent();
    w._Obj_Option = option->gameObject();
    engine::RectTransform* outside = charui::Box("_Button_OutSide", option, kCentre, {0, 0}, {720, 1280});
    outside->StretchToParent();
    outside->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.4f});
    w._Button_OutSide = outside->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* menu = charui::Panel("Menu", option, {0, 1}, {180, -760}, {240, 260}, PopupLook::kPanel);
    w._Button_ArmoryDetail = charui::Button("_Button_ArmoryDetail", menu, {0.5f, 1}, {0, -40}, {220, 64}, "병기 상세", false);
    w._Button_ChangeArmroy = charui::Button("_Button_ChangeArmroy", menu, {0.5f, 1}, {0, -110}, {220, 64}, "병기 교체", false);
    w._Button_EquipArmory = charui::Button("_Button_EquipArmory", menu, {0.5f, 1}, {0, -180}, {220, 64}, "병기 장착", false);
    w._Button_UnequipArmory = charui::Button("_Button_UnequipArmory", menu, {0.5f, 1}, {0, -180}, {220, 64}, "병기 해제", false);
    w._Obj_Option->SetActive(false);

    w._TopGoods = TopGoods::Create(root);
    return p;
}
