/*
 * Builds and fills a popup that explains one item, and fits its height to the text. SetInfo first
 * lets SetItem choose pictures, grade, name and description by the prefix of the id, then lets
 * SetTextSize measure the result. Three picture blocks share one place in the frame, and Blocks
 * selects which is visible. Because the popup is reused, each family sets the block and the grade
 * anew. Closing goes through PopupManager, except while the battle scene is loaded, when the popup
 * hides itself and notifies onBattleClose.
 */
#include "ui/widgets/ItemExplainPopup.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemLookup.h"
#include "ui/widgets/WidgetTemplates.h"

#include <algorithm>
#include <array>

using Define::Localized;
namespace Amisc = Define::Amisc;

namespace {

// Height that the explanation box adds around its text: half of it, 26, above and half below.
constexpr float kExplainFrame = 52;
// Height of everything in the popup except the text. Build adds 100 to both frames to match the
// initial text height of 100.
constexpr float kPopupFrame = 512;

// A rectangle hanging from the top edge of its parent.
engine::RectTransform* FromTop(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // With the anchors and pivot on the top edge, a negative y moves down, and a later change of
    // height grows the rectangle downwards while its top stays put.
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, pos, size);
    return rt;
}

engine::RawImage* PictureFromTop(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    auto* image = FromTop(parent, name, pos, size)->gameObject()->AddComponent<engine::RawImage>();
    // The picture takes no touches, so they reach what lies behind it.
    image->SetRaycastTarget(false);
    return image;
}

void SetTexture(engine::RawImage* image, Amisc::TextureRef texture) {
    if (image) image->SetTexture(std::move(texture));
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetHeight(engine::RectTransform* rt, float height) {
    // The width is kept, which matters for the explanation: its line breaks, and so its measured
    // height, depend on the width.
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, height});
}

// Level 3 gives "Ⅲ"; a level outside 1 to 5 gives null, which the caller must check.
const char* Roman(int level) {
    static constexpr std::array<const char*, 5> kNumerals = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
    return level >= 1 && level <= 5 ? kNumerals[static_cast<size_t>(level - 1)] : nullptr;
}

}  // namespace

ItemExplainPopup* ItemExplainPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kPopupFrame + 100);
    auto* popup = f.root->AddComponent<ItemExplainPopup>();
    popup->widgets._Rect_Popup = f.box;
    // The item, character and training pictures occupy the same 160 by 160 square, so only one
    // block should be active at a time.
    popup->widgets._Image_Item = PictureFromTop(f.box, "_Image_Item", {0, -40}, {160, 160});
    popup->widgets._Obj_Char = FromTop(f.box, "_Obj_Char", {0, -40}, {160, 160})->gameObject();
    popup->widgets._Image_Char = PictureFromTop(popup->widgets._Obj_Char->transform(), "_Image_Char", {0, 0}, {160, 160});
    popup->widgets._Obj_TTA = FromTop(f.box, "_Obj_TTA", {0, -40}, {160, 160})->gameObject();
    popup->widgets._Image_TTA = PictureFromTop(popup->widgets._Obj_TTA->transform(), "_Image_TTA", {0, 0}, {160, 160});
    popup->widgets._Text_TTALV = PopupLook::StyleText(
        FromTop(popup->widgets._Obj_TTA->transform(), "_Text_TTALV", {50, -110}, {60, 48})->gameObject()->AddComponent<engine::Text>(),
        PopupLook::kTitleSize, PopupLook::kAccent);
    popup->widgets._Image_Grade = PictureFromTop(f.box, "_Image_Grade", {-60, -40}, {48, 48});
    popup->widgets._Text_Name = PopupLook::StyleText(
        FromTop(f.box, "_Text_Name", {0, -220}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 48})
            ->gameObject()->AddComponent<engine::Text>(),
        PopupLook::kTitleSize, PopupLook::kText);

    const float width = PopupLook::kWidth - 2 * PopupLook::kMargin;
    popup->widgets._Rect_ExplainBox = FromTop(f.box, "_Rect_ExplainBox", {0, -290}, {width, kExplainFrame + 100});
    popup->widgets._Rect_ExplainBox->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBackdrop);
    // Starts half a frame below the top of the box and is 40 narrower, which leaves a margin of 20
    // on each side.
    popup->widgets._Rect_Explain = FromTop(popup->widgets._Rect_ExplainBox, "_Rect_Explain", {0, -kExplainFrame / 2}, {width - 40, 100});
    engine::RectTransform* text = engine::RectTransform::Create("_Text_Explain", popup->widgets._Rect_Explain);
    // The text fills _Rect_Explain, so SetTextSize only has to resize that rectangle and not the
    // label.
    text->StretchToParent();
    popup->widgets._Text_Explain = PopupLook::StyleText(text->gameObject()->AddComponent<engine::Text>(), PopupLook::kBodySize,
                                                PopupLook::kText);
    popup->widgets._Text_Explain->SetAlignment(engine::TextAnchor::UpperLeft);
    popup->widgets._Button_Close = PopupLook::BottomButton(f, "_Button_Close", "확인", 0, true);
    return popup;
}

