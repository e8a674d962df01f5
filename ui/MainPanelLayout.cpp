// Where the home screen's widgets sit (the regions of the house look).
#include "ui/MainPanel.h"

#include "ui/MainPanelWidgets.h"
#include "ui/PopupLook.h"
#include "ui/TopGoods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;
constexpr engine::Color kBadge = engine::Color::FromHex(0xD9534F);
// Anchors are fractions of the parent with y counted upwards, so {0, 1} is the top left corner and
// offsets down from the top edge are negative.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottom{0.5f, 0};

// Sits on the parent's top right corner and starts hidden; the Refresh methods switch it on once
// an answer calls for it.
engine::GameObject* Badge(engine::Transform* parent) {
    engine::RectTransform* rt = homeui::Panel("Issue", parent, {1, 1}, {-4, -4}, {24, 24}, kBadge);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// An "On" and an "Off" twin at one place; the Off one is shown first.
void Twins(engine::Transform* parent, const std::string& name, const std::string& label, float y,
           engine::Button*& on, engine::Button*& off) {
    on = homeui::Button("_Button_" + name + "_On", parent, kTopRight, {-56, y}, {96, 80}, label, true);
    off = homeui::Button("_Button_" + name + "_Off", parent, kTopRight, {-56, y}, {96, 80}, label, false);
    on->gameObject()->SetActive(false);
}

}  // namespace

