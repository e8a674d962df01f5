// Where the result screen's widgets sit on the battle's 720 x 1280 canvas: the currency bar on
// top, the emblem and stars at the upper right, the selected commander at the upper left, the
// rewards and the six record rows below, the buttons along the bottom edge.
#include "campaign/BattleResultPanel.h"

#include "campaign/ResultPanelDirector.h"
#include "campaign/RewardIcon.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/widgets/ItemDetail.h"

namespace campaign {

namespace {

using screenui::Box;
using screenui::Label;
using screenui::Panel;
using screenui::Picture;

// Builds the result screen in code: root and backdrop first, then the currency bar, emblems,
// stars, commander, arena record, rewards, record board and buttons. Build creates the objects and
// stores their pointers in two Widgets structs: the panel's, which the settlement and navigation
// code use, and the director's, which holds the groups, emblems and stars. Both components sit on
// the same root object. Creation order matters, since a later sibling lies over an earlier one.
// Several groups are left switched off, and the shown panel code switches between the stage and
// arena groups when the screen opens.
constexpr engine::Color kBackdrop{0.106f, 0.141f, 0.188f, 0.97f};
constexpr engine::Color kWinColor = engine::Color::FromHex(0x3CB371);
constexpr engine::Color kLoseColor = engine::Color::FromHex(0xD9534F);
constexpr engine::Color kDrawColor = engine::Color::FromHex(0x6B7480);
constexpr engine::Color kExpBack = engine::Color::FromHex(0x1B2430);
constexpr engine::Vec2 kButtonSize{200, 88};

// An empty holder stretched over its parent, so positions inside it read as they would in the
// parent, and the whole set can be switched on or off through one object.
engine::RectTransform* Group(const char* name, engine::Transform* parent) {
    engine::RectTransform* g = engine::RectTransform::Create(name, parent);
    g->StretchToParent();
    return g;
}

// One outcome's emblem: a disc with its lettering, the white copy for the flash and the glint.
ResultPanelDirector::EmblemSet Emblem(const char* name, const char* lettering, engine::Color color, engine::Transform* parent,
                                      engine::GameObject*& group) {
    // The holder goes out through the group reference and the remaining parts through the returned
    // set. That is how one call fills both the panel's pointer to the outcome and the director's
    // emblem set.
    ResultPanelDirector::EmblemSet set;
    engine::RectTransform* holder = Group(name, parent);
    group = holder->gameObject();
    set.emblem = Panel(std::string(name) + "Emblem", holder, {0.5f, 0.5f}, {0, 0},
                       {ResultPanelDirector::kEmblemSize, ResultPanelDirector::kEmblemSize}, color);
    engine::Text* text = Label("Lettering", set.emblem, {0.5f, 0.5f}, {0, 0}, {280, 80}, 56);
    text->SetText(lettering);
    // The 280 x 80 box given to Label is overridden here: anchors at the parent's corners with a
    // zero size delta make the lettering take the emblem's size, whatever that becomes. The white
    // copy below is stretched the same way.
    engine::RectTransform* letteringBox = engine::RectTransform::Of(text->gameObject());
    letteringBox->SetAnchors({0, 0}, {1, 1});
    letteringBox->SetSizeDelta({0, 0});
    set.anim = set.emblem->gameObject()->AddComponent<engine::Animator>();
    // Each language code names its own state and transition, so a further language needs an entry
    // in this list.
    for (const char* lang : {"KR", "JP"}) {
        set.anim->AddState(lang, 1, true);
        set.anim->AddTransition("", lang, lang);
    }
    // Made after the lettering and fully opaque, so while switched on it covers the disc and its
    // text. It starts off for that reason, as does the glint, which is anchored to the emblem's
    // top edge.
    engine::RectTransform* white = Panel("White", set.emblem, {0.5f, 0.5f}, {0, 0}, {300, 300}, {1, 1, 1, 1});
    white->SetAnchors({0, 0}, {1, 1});
    white->SetSizeDelta({0, 0});
    set.white = white->gameObject()->GetComponent<engine::Image>();
    white->gameObject()->SetActive(false);
    set.twinkle = Panel("Twinkle", set.emblem, {0.5f, 1}, {0, 0}, {300, 24}, {1, 1, 1, 0.45f});
    set.twinkle->gameObject()->SetActive(false);
    return set;
}

}  // namespace

// Creates the whole screen under parent and returns the panel, still hidden. The root is switched
// off before the panel component is added because the panel's OnEnable sends the settlement: that
// has to wait for Open, when the widgets below are bound.
BattleResultPanel* BattleResultPanel::Build(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("BattleResultPanel", parent);
    root->StretchToParent();
    // Bound hidden, as a scene holds it until the battle opens it.
    root->gameObject()->SetActive(false);
    // The backdrop takes the touches that miss the buttons, so they do not reach the battle's
    // widgets underneath.
    auto* backdrop = root->gameObject()->AddComponent<engine::Image>();
    backdrop->SetColor(kBackdrop);
    backdrop->SetRaycastTarget(true);
    auto* panel = root->gameObject()->AddComponent<BattleResultPanel>();
    Widgets& w = panel->widgets;

    // The director lives on the same object as the panel, and w and d are references into the two
    // components. What is assigned through them below is therefore in place as soon as it is
    // created.
    auto* director = root->gameObject()->AddComponent<ResultPanelDirector>();
    w._Director = director;
    ResultPanelDirector::Widgets& d = director->widgets;

    // The currency bar.
    d._RectTopParent = Group("_RectTopParent", root);
    w._TopGoods = TopGoods::Create(d._RectTopParent);

    // The emblems, over everything but the buttons; they settle at the upper right.
    d._RectEmblemParent = Box("_RectEmblemParent", root, {0.5f, 0.5f}, {0, -60}, {720, 1280});
    // The last argument of each call is an output: Emblem writes the outcome's holder into the
    // panel's widget, while the returned set goes to the director.
    d.win = Emblem("_RectWin", "VICTORY", kWinColor, d._RectEmblemParent, w._RectWin);
    d.lose = Emblem("_RectLose", "DEFEAT", kLoseColor, d._RectEmblemParent, w._RectLose);
    d.draw = Emblem("_RectDraw", "DRAW", kDrawColor, d._RectEmblemParent, w._RectDraw);

    // The stars of a won campaign stage, under the resting emblem.
    d._RectStarGroup = Box("_RectStarGroup", root, {0.5f, 0.5f}, {220, 190}, {300, 80});
    // Centres are 90 apart: i = 0, 1, 2 gives x = -90, 0, 90 in the group, or 130, 220, 310 on the
    // canvas. A star and its glow are added in the same pass, so one index finds both in the two
    // lists. The glow is created second and lies over its star, and both start hidden.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* star = Panel("_ImageStar" + std::to_string(i), d._RectStarGroup, {0.5f, 0.5f},
                                            {(i - 1) * 90.0f, 0}, {64, 64}, {0, 0, 0, 1});
        // The 45 degree turn stands the square on its corner. Its half width grows from 32 to
        // about 45, so the rightmost star ends near x = 355, inside the canvas edge at 360.
        star->SetLocalRotation(engine::Quat::Euler({0, 0, 45}));
        d._ImageStars.push_back(star->gameObject()->GetComponent<engine::Image>());
        engine::RectTransform* glow = Panel("_ParticleStar" + std::to_string(i), d._RectStarGroup, {0.5f, 0.5f},
                                            {(i - 1) * 90.0f, 0}, {80, 80}, {1, 0.85f, 0.3f, 0.35f});
        glow->SetLocalRotation(engine::Quat::Euler({0, 0, 45}));
        glow->gameObject()->SetActive(false);
        d._ParticleStars.push_back(glow->gameObject());
        star->gameObject()->SetActive(false);
    }
    d._RectStarGroup->gameObject()->SetActive(false);

    // The selected commander: illustration, grade, branch, level, name and EXP (centre anchors
    // throughout, so each position is the widget's centre).
    d._RectCharInfoParent = Box("_RectCharInfoParent", root, {0.5f, 0.5f}, {-170, 250}, {360, 620});
    // The widgets below are placed relative to this box, whose centre is at (-170, 250). The frame
    // at y 90, for example, is centred at y 340 on the canvas and spans 130 to 550.
    engine::RectTransform* info = d._RectCharInfoParent;
    engine::RectTransform* frame = Panel("IlluFrame", info, {0.5f, 0.5f}, {0, 90}, {340, 420}, PopupLook::kPanel);
    w._Image_CharacterBack = Picture("_Image_CharacterBack", frame, {0.5f, 0.5f}, {0, 0}, {340, 420});
    w._Image_Character = Picture("_Image_Character", frame, {0.5f, 0.5f}, {0, 0}, {320, 400});
    // The button is added to the illustration's own object, so the picture itself is what the
    // player presses.
    w._Button_Illu = w._Image_Character->gameObject()->AddComponent<engine::Button>();
    w._ImageGrade = Picture("_ImageGrade", info, {0.5f, 0.5f}, {-140, -150}, {52, 52});
    w._ImageProperty = Picture("_ImageProperty", info, {0.5f, 0.5f}, {-84, -150}, {44, 44});
    w._TextLevel = Label("_TextLevel", info, {0.5f, 0.5f}, {0, -150}, {110, 40}, PopupLook::kBodySize);
    w._TextName = Label("_TextName", info, {0.5f, 0.5f}, {0, -195}, {340, 40}, PopupLook::kBodySize);
    engine::RectTransform* exp = Box("_RectExpGroupInfo", info, {0.5f, 0.5f}, {0, -260}, {340, 70});
    w._RectExpGroupInfo = exp->gameObject();
    w._TextExpGet = Label("_TextExpGet", exp, {0.5f, 0.5f}, {-80, 16}, {170, 30}, PopupLook::kSmallSize);
    w._TextExp = Label("_TextExp", exp, {0.5f, 0.5f}, {80, 16}, {170, 30}, PopupLook::kSmallSize);
    Panel("ExpBack", exp, {0.5f, 0.5f}, {0, -16}, {330, 18}, kExpBack);
    engine::RectTransform* fill = Panel("_ImageExpFill", exp, {0.5f, 0.5f}, {0, -16}, {330, 18}, PopupLook::kAccent);
    w._ImageExpFill = fill->gameObject()->GetComponent<engine::Image>();
    // The bar is drawn by fill amount, a share from 0 to 1, and not by resizing the image. It
    // starts at 0, so no stale progress shows before the first value is set.
    w._ImageExpFill->SetType(engine::Image::Type::Filled);
    w._ImageExpFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._ImageExpFill->SetFillOrigin(0);
    w._ImageExpFill->SetFillAmount(0);

    // The arena's points and record, where a stage shows its stars.
    engine::RectTransform* pvp = Box("_RectPvPGroup", root, {0.5f, 0.5f}, {190, 120}, {320, 190});
    // The panel needs the object and not the RectTransform, because SetTypeGroup switches the
    // group by SetActive.
    w._RectPvPGroup = pvp->gameObject();
    Panel("Back", pvp, {0.5f, 0.5f}, {0, 0}, {320, 190}, PopupLook::kPanel);
    w._TextGetPT = Label("_TextGetPT", pvp, {0.5f, 0.5f}, {0, 60}, {300, 48}, PopupLook::kTitleSize);
    const char* rows[3] = {"PT", "WIN", "STREAK"};
    // Addresses of the panel's text fields, in the same order as the captions in rows. The loop
    // writes each new label through them, so a change to one array needs the same change in the
    // other.
    engine::Text** values[3] = {&w._TextTotalPT, &w._TextTotalWin, &w._TextTotalConWin};
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 34 from y 10, giving 10, -24 and -58. With a height of 30 that leaves
        // 4 between rows, and the first one stays below the points line, which ends at y 36.
        Label(std::string("Caption") + rows[i], pvp, {0.5f, 0.5f}, {-80, 10.0f - i * 34}, {120, 30}, PopupLook::kSmallSize)
            ->SetText(rows[i]);
        *values[i] = Label(std::string("Value") + rows[i], pvp, {0.5f, 0.5f}, {80, 10.0f - i * 34}, {140, 30}, PopupLook::kSmallSize);
    }
    // Off until SetTypeGroup turns it on for an arena battle. The stage button group is left on,
    // as the counterpart.
    pvp->gameObject()->SetActive(false);

    // Rewards and records.
    // The rewards at y -110 and the record board from -520 to -180 of the canvas.
    d._RectResultParent = Box("_RectResultParent", root, {0.5f, 0.5f}, {0, -300}, {720, 480});
    engine::RectTransform* results = d._RectResultParent;
    // Wide enough for five icons with four gaps of 8 between them.
    w._RewardContent = Box("_RewardContent", results, {0.5f, 0.5f}, {0, 200}, {5 * RewardIcon::kSize + 4 * 8, RewardIcon::kSize});
    engine::RectTransform* board = Panel("RecordBoard", results, {0.5f, 0.5f}, {0, -50}, {700, 340}, PopupLook::kPanel);
    for (int i = 0; i < kRecordRows; ++i) {
        // Only the holders are made here; SetInit builds a row into each the first time the screen
        // opens. The offset 2.5 centres six holders 110 apart: x runs -275, -165, -55, 55, 165,
        // 275.
        w._RecordHolder[i] = Box("_RecordHolder" + std::to_string(i), board, {0.5f, 0.5f},
                                 {(i - 2.5f) * 110.0f, -16}, CharRecode::kSize);
    }
    // The board is 340 high, so its top edge is at y 170. A text 26 high at y 186 spans 173 to 199
    // and sits just above the board, clear of the record rows.
    w._TextGiveDam = Label("_TextGiveDam", board, {0.5f, 0.5f}, {-200, 186}, {220, 26}, PopupLook::kSmallSize);
    w._TextGiveDam->SetColor(PopupLook::kAccent);
    w._TextGetDam = Label("_TextGetDam", board, {0.5f, 0.5f}, {200, 186}, {220, 26}, PopupLook::kSmallSize);
    w._TextGetDam->SetColor(engine::Color::FromHex(0xD9534F));
    // Built last in this group, so the item detail lies over the rewards and the board.
    w._Detail = ItemDetail::Build(results);

    // The buttons.
    d._RectButtonGroup = Box("_RectButtonGroup", root, {0.5f, 0}, {0, 10}, {720, 120});
    engine::RectTransform* buttons = d._RectButtonGroup;
    engine::RectTransform* stage = Group("_RectStageButtonGroup", buttons);
    w._RectStageButtonGroup = stage->gameObject();
    // Three buttons 200 wide and 230 apart leave gaps of 30 and span -330 to 330 of the 720
    // canvas.
    w._ButtonBack = screenui::Button("_ButtonBack", stage, {0.5f, 0.5f}, {-230, 0}, kButtonSize, "나가기", false);
    w._ButtonReplay = screenui::Button("_ButtonReplay", stage, {0.5f, 0.5f}, {0, 0}, kButtonSize, "다시하기", true);
    w._ButtonNext = screenui::Button("_ButtonNext", stage, {0.5f, 0.5f}, {230, 0}, kButtonSize, "다음 스테이지", true);
    // Replay and Next get the same cost group. The tuples carry pointers to the panel's fields,
    // not the fields' values, so that the assignments in the loop reach the widgets.
    for (auto [button, group, text] : {std::tuple{w._ButtonReplay, &w._RectCostGroup, &w._TextFuelCost},
                                       std::tuple{w._ButtonNext, &w._RectNextCostGroup, &w._TextNextFuelCost}}) {
        // The label moves up to make room for the fuel the start costs.
        engine::RectTransform::Of(screenui::LabelOf(button)->gameObject())->SetAnchoredPosition({0, 14});
        // The cost box is a child of its button and moves and hides with it. SetNextButton can
        // also hide the box alone, for maps that show no fuel cost.
        engine::RectTransform* cost = Box("CostGroup", button->transform(), {0.5f, 0}, {0, 20}, {180, 28});
        *group = cost->gameObject();
        Label("Fuel", cost, {0.5f, 0.5f}, {-36, 0}, {80, 28}, PopupLook::kSmallSize)->SetText("FUEL");
        *text = Label("Cost", cost, {0.5f, 0.5f}, {40, 0}, {70, 28}, PopupLook::kSmallSize);
    }
    // The arena's pair fills the same area as the stage buttons, so the two groups must not be on
    // together; SetTypeGroup shows one and hides the other.
    engine::RectTransform* arena = Group("_RectPvPButtonGroup", buttons);
    w._RectPvPButtonGroup = arena->gameObject();
    w._ButtonBackPvP = screenui::Button("_ButtonBackPvP", arena, {0.5f, 0.5f}, {-130, 0}, kButtonSize, "나가기", false);
    w._ButtonBackMain = screenui::Button("_ButtonBackMain", arena, {0.5f, 0.5f}, {130, 0}, kButtonSize, "메인으로", true);
    arena->gameObject()->SetActive(false);

    // These groups start off, and the star group was switched off above, so the bare backdrop is
    // what stands there until they are turned on.
    for (engine::RectTransform* g : {d._RectTopParent, d._RectCharInfoParent, d._RectResultParent, d._RectButtonGroup,
                                     d._RectEmblemParent})
        g->gameObject()->SetActive(false);
    // The tutorial presses the buttons by their handlers' names.
    panel->RegisterHandler("OnClickBackButton", [panel] { panel->OnClickBackButton(); });
    // The names are plain strings, so renaming a method does not rename its entry. These entries
    // are made once and stay, unlike the click listeners, which SetInit adds and SetReset removes
    // with each showing.
    panel->RegisterHandler("OnClickReplayButton", [panel] { panel->OnClickReplayButton(); });
    panel->RegisterHandler("OnClickNextButton", [panel] { panel->OnClickNextButton(); });
    panel->RegisterHandler("OnClickBackPvPButton", [panel] { panel->OnClickBackPvPButton(); });
    panel->RegisterHandler("OnClickBackMainButton", [panel] { panel->OnClickBackMainButton(); });
    return panel;
}

}  // namespace campaign