void ItemExplainPopup::Init() {
    // Each call adds another listener, so a second Init would make one click run CloseClick twice.
    if (widgets._Button_Close) widgets._Button_Close->onClick.AddListener([this] { CloseClick(); });
}

void ItemExplainPopup::SetInfo(const std::string& m_id) {
    // The text has to be in place before SetTextSize, which measures it.
    SetItem(m_id);
    SetTextSize();
}

// Fills the placeholders of a skill description, using the number of opening braces as the number
// of arguments. "{0} for {1}" has two, so param1 and param2 are passed. A text without braces is
// returned unchanged.
std::string ItemExplainPopup::InsertSkillParam(const std::string& description, const Skill_Info& skill) {
    const auto braces = std::count(description.begin(), description.end(), '{');
    const engine::FormatArg params[] = {skill.param1, skill.param2, skill.param3, skill.param4};
    if (braces == 0) return description;
    // Only four parameters exist; a larger count would make the span below run past the array, so
    // the result is empty instead.
    if (braces >= 5) return {};
    return engine::Tolerant(description, std::span<const engine::FormatArg>(params, static_cast<size_t>(braces)));
}

// The plain item picture is the fallback, visible when neither of the other two blocks is asked
// for.
void ItemExplainPopup::Blocks(bool character, bool training) {
    if (widgets._Obj_Char) widgets._Obj_Char->SetActive(character);
    if (widgets._Obj_TTA) widgets._Obj_TTA->SetActive(training);
    Show(widgets._Image_Item, !character && !training);
}

// Serves skill ids and also training abilities that stand for a skill, so it works from skillId
// and not from the id given to SetInfo.
void ItemExplainPopup::ShowSkill(const std::string& skillId) {
    Blocks(false, false);
    SetTexture(widgets._Image_Item, Amisc::GetSkillIcon(std::string_view(skillId)));
    Show(widgets._Image_Grade, false);
    Amisc::SetLocalizedText(widgets._Text_Name, Localized::CHA_SKILL, skillId, false);
    const Skill_Info* skill = ui::item::Skill(skillId);
    const std::string description = Amisc::GetLocalizedString(Localized::CHA_SKILL, skillId, true);
    // Without a skill record there are no parameters, and the description is shown with its
    // placeholders as they are.
    Amisc::SetLocalizedText(widgets._Text_Explain, skill ? InsertSkillParam(description, *skill) : description);
}

