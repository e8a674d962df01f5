/*
 * Presents one commander as the outcome of a merge: the texts appear at once, while the picture
 * and the grade badge are revealed over time. SetInfo looks the commander up, fills the static
 * widgets and starts SetCharacter, which plays the badge flash and the fades and starts Mosaic
 * beside it for the picture's mask. Both routines expect the starting look that ResetData restores
 * in Init and on each Pause. Char_Result keeps the commander for BackClick, which hands him to the
 * commander list as the one to show.
 */
#include "commanders/CharComposeResultPanel.h"

#include "commanders/CharCompose.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharacterPanel.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace A = Define::Amisc;
using Define::TableRows;
using charshow::Show;
using charshow::SetText;

CharComposeResultPanel* CharComposeResultPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("CharComposeResultPanel", parent);
    root->StretchToParent();
    // Switched off before the components are added, so they join an inactive object; Open turns it
    // on.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    auto* p = root->gameObject()->AddComponent<CharComposeResultPanel>();
    Widgets& w = p->widgets;
    constexpr engine::Vec2 kCentre{0.5f, 0.5f};

    engine::RectTransform* white = charui::Box("_Image_WhiteBack", root, {0.5f, 1}, {0, -80}, {480, 620});
    w._Image_WhiteBack = white->gameObject()->AddComponent<engine::RawImage>();
    w._Image_WhiteBack->SetMaterialName("white");
    w._Image_WhiteBack->SetRaycastTarget(false);
    // The illustration behind its mask: the back copy, the mask whose sprite the mosaic swaps, the
    // masked copy, then the sprite picture that fades in over them.
    w._Image_CharBackMask = charui::Picture("_Image_CharBackMask", white, kCentre, {0, 0}, {420, 560});
    w._Image_CharBackMask->SetColor({0.3f, 0.32f, 0.4f, 1});
    engine::RectTransform* mask = charui::Box("_CharMask", white, kCentre, {0, 0}, {420, 560});
    w._CharMask = mask->gameObject()->AddComponent<engine::Image>();
    // The mask's own sprite stays invisible and only cuts the shape of the picture beneath it.
    mask->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    w._Image_CharMask = charui::Picture("_Image_CharMask", mask, kCentre, {0, 0}, {420, 560});
    engine::RectTransform* illu = charui::Box("_Image_Char", white, kCentre, {0, 0}, {420, 560});
    w._Image_Char = illu->gameObject()->AddComponent<engine::Image>();
    // Names count from 1 with two digits, so the first sprite is char_mosaic_01. The order in the
    // vector is the order in which Mosaic plays them.
    for (int i = 1; i <= kMosaicCount; ++i) w._Sprite_Mosaic.push_back(A::GetSprite(fmt::format("char_mosaic_{:02d}", i)));

    engine::RectTransform* grade = charui::Box("_Mask_Grade", root, {0, 1}, {30, -90}, {90, 90});
    w._Mask_Grade = grade->gameObject()->AddComponent<engine::Image>();
    grade->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    w._Image_Grade = charui::Picture("_Image_Grade", grade, kCentre, {0, 0}, {90, 90});
    // The shine: the first picture under the badge's mask.
    engine::RectTransform* shine = charui::Box("Shine", w._Image_Grade->transform(), kCentre, {-60, 60}, {30, 130});
    auto* shineImage = shine->gameObject()->AddComponent<engine::Image>();
    shineImage->SetColor({1, 1, 1, 0.5f});
    shineImage->SetRaycastTarget(false);
    w._Image_GradeEffect = charui::Picture("_Image_GradeEffect", root, {0, 1}, {30, -90}, {90, 90});
    w._Image_Property = charui::Picture("_Image_Property", root, {0, 1}, {130, -104}, {60, 60});
    w._Text_Name = charui::Label("_Text_Name", root, {0, 1}, {200, -104}, {400, 60}, PopupLook::kTitleSize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);

    engine::RectTransform* stats = charui::Panel("Stats", root, {0.5f, 0}, {0, 200}, {680, 150}, PopupLook::kPanel);
    const char* names[] = {"AP", "LS", "SMT"};
    // Runs parallel to names, so index i ties a label to its value text. The columns start at x =
    // 20, 240 and 460, each value 80 to the right of its label.
    engine::Text** fields[] = {&w._Text_AP, &w._Text_LS, &w._Text_SMT};
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 220.0f * static_cast<float>(i);
        charui::Label(std::string("Label") + names[i], stats, {0, 1}, {x, -10}, {80, 36}, PopupLook::kBodySize)->SetText(names[i]);
        *fields[i] = charui::Label(std::string("_Text_") + names[i], stats, {0, 1}, {x + 80, -10}, {120, 36}, PopupLook::kBodySize);
    }
    // Shares its place with _Image_Skill; SetInfo shows one of the two and hides the other.
    w._Image_None = charui::Panel("_Image_None", stats, {0, 0}, {20, 10}, {80, 80}, PopupLook::kDisabled)->gameObject();
    w._Image_Skill = charui::Picture("_Image_Skill", stats, {0, 0}, {20, 10}, {80, 80});
    w._Text_SkillName = charui::Label("_Text_SkillName", stats, {0, 0}, {110, 56}, {550, 32}, PopupLook::kBodySize);
    w._Text_SkillName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_SkillInfo = charui::Label("_Text_SkillInfo", stats, {0, 0}, {110, 10}, {550, 44}, PopupLook::kSmallSize);
    w._Text_SkillInfo->SetAlignment(engine::TextAnchor::UpperLeft);
    w._Button_Back = charui::Button("_Button_Back", root, {0.5f, 0}, {0, 60}, {240, 80}, "뒤로", true);
    return p;
}

