/*
 * Builds one slot card in code and switches it between two faces, a filled one under _Info and an
 * empty one under _NoneImage. Build creates both faces once, and SetInfo then decides which of
 * them is active, so a card can be refilled any number of times without new widgets. For a filled
 * card SetInfo follows the commander's row through three armory tables and writes texts, textures
 * and colours. For an empty card it hands over to Empty, which restarts the arrow's bounce. Which
 * face is active is the card's only record of being empty, and IsEmpty reads it from there.
 */
#include "commanders/FormationItemInfo.h"

#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "ui/PopupLook.h"
#include "ui/widgets/SlideText.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// One armory branch: the property id to match in the armory type row, the colour of the type text,
// and the sprite name of the tile.
struct Branch {
    const char* property;
    engine::Color color;
    const char* tile;
};
constexpr Branch kBranches[] = {
    {"ab0001", {0, 1, 0, 1}, "ti0016"},
    {"ab0002", {1, 1, 1, 1}, "ti0070"},
    {"ab0003", {0, 1, 1, 1}, "ti0079"},
};

}  // namespace

// Makes every widget under a single root that carries the card component, the background image and
// the main button. Both faces are full-size boxes centred on that root, so switching between them
// never moves the card. The pointers kept in widgets refer to objects in this tree.
FormationItemInfo* FormationItemInfo::Build(engine::Transform* parent, const std::string& name) {
    engine::RectTransform* root = charui::Box(name, parent, kCentre, {0, 0}, kSize);
    auto* card = root->gameObject()->AddComponent<FormationItemInfo>();
    Widgets& w = card->widgets;
    w._Image_Default = root->gameObject()->AddComponent<engine::Image>();
    w._Image_Default->SetColor(PopupLook::kPanel);
    // The frame is 8 units larger than the card in both directions, 308 by 258 around 300 by 250.
    // As both are centred, a 4-unit rim shows on each side when the card is selected.
    w._Image_Select = charui::Panel("_Image_Select", root, kCentre, {0, 0}, {kSize.x + 8, kSize.y + 8},
                                    engine::Color{0.95f, 0.55f, 0.16f, 0.45f})
                          ->gameObject()
                          ->GetComponent<engine::Image>();
    w._Image_Select->gameObject()->SetActive(false);
    w._Image_IlluBack = charui::Panel("_Image_IlluBack", root, {0.5f, 1}, {0, -8}, {kSize.x - 16, 116},
                                      engine::Color::FromHex(0x3A4A5C))
                            ->gameObject()
                            ->GetComponent<engine::Image>();

    engine::RectTransform* info = charui::Box("_Info", root, kCentre, {0, 0}, kSize);
    w._Info = info->gameObject();
    w._Image_Tile = charui::Panel("_Image_Tile", info, {0, 1}, {12, -12}, {56, 48}, {1, 1, 1, 1})
                        ->gameObject()
                        ->GetComponent<engine::Image>();
    w._Image_ArmoryIllu = charui::Picture("_Image_ArmoryIllu", info, {0.5f, 1}, {0, -12}, {170, 108});
    w._Image_BatIcon = charui::Picture("_Image_BatIcon", info, {1, 1}, {-12, -12}, {60, 60});
    w._Text_LV = charui::Label("_Text_LV", info, {0, 1}, {14, -128}, {90, 30}, PopupLook::kSmallSize);
    w._Text_LV->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_LV->SetColor({1, 1, 0, 1});
    w._Text_Type = charui::Label("_Text_Type", info, {1, 1}, {-14, -128}, {150, 30}, PopupLook::kSmallSize);
    w._Text_Type->SetAlignment(engine::TextAnchor::MiddleRight);
    engine::RectTransform* nameBox = charui::Box("_SlideText", info, {0, 0}, {88, 52}, {200, 34});
    // The mask clips the name to its 200-unit box, so a long name can slide inside it without
    // running over the rest of the card. SlideText needs both rectangles, the text's and the
    // box's, to compare them.
    nameBox->gameObject()->AddComponent<engine::RectMask2D>();
    w._SlideText = nameBox->gameObject()->AddComponent<SlideText>();
    engine::Text* nameText = charui::Label("_Text_Name", nameBox, {0, 0.5f}, {0, 0}, {200, 34}, PopupLook::kBodySize);
    nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._SlideText->_Text = nameText;
    w._SlideText->_Rect_Text = engine::RectTransform::Of(nameText->gameObject());
    w._SlideText->_Rect_Box = nameBox;
    w._Text_BattlePower = charui::Label("_Text_BattlePower", info, {0, 0}, {88, 12}, {200, 36}, PopupLook::kBodySize);
    w._Text_BattlePower->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_BattlePower->SetColor({1, 0.647f, 0.188f, 1});
    w._Image_CharIcon = charui::Picture("_Image_CharIcon", info, {0, 0}, {10, 10}, {72, 72});
    w._Image_CharRating = charui::Picture("_Image_CharRating", info, {0, 0}, {6, 56}, {28, 28});
    w._Text_CharLV = charui::Label("_Text_CharLV", info, {0, 0}, {52, 10}, {32, 24}, PopupLook::kSmallSize);

    engine::RectTransform* none = charui::Box("_NoneImage", root, kCentre, {0, 0}, kSize);
    w._NoneImage = none->gameObject();
    charui::Label("Plus", none, kCentre, {0, 10}, {200, 60}, PopupLook::kTitleSize)->SetText("+");
    w._Arrow = charui::Panel("_Arrow", none, kCentre, {0, kArrowRestY}, {36, 24}, PopupLook::kAccent);
    charui::Label("Mark", w._Arrow, kCentre, {0, 0}, {36, 24}, PopupLook::kSmallSize)->SetText("▼");

    w._Button_Main = root->gameObject()->AddComponent<engine::Button>();
    // Using the background as target graphic makes the button's pressed and disabled looks appear
    // on the card itself.
    w._Button_Main->SetTargetGraphic(w._Image_Default);
    engine::RectTransform* buttons = charui::Box("_FormButton", root, {0.5f, 0}, {0, -36}, {kSize.x, 64});
    w._FormButton = buttons->gameObject();
    w._Button_Release = charui::Button("_Button_Release", buttons, {0, 0.5f}, {6, 0}, {140, 56}, "해제", false);
    w._Button_TryChange = charui::Button("_Button_TryChange", buttons, {1, 0.5f}, {-6, 0}, {140, 56}, "교체", true);
    w._FormButton->SetActive(false);
    // A new card starts as an empty slot. This has to come after the arrow and both faces exist,
    // because Empty skips widgets that are still null.
    card->Empty();
    return card;
}

