// Where the formation screen's widgets sit: the currency bar on top, the back button, team title,
// help button and team tabs below it, the power line, the six slot cards in two columns, the
// bottom board; the list view's list board, preview card and detail board wait off screen.
#include "commanders/CharBotInfo.h"
#include "commanders/CharLook.h"
#include "commanders/FormationItemInfo.h"
#include "commanders/FormationListScrollCon.h"
#include "commanders/FormationPanel.h"
#include "ui/PopupLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/StateDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Card centres: two columns, three rows.
constexpr engine::Vec2 kAnchors[FormationPanel::kSlots] = {{-160, 215}, {160, 215}, {-160, -55},
                                                           {160, -55},  {-160, -325}, {160, -325}};

// Builds one team tab for the 1-based team number n. The centres are 170 apart around the middle
// of the screen: n = 1 gives x = -255, n = 2 gives -85, n = 4 gives 255. With boxes 160 wide that
// leaves 10 units between neighbours, so a change of width needs a change of step.
engine::Toggle* TeamTab(engine::Transform* parent, int n) {
    const float x = -255.0f + 170.0f * static_cast<float>(n - 1);
    engine::RectTransform* box = charui::Panel("_Toggle_Team" + std::to_string(n), parent, {0.5f, 1}, {x, -170},
                                               {160, 56}, PopupLook::kBorder);
    // The toggle sits on this box, so the box's own image has to take raycasts for a press to
    // reach it.
    box->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    // The accent panel is the toggle's graphic, which shows only while the toggle is on. It has
    // the box's full size, so the chosen tab looks filled.
    engine::RectTransform* on = charui::Panel("On", box, kCentre, {0, 0}, {160, 56}, PopupLook::kAccent);
    toggle->SetGraphic(on->gameObject()->GetComponent<engine::Image>());
    charui::Label("Label", box, kCentre, {0, 0}, {160, 56}, PopupLook::kBodySize)
        ->SetText("TEAM " + std::string(n < 10 ? "0" : "") + std::to_string(n));
    // No listener is attached here; the caller gets a bare toggle and stores it.
    return toggle;
}

}  // namespace