// Each call adds another listener to the back button, so this must run once per panel.
void CharComposeResultPanel::Init() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    ResetData();
}

// The badge stays hidden until SetCharacter shows it at the moment the flash has shrunk onto it.
void CharComposeResultPanel::Resume() { Show(widgets._Image_Grade, false); }
void CharComposeResultPanel::Pause() { ResetData(); }
void CharComposeResultPanel::Open() { gameObject()->SetActive(true); }
void CharComposeResultPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine CharComposeResultPanel::BackKey() {
    BackClick();
    co_await engine::NextFrame();
}

// Restores the look from which SetCharacter and Mosaic start, whatever point they had reached.
void CharComposeResultPanel::ResetData() {
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_WhiteBack), static_cast<engine::Graphic*>(widgets._Image_Char),
                               static_cast<engine::Graphic*>(widgets._Image_GradeEffect)})
        if (g) {
            // Fades run on the graphic and scalings on its transform, so both are killed.
            // Otherwise a leftover fade, or the endless pulse started by Mosaic, would go on
            // changing the values set below.
            engine::tween::Kill(g);
            engine::tween::Kill(g->transform());
        }
    if (widgets._Image_Char) {
        widgets._Image_Char->SetColor({1, 1, 1, 0});
        widgets._Image_Char->transform()->SetLocalScale({1, 1, 1});
    }
    if (widgets._Image_WhiteBack) widgets._Image_WhiteBack->SetColor({1, 1, 1, 1});
    if (widgets._Image_GradeEffect) {
        Show(widgets._Image_GradeEffect, false);
        // The flash begins at 150 times its size of 90, far larger than the screen area of the
        // badge, and SetCharacter shrinks it to 1.
        widgets._Image_GradeEffect->transform()->SetLocalScale({150, 150, 1});
        widgets._Image_GradeEffect->SetColor({1, 1, 1, 1});
    }
    Show(widgets._Image_Grade, false);
    // Mosaic hides the mask when it ends, so it must be shown again for the next reveal.
    Show(widgets._CharMask, true);
}

std::string CharComposeResultPanel::InsertSkillParam(const Skill_Info& skill, const std::string& info) {
    return ItemExplainPopup::InsertSkillParam(info, skill);
}