// Asks for the face's own active flag, so the answer stays right while a parent, such as the whole
// screen, is hidden. Without a _NoneImage widget the card counts as filled.
bool FormationItemInfo::IsEmpty() const { return widgets._NoneImage && widgets._NoneImage->activeSelf(); }

// Leaves the button group alone; SetInfo closes it separately after calling this. The
// illustration's back turns to white at 100/255, about 39 percent opacity, and SetInfo restores
// full opacity when a commander comes in.
void FormationItemInfo::Empty() {
    Show(widgets._Info, false);
    Show(widgets._NoneImage, true);
    if (widgets._Image_IlluBack) widgets._Image_IlluBack->SetColor(color_None);
    ArrowPingpong();
}

void FormationItemInfo::SetInfo(int char_seq) {
    const ServerData* store = ServerData::Instance;
    // Stays null for seq 0, for a missing store and for a seq that is not owned, and all three end
    // as an empty card. Past the return below, a non-null commander also proves that the store
    // exists.
    const commanders::CharRef c = char_seq != 0 && store ? commanders::FindOwned(*store, char_seq) : nullptr;
    if (char_seq != 0 && !c) engine::Log::Warning("slot card: commander {} is not owned; shown as an empty slot", char_seq);
    if (!c) {
        Empty();
        Show(widgets._FormButton, false);
        return;
    }
    Show(widgets._Info, true);
    Show(widgets._NoneImage, false);
    if (widgets._Image_IlluBack) widgets._Image_IlluBack->SetColor({1, 1, 1, 1});
    // Three lookups in a chain: the commander's armory_seq finds the player's own armory row, its
    // armory_id finds the armory, and that row's at_id finds the type. Each step runs only if the
    // one before it found a row, so one gap leaves the later pointers null.
    const UserArmoryInven_Info* a =
        c->armory_seq != 0 ? TableRows::Find(store->List_User_Armory, [&](const UserArmoryInven_Info& x) { return x.seq == c->armory_seq; })
                           : nullptr;
    const Armory_Info* d = a ? TableRows::Find(store->List_Armory, [&](const Armory_Info& x) { return x.id == a->armory_id; }) : nullptr;
    const ArmoryType_Info* y =
        d ? TableRows::Find(store->List_ArmoryType_Info, [&](const ArmoryType_Info& x) { return x.id == d->at_id; }) : nullptr;
    // The armory half shows only with all its rows; a commander without them keeps his own half.
    const bool armed = a && d && y;
    if (!armed) engine::Log::Warning("slot card: commander {} has no complete armory rows; armory part left blank", char_seq);
    if (widgets._Image_ArmoryIllu) widgets._Image_ArmoryIllu->SetTexture(armed ? A::GetArmoryIlluTexture(d->id) : nullptr);
    if (widgets._Text_LV) widgets._Text_LV->SetText(armed ? engine::Composite("LV.{0}", {a->level}) : std::string{});
    SetTextName(armed ? A::GetLocalizedString(Define::Localized::AR, d->id, false) : std::string{});
    // Power is computed from the commander alone, so it is shown even when the armory half is
    // blank. The N0 format groups thousands, as in 12,345.
    if (widgets._Text_BattlePower) widgets._Text_BattlePower->SetText(engine::FormatValue(A::CalcPower(c), "N0"));
    if (widgets._Text_Type) widgets._Text_Type->SetText(armed ? A::GetLocalizedString(Define::Localized::AR_TYPE, y->id, false) : std::string{});
    if (widgets._Image_BatIcon) widgets._Image_BatIcon->SetTexture(armed ? A::GetArmoryBattleTexture(d->id) : nullptr);
    if (armed) {
        // A property id outside the table matches nothing and leaves the type colour, the tile and
        // tileName_ as they were.
        for (const Branch& b : kBranches) {
            if (y->property_id != b.property) continue;
            if (widgets._Text_Type) widgets._Text_Type->SetColor(b.color);
            tileName_ = b.tile;
            if (widgets._Image_Tile) widgets._Image_Tile->SetSprite(A::GetTileSprite(b.tile));
        }
    }
    const Character_Info* info = commanders::CharacterOf(*store, c->cha_id);
    if (widgets._Image_CharIcon) widgets._Image_CharIcon->SetTexture(A::GetCharacterIconTexture(c->cha_id));
    if (widgets._Image_CharRating) widgets._Image_CharRating->SetTexture(info ? A::GetRatingTexture(info->rating_id) : nullptr);
    if (widgets._Text_CharLV) widgets._Text_CharLV->SetText(std::to_string(c->level));
    Show(widgets._FormButton, false);
}