// Builds the whole widget tree under parent and returns the panel component on its root. The root
// is switched off before the other components are added and is not switched on again here, so the
// screen stays hidden until something activates it.
FormationPanel* FormationPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("FormationPanel", parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    FormationPanel* p = root->gameObject()->AddComponent<FormationPanel>();
    // A reference, not a copy: each assignment through w below fills the panel's own widgets.
    Widgets& w = p->widgets;

    w._Button_Back = charui::Button("_Button_Back", root, {0, 1}, {10, -96}, {120, 56}, "뒤로", false);
    w._Text_Team = charui::Label("_Text_Team", root, {0.5f, 1}, {0, -96}, {300, 56}, PopupLook::kTitleSize);
    w._Text_Team->SetText("TEAM 01");
    w._Button_Help = charui::Button("_Button_Help", root, {1, 1}, {-10, -96}, {64, 56}, "", false);
    charui::Label("Mark", w._Button_Help->transform(), kCentre, {0, 0}, {64, 56}, PopupLook::kTitleSize)->SetText("?");
    // Tabs are numbered from 1 but stored from 0, so TEAM 01 is _Toggle_Team[0].
    for (int n = 1; n <= 4; ++n) w._Toggle_Team[static_cast<size_t>(n - 1)] = TeamTab(root, n);

    // The title, tabs and power line hang from the top edge at -96, -170 and -236. Each is 56
    // high, which leaves gaps of 18 and 10 units; making one row taller means moving those below
    // it.
    engine::RectTransform* power = charui::Panel("Power", root, {0.5f, 1}, {0, -236}, {700, 56}, PopupLook::kPanel);
    charui::Label("Caption", power, {0, 0.5f}, {16, 0}, {160, 56}, PopupLook::kBodySize)->SetText("전투력");
    w._Text_BPCount = charui::Label("_Text_BPCount", power, kCentre, {0, 0}, {240, 56}, PopupLook::kTitleSize);
    w._Text_BPCount->SetColor({1, 0.647f, 0.188f, 1});
    w._Text_BPChange = charui::Label("_Text_BPChange", power, {1, 0.5f}, {-16, 0}, {200, 56}, PopupLook::kBodySize);
    w._Text_BPChange->SetAlignment(engine::TextAnchor::MiddleRight);
    // Starts hidden, as there is no power change to show while the screen is being built.
    w._Text_BPChange->gameObject()->SetActive(false);

    // The card template: the cards are built under each anchor; this placeholder is then hidden.
    w._FormationItem = charui::Box("_FormationItem", root, kCentre, {0, 0}, FormationItemInfo::kSize)->gameObject();
    // Object names count from 1 and indices from 0. Slots run left to right, then down: index 3,
    // named _Pos4, is the right card of the middle row at (160, -55).
    for (int i = 0; i < kSlots; ++i)
        w._Pos[static_cast<size_t>(i)] =
            charui::Box("_Pos" + std::to_string(i + 1), root, kCentre, kAnchors[i], FormationItemInfo::kSize);

    w._FormBottom = charui::Panel("_FormBottom", root, {0.5f, 0}, {0, 0}, {720, 110}, PopupLook::kPanel);
    charui::Label("Hint", w._FormBottom, kCentre, {0, 0}, {680, 40}, PopupLook::kBodySize)->SetText(ui::LabelText("편성 안내"));

    // The list view.
    w._ChangeInfo = FormationItemInfo::Build(root, "_ChangeInfo");
    engine::RectTransform::Of(w._ChangeInfo->gameObject())->SetAnchoredPosition({-143, -10});
    w._ChangeInfo->gameObject()->SetActive(false);
    // The hidden y of -246 is 6 units more than the board's height of 240, so the whole board
    // waits below the bottom edge. A taller board needs a lower hidden position.
    w._Rect_CharBot = charui::Box("_Rect_CharBot", root, {0.5f, 0}, {0, kCharBotHiddenY}, {720, 240});
    w._CharBotInfo = CharBotInfo::Build(w._Rect_CharBot);
    engine::RectTransform::Of(w._CharBotInfo->gameObject())->SetAnchoredPosition({0, 30});
    // The panel is 290 wide, 145 to each side of its centre. Shown at x = 215 its right edge is at
    // 360, half the 720 width of the bottom board; at the hidden x = 550 its left edge is at 405,
    // beyond that.
    w._CharScroll = charui::Panel("_CharScroll", root, kCentre, {kScrollHiddenX, kScrollY}, {290, 740}, PopupLook::kPanel);
    w._Text_Count = charui::Label("_Text_Count", w._CharScroll, {0, 1}, {8, -10}, {80, 50}, PopupLook::kBodySize);
    // The list starts 80 above the panel's bottom, clear of the change button that takes up 10 to
    // 70. It ends at 660 of 740, which leaves the top 80 for the count label.
    engine::RectTransform* listArea = charui::Box("ListArea", w._CharScroll, {0.5f, 0}, {0, 80}, {280, 580});
    engine::GameObject* controller = engine::GameObject::Create("_ScrollController", w._CharScroll);
    w._ScrollController = controller->AddComponent<FormationListScrollCon>();
    w._ScrollController->SetParentPanel(p);
    w._ScrollController->widgets.scrollView = FormationScrollView::Build(listArea);
    w._ScrollController->widgets._DropDown = FormationListScrollCon::BuildDropDown(w._CharScroll);
    w._Button_Change = charui::Button("_Button_Change", w._CharScroll, {0.5f, 0}, {0, 10}, {260, 60}, "배치", true);

    w._TopGoods = TopGoods::Create(root);
    return p;
}