void CharComposeResultPanel::SetInfo(int char_seq) {
    const ServerData& store = TableRows::Store();
    Char_Result = commanders::FindOwned(store, char_seq);
    const Character_Info* info = Char_Result ? commanders::CharacterOf(store, Char_Result->cha_id) : nullptr;
    // Covers two cases: the seq is not among the owned commanders, or he is owned but his table
    // row is missing. In the second case Char_Result stays set, so BackClick can still pass him
    // on.
    if (!Char_Result || !info) {
        // The answer's list should hold him; without him the screen stays empty and back still works.
        if (!Char_Result) TableRows::ReportMissing("UserCharInven_Info", std::to_string(char_seq));
        Show(widgets._Image_Property, false);
        SetText(widgets._Text_Name, "");
        for (engine::Text* t : {widgets._Text_AP, widgets._Text_LS, widgets._Text_SMT, widgets._Text_SkillName, widgets._Text_SkillInfo})
            SetText(t, "");
        Show(widgets._Image_None, true);
        Show(widgets._Image_Skill, false);
        return;
    }
    // Both old routines are stopped before new ones start. The shine loop in SetCharacter has no
    // end of its own, so without this a second call would leave two loops moving the same shine.
    if (IsRunning(routine_character_)) StopRoutine(routine_character_);
    if (IsRunning(routine_Mosaic_)) StopRoutine(routine_Mosaic_);
    routine_character_ = StartRoutine(SetCharacter(info->id.str()), "SetCharacter");
    const A::TextureRef badge = A::GetRatingTexture(info->rating_id.view());
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(badge);
    // The badge itself becomes the mask, which clips the shine to the badge's outline. Without a
    // texture the previous mask sprite stays.
    if (widgets._Mask_Grade && badge) widgets._Mask_Grade->SetSprite(engine::Sprite::FromTexture(badge));
    if (widgets._Image_GradeEffect) widgets._Image_GradeEffect->SetTexture(badge);
    Show(widgets._Image_Property, true);
    if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id.view()));
    A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, info->id.view(), false);
    SetText(widgets._Text_AP, std::to_string(info->ap));
    SetText(widgets._Text_LS, std::to_string(info->ls));
    SetText(widgets._Text_SMT, std::to_string(info->smt));
    // A null result means no skill row matches skill_id, and the panel then shows the empty frame
    // and the "no skill" text.
    const Skill_Info* skill = TableRows::Find(store.List_Skill, [&](const Skill_Info& s) { return s.id == info->skill_id; });
    Show(widgets._Image_None, skill == nullptr);
    Show(widgets._Image_Skill, skill != nullptr);
    if (skill) {
        if (widgets._Image_Skill) widgets._Image_Skill->SetTexture(A::GetSkillIcon(info->skill_id.view()));
        A::SetLocalizedText(widgets._Text_SkillName, Define::Localized::CHA_SKILL, info->skill_id.view(), false);
        const std::string text = A::GetLocalizedString(Define::Localized::CHA_SKILL, info->skill_id.view(), true);
        // The localized text is fetched first and then has the skill's values put in, so the row
        // and the text must belong to the same skill_id.
        A::SetLocalizedText(widgets._Text_SkillInfo, InsertSkillParam(*skill, text));
    } else {
        A::SetLocalizedText(widgets._Text_SkillName, Define::Localizing::GetText("스킬 없음"));
        SetText(widgets._Text_SkillInfo, "");
    }
}