// The text must be in place before CheckText runs, since the check concerns the name now shown
// rather than the previous one.
void FormationItemInfo::SetTextName(const std::string& name) {
    if (!widgets._SlideText || !widgets._SlideText->_Text) return;
    A::SetLocalizedText(widgets._SlideText->_Text, name);
    widgets._SlideText->CheckText();
}

// Starts from the rest pose each time, so repeated calls never stack tweens or drift. The arrow
// goes from -70 to -78 while growing from 1 to 1.5 in 0.4 seconds, then back in another 0.4,
// without end. Both tweens share the same leg length, which keeps move and growth in step.
void FormationItemInfo::ArrowPingpong() {
    SetArrowInitPos();
    if (!widgets._Arrow) return;
    engine::tween::AnchorPosY(widgets._Arrow, kArrowBounceY, kArrowLeg).SetLoops(-1, engine::LoopType::Yoyo);
    engine::tween::Scale(widgets._Arrow, kArrowScale, kArrowLeg).SetLoops(-1, engine::LoopType::Yoyo);
}

// Killing the tweens comes first, or the next tween update would overwrite the pose set here.
// Called alone, it leaves the arrow still, which the formation screen uses for empty cards when a
// filled one is pressed.
void FormationItemInfo::SetArrowInitPos() {
    if (!widgets._Arrow) return;
    engine::tween::Kill(widgets._Arrow);
    widgets._Arrow->SetAnchoredPosition({0, kArrowRestY});
    widgets._Arrow->SetLocalScale({1, 1, 1});
}