// None of the prefixes begins another, so the order of the branches does not matter. An id that
// matches none leaves the previous content, and SetInfo still measures the text afterwards.
void ItemExplainPopup::SetItem(const std::string& m_id) {
    using ui::item::HasPrefix;
    // The families that show one picture, no grade, and the kind's name and description.
    auto plain = [this, &m_id](Amisc::TextureRef picture, Localized kind) {
        Blocks(false, false);
        SetTexture(widgets._Image_Item, std::move(picture));
        Show(widgets._Image_Grade, false);
        Amisc::SetLocalizedText(widgets._Text_Name, kind, m_id, false);
        Amisc::SetLocalizedText(widgets._Text_Explain, kind, m_id, true);
    };
    auto grade = [this](const std::string& ratingId) {
        // Switched on explicitly, because an earlier item without a grade may have hidden it.
        Show(widgets._Image_Grade, true);
        SetTexture(widgets._Image_Grade, Amisc::GetRatingTexture(ratingId));
    };

    if (HasPrefix(m_id, "sc")) {
        plain(Amisc::GetMaterialIconTexture(m_id), Localized::MATERIAL);
    } else if (HasPrefix(m_id, "bp")) {
        // The name, picture and grade are those of the armory the blueprint makes; the name also
        // goes into the shared description text. Without a record the name is empty and the
        // picture is cleared.
        const Armory_Info* armory = ui::item::MadeArmory(m_id);
        Blocks(false, false);
        SetTexture(widgets._Image_Item, armory ? Amisc::GetBlueprintIconTexture(armory->property_id) : nullptr);
        grade(armory ? armory->rating_id : std::string{});
        const std::string name = armory ? Amisc::GetLocalizedString(Localized::AR, armory->id, false) : std::string{};
        Amisc::SetLocalizedText(widgets._Text_Explain, engine::Tolerant(ui::GetText("설계도 설명"), {name}));
        Amisc::SetLocalizedText(widgets._Text_Name, engine::Composite("{0} {1}", {name, ui::GetText("설계도")}));
    } else if (HasPrefix(m_id, "md")) {
        plain(Amisc::GetMedalIconTexture(m_id), Localized::MEDAL);
    } else if (HasPrefix(m_id, "ar")) {
        const Armory_Info* armory = ui::item::Armory(m_id);
        Blocks(false, false);
        SetTexture(widgets._Image_Item, Amisc::GetArmoryIconTexture(m_id));
        grade(armory ? armory->rating_id : std::string{});
        Amisc::SetLocalizedText(widgets._Text_Name, Localized::AR, m_id, false);
        Amisc::SetLocalizedText(widgets._Text_Explain, Localized::AR, m_id, true);
    } else if (HasPrefix(m_id, "bm")) {
        // All ids of this family share one picture, while the name and description are looked up
        // by the id itself.
        plain(Amisc::GetMaterialIconTexture("bm_icon"), Localized::SHOP);
    } else if (HasPrefix(m_id, "ch")) {
        const Character_Info* character = ui::item::Character(m_id);
        // Characters use their own block, so the picture goes to _Image_Char and not to
        // _Image_Item.
        Blocks(true, false);
        SetTexture(widgets._Image_Char, Amisc::GetCharacterIconTexture(m_id));
        grade(character ? character->rating_id : std::string{});
        Amisc::SetLocalizedText(widgets._Text_Name, Localized::CHA, m_id, false);
        Amisc::SetLocalizedText(widgets._Text_Explain, Localized::CHA, m_id, true);
    } else if (HasPrefix(m_id, "sk")) {
        ShowSkill(m_id);
    } else if (HasPrefix(m_id, "tta")) {
        const CharacterTacticalTrainingAbility_Info* ability = ui::item::Ability(m_id);
        // A skill_id other than "0" means the ability is presented as that skill, and the return
        // keeps the training block below from replacing it.
        if (ability && ability->skill_id != "0") {
            ShowSkill(ability->skill_id);
            return;
        }
        Blocks(false, true);
        Show(widgets._Image_Grade, false);
        SetTexture(widgets._Image_TTA, ability ? Amisc::GetTacticalTrainingIcon(ability->icon_name) : nullptr);
        // A missing record counts as level 0, which hides the level label.
        const int level = ability ? ability->level : 0;
        Show(widgets._Text_TTALV, level != 0);
        if (const char* numeral = Roman(level); numeral && widgets._Text_TTALV) widgets._Text_TTALV->SetText(numeral);
        Amisc::SetLocalizedText(widgets._Text_Name, Localized::CHA_TTA, m_id, false);
        Amisc::SetLocalizedText(widgets._Text_Explain, Localized::CHA_TTA, m_id, true);
    } else if (HasPrefix(m_id, "pz")) {
        plain(Amisc::GetPuzzlePiece(std::string_view(m_id)), Localized::PUZ);
    }
}

// Fits the three nested rectangles to the text. A preferred height of 140 gives 140 for the text,
// 192 for its box and 652 for the popup.
void ItemExplainPopup::SetTextSize() {
    if (!widgets._Text_Explain) return;
    const float h = widgets._Text_Explain->preferredHeight();
    SetHeight(widgets._Rect_Explain, h);
    SetHeight(widgets._Rect_ExplainBox, h + kExplainFrame);
    SetHeight(widgets._Rect_Popup, h + kPopupFrame);
}

// Plays the click, then closes by one of two routes.
void ItemExplainPopup::CloseClick() {
    B_SoundManager::PlayClick();
    if (engine::SceneManager::IsLoaded(kBattleScene)) {
        // In battle the popup is hidden before the listeners run, so they already find it
        // inactive, and PopupManager is not involved.
        gameObject()->SetActive(false);
        onBattleClose.Invoke();
        return;
    }
    // Outside battle the manager does the closing; without an instance the popup stays open.
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void ItemExplainPopup::Open() { gameObject()->SetActive(true); }
void ItemExplainPopup::Dismiss() { gameObject()->SetActive(false); }