// Builds the tree and fills the widgets, but attaches no click listeners. UISetting does that from
// the pointers set here, so Init has to come after this. Creation order matters too: later
// siblings lie over earlier ones.
MainPanel* MainPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("MainPanel", parent);
    root->StretchToParent();
    // Hidden before the children are made, so nothing shows half built; Open switches the panel
    // on.
    root->gameObject()->SetActive(false);
    engine::Transform* t = root;

    auto* map = homeui::Panel("_Trans_WorldMap", t, {0.5f, 0.5f}, {0, -40}, {720, kWorldMapHeight},
                              engine::Color::FromHex(0x1B2430));
    // The map itself belongs to the campaign, which registers it when the game has it.
    if (engine::Templates::Has(kWorldMapTemplate)) engine::Templates::Instantiate(kWorldMapTemplate, map);
    // Info over the map, then the buttons over both.
    auto* info = homeui::Panel("TopInfo", t, {0.5f, 1}, {0, -80}, {720, 120}, PopupLook::kPanel);
    auto* icon = homeui::Box("_Image_MainChar", info, {0, 0.5f}, {60, 0}, {100, 100});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    // The portrait takes no touches, so it cannot block what lies beneath it.
    image->SetRaycastTarget(false);
    // Name, level and union in one column beside the portrait, so a long union name meets nothing.
    auto* nick = homeui::Label("_Text_UserName", info, {0, 0.5f}, {300, 34}, {360, 40}, PopupLook::kBodySize);
    auto* level = homeui::Label("_Text_Level", info, {0, 0.5f}, {300, -2}, {360, 32}, PopupLook::kSmallSize);
    auto* union_ = homeui::Label("_Text_UnionName", info, {0, 0.5f}, {300, -36}, {360, 32}, PopupLook::kSmallSize);

    auto* bar = TopGoods::Create(t);

    MainPanel* p = root->gameObject()->AddComponent<MainPanel>();
    p->widgets._Trans_WorldMap = map;
    p->widgets._Image_MainChar = image;
    p->widgets._Text_UserName = nick;
    p->widgets._Text_Level = level;
    p->widgets._Text_UnionName = union_;
    p->widgets._TopGoods = bar;

    // The rows step down by 90 with buttons 80 high, which leaves 10 between them. The Off twins
    // show until the first refresh.
    Twins(t, "Dispatch", "파견", -270, p->widgets._Button_Dispatch_On, p->widgets._Button_Dispatch_Off);
    Twins(t, "Mail", "우편", -360, p->widgets._Button_Mail_On, p->widgets._Button_Mail_Off);
    Twins(t, "Friend", "친구", -450, p->widgets._Button_Friend_On, p->widgets._Button_Friend_Off);
    Twins(t, "Union", "연합", -540, p->widgets._Button_Union_On, p->widgets._Button_Union_Off);

    // These continue the same 90 step on the left edge, at -630, -720 and -810.
    p->widgets._Button_Shop = homeui::Button("_Button_Shop", t, kTopLeft, {56, -630}, {96, 80}, "상점", false);
    p->widgets._Button_GachaShop = homeui::Button("_Button_GachaShop", t, kTopLeft, {56, -720}, {96, 80}, "뽑기", false);
    p->widgets._ObjFree = Badge(p->widgets._Button_GachaShop->transform());
    // The label is empty because the remaining time is written over the button's middle. It stays
    // hidden until InitData finds the special shop open.
    p->widgets._Button_SpecialShop = homeui::Button("_Button_SpecialShop", t, kTopLeft, {56, -810}, {96, 80}, "", true);
    p->widgets._Text_RemainTime = homeui::Label("_Text_RemainTime", p->widgets._Button_SpecialShop->transform(), {0.5f, 0.5f},
                                        {0, 0}, {96, 40}, PopupLook::kSmallSize);
    p->widgets._Button_SpecialShop->gameObject()->SetActive(false);

    const char* menu[] = {"_Button_Formation", "_Button_Character", "_Button_Armory", "_Button_Storage",
                          "_Button_Battle"};
    // Paired with the names above by index. The battle button has no label of its own, as the last
    // stage's text is placed on it.
    const char* labels[] = {"편성", "사령관", "병기", "창고", ""};
    engine::Button* buttons[5]{};
    for (int i = 0; i < 5; ++i) {
        // The x offsets run -288, -144, 0, 144 and 288, centred on the bottom edge; at 136 wide
        // the buttons stand 8 apart.
        buttons[i] = homeui::Button(menu[i], t, kBottom, {-288.f + 144.f * static_cast<float>(i), 10}, {136, 100},
                                    labels[i], i == 4);
    }
    // The indices follow the order of the menu array, so reordering that array means changing
    // these as well.
    p->widgets._Button_Formation = buttons[0];
    p->widgets._Button_Character = buttons[1];
    p->widgets._Button_Armory = buttons[2];
    p->widgets._Button_Storage = buttons[3];
    p->widgets._Button_Battle = buttons[4];
    p->widgets._Text_LastStage = homeui::Label("_Text_LastStage", p->widgets._Button_Battle->transform(), {0.5f, 0.5f}, {0, 0},
                                       {136, 60}, PopupLook::kTitleSize);
    engine::RectTransform* choice = engine::RectTransform::Create("_BattleChoice", t);
    choice->StretchToParent();
    // Only this container is switched on and off, so whatever the template builds inside it is
    // hidden with it.
    choice->gameObject()->SetActive(false);
    p->widgets._BattleChoice = choice->gameObject();
    // The menu's contents belong to the campaign, which registers them when the game has it.
    if (engine::Templates::Has(kBattleChoiceTemplate)) engine::Templates::Instantiate(kBattleChoiceTemplate, choice);

    p->widgets._Button_Record = homeui::Button("_Button_Record", t, kTopLeft, {56, -270}, {96, 80}, "기록", false);
    p->widgets._RecordIssue = Badge(p->widgets._Button_Record->transform());
    // A touch anywhere beside the open list folds it away.
    p->widgets._Button_RecordBack = homeui::Button("_Button_RecordBack", t, {0.5f, 0.5f}, {0, 0}, {720, 1280}, "", false);
    // Zero alpha makes the button invisible while its image stays in place as the touch area.
    p->widgets._Button_RecordBack->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // Made after the other buttons and before the list: while active it covers the former, but the
    // list's own entries stay above it and can be pressed.
    p->widgets._Button_RecordBack->gameObject()->SetActive(false);
    p->widgets._RecordList = homeui::Box("_RecordList", t, kTopLeft, {7, -310}, {kRecordListWidth, 0});
    // With the pivot at the top left, the upper edge stays at -310 and a change of height moves
    // only the lower one; at kRecordListHeight it reaches -310 - 376 = -686.
    p->widgets._RecordList->SetPivot({0, 1});
    const char* entries[] = {"_Button_Attendance", "_Button_Achievements", "_Button_Mission", "_Button_Book"};
    const char* entryLabels[] = {"출석", "업적", "임무", "도감"};
    engine::Button* list[4]{};
    for (int i = 0; i < 4; ++i) {
        // Offsets are -48, -140, -232 and -324: a step of 92 for entries 84 high, 8 apart. A fifth
        // entry would need a larger kRecordListHeight.
        list[i] = homeui::Button(entries[i], p->widgets._RecordList, {0.5f, 1}, {0, -48.f - 92.f * static_cast<float>(i)},
                                 {90, 84}, entryLabels[i], false);
    }
    p->widgets._Button_Attendance = list[0];
    p->widgets._Button_Achievements = list[1];
    p->widgets._Button_Mission = list[2];
    p->widgets._Button_Book = list[3];
    // Indices 1 and 2 are the achievements and the missions, the two entries whose answers can
    // also light the record button's badge.
    p->widgets._AcheveIssue = Badge(list[1]->transform());
    p->widgets._MissionIssue = Badge(list[2]->transform());
    // Starts folded, hidden and with height 0, the same state ResetRecordList returns it to.
    p->widgets._RecordList->gameObject()->SetActive(false);
    // The battle-mode menu covers every other widget of the screen.
    choice->SetAsLastSibling();
    return p;
}