// Plays the reveal and then keeps the shine moving. The id is taken by value because the routine
// lives on after the caller's temporary string is gone. Counted from the start, the flash shrinks
// until 0.3 s, rests until 0.5 s, then grows to 3 and fades out by 0.7 s, while the sprite picture
// fades in from 0.3 s to 2.8 s.
engine::Routine CharComposeResultPanel::SetCharacter(std::string cha_id) {
    const A::TextureRef illu = A::GetCharacterIlluTexture(cha_id);
    if (widgets._Image_CharMask) widgets._Image_CharMask->SetTexture(illu);
    if (widgets._Image_CharBackMask) widgets._Image_CharBackMask->SetTexture(illu);
    if (widgets._Image_Char) {
        widgets._Image_Char->SetSprite(A::GetCharacterIlluSprite(cha_id));
        widgets._Image_Char->SetAlphaHitTestMinimumThreshold(0.1f);
    }
    // Started without waiting, so the mosaic runs alongside the flash and the fades below.
    routine_Mosaic_ = StartRoutine(Mosaic(kMosaicCount), "Mosaic");
    if (widgets._Image_WhiteBack) engine::tween::Fade(widgets._Image_WhiteBack, 0, 2.5f);
    if (engine::RawImage* flash = widgets._Image_GradeEffect) {
        Show(flash, true);
        engine::tween::Scale(flash->transform(), 1, 0.3f);
    }
    // Equals the length of the shrink, so the real badge appears just as the flash reaches its
    // size.
    co_await engine::WaitForSeconds(0.3);
    Show(widgets._Image_Grade, true);
    if (engine::RawImage* flash = widgets._Image_GradeEffect) {
        engine::tween::Scale(flash->transform(), 3, 0.2f).SetDelay(0.2f);
        engine::tween::Fade(flash, 0, 0.2f).SetDelay(0.2f);
    }
    if (widgets._Image_Char) engine::tween::Fade(widgets._Image_Char, 1, 2.5f);
    engine::Image* shine = nullptr;
    if (widgets._Mask_Grade)
        for (engine::Image* found : widgets._Mask_Grade->gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (found != widgets._Mask_Grade) {
                shine = found;
                break;
            }
    if (!shine) co_return;
    // Read before the first move, because every round puts the shine back here.
    const engine::Vec3 start = shine->transform()->localPosition();
    // Repeats until the routine is stopped from outside. Each round has delaytime seconds in
    // total, and a move not finished by then is cut off by the Kill, which must come before the
    // reset so the tween cannot overwrite the start position.
    while (true) {
        engine::tween::LocalMove(shine->transform(), kShineEnd, time).SetEase(engine::Ease::InOutQuart);
        co_await engine::WaitForSeconds(delaytime);
        engine::tween::Kill(shine->transform());
        shine->transform()->SetLocalPosition(start);
    }
}

// Plays the whole sprite list count times, not count sprites. With a count of 3 and 3 sprites that
// would be 9 steps of kMosaicStep seconds, so the length grows with the square of kMosaicCount as
// SetCharacter calls it.
engine::Routine CharComposeResultPanel::Mosaic(int count) {
    for (int n = 0; n < count; ++n) {
        for (const auto& sprite : widgets._Sprite_Mosaic) {
            if (widgets._CharMask) widgets._CharMask->SetSprite(sprite);
            co_await engine::WaitForSeconds(kMosaicStep);
        }
    }
    // Swings between the present scale and 1.02, two seconds each way, without end; the Kill on
    // the transform in ResetData is what stops it.
    if (widgets._Image_Char) engine::tween::Scale(widgets._Image_Char->transform(), 1.02f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    // Hides the masked copy along with the mask, as it is its child, and leaves the sprite picture
    // over the back copy.
    Show(widgets._CharMask, false);
}

// The list panel is opened first and then fetched. Its compose board is switched off, which clears
// the old pair through OnDisable, before the list is set to the new commander. Char_Result is null
// here if SetInfo did not find him.
void CharComposeResultPanel::BackClick() {
    PanelManager* panels = PanelManager::Instance;
    if (!panels) return;
    panels->OpenCharacterList();
    auto* panel = dynamic_cast<CharacterPanel*>(panels->GetPanel(static_cast<int>(Define::Panel::CharacterList)));
    if (!panel) return;
    if (panel->widgets._CharCompose) panel->widgets._CharCompose->gameObject()->SetActive(false);
    panel->SetCharList(Char_Result, true);
}
