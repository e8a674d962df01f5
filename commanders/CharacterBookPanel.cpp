/*
 * Builds the commander book's widget tree in code and refills its two halves, illustration and
 * information column, whenever the list's selection changes. Create leaves the panel inactive with
 * unwired buttons, so Init has to follow it before clicks or selections do anything; Open then
 * shows the panel and has the list filled. A selection runs from the list's callback through
 * SetInfo to CharacterEffect, which either clears the board or starts the illustration routine and
 * writes the texts at once. The remembered commander also decides whose voice a touch on the
 * picture plays.
 */
#include "commanders/CharacterBookPanel.h"

#include "commanders/CharBookScrollCon.h"
#include "commanders/CharLook.h"
#include "ui/effects/IllustrationEntrance.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"
#include "ui/widgets/PropertySortSetter.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/AmiscVoices.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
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

// Ties a property id to the phrase key of its branch name and to the label's two colours, text and
// plate.
struct BranchLabel {
    const char* property;
    const char* key;
    engine::Color text;
    engine::Color outline;
};
constexpr BranchLabel kLabels[] = {
    {"ab0001", "육군", {0, 0.6f, 0, 1}, {1, 0.922f, 0.016f, 1}},
    {"ab0002", "해군", {1, 1, 1, 1}, {0, 0.25f, 0.5f, 1}},
    {"ab0003", "공군", {0, 1, 1, 1}, {0, 0.25f, 0.5f, 1}},
};

void Show(engine::Behaviour* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

}  // namespace

// Null without a panel manager, and also when the panel is missing or of another type, since
// dynamic_cast yields null for both; callers have to check.
CharacterBookPanel* CharacterBookPanel::Current() {
    PanelManager* pm = PanelManager::Instance;
    return pm ? dynamic_cast<CharacterBookPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::CharacterBook))) : nullptr;
}

CharacterBookPanel* CharacterBookPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("CharacterBookPanel", parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    CharacterBookPanel* p = root->gameObject()->AddComponent<CharacterBookPanel>();
    Widgets& w = p->widgets;
    w._ButtonBack = charui::Button("_ButtonBack", root, {0, 1}, {10, -16}, {120, 56}, "뒤로", false);
    w._ButtonArmsBook = charui::Button("_ButtonArmsBook", root, {1, 1}, {-10, -16}, {200, 56}, "병기 도감", false);

    // The illustration on the left, clipped.
    w._Mask = charui::Box("_Mask", root, {0, 1}, {10, -90}, {330, 560});
    w._Mask->gameObject()->AddComponent<engine::RectMask2D>();
    w._Image_CharacterBack = charui::Picture("_Image_CharacterBack", w._Mask, kCentre, {0, 0}, {320, 540});
    w._Image_CharacterBack->SetColor({0.3f, 0.32f, 0.4f, 1});
    engine::RectTransform* illu = charui::Box("_Image_Character", w._Mask, kCentre, {0, 0}, {320, 540});
    w._Image_Character = illu->gameObject()->AddComponent<engine::Image>();
    w._Button_Illu = illu->gameObject()->AddComponent<engine::Button>();

    // The information column on the right.
    engine::RectTransform* info = charui::Panel("Info", root, {1, 1}, {-10, -90}, {360, 560}, PopupLook::kPanel);
    w._Image_Grade = charui::Picture("_Image_Grade", info, {0, 1}, {12, -12}, {56, 56});
    w._Image_Property = charui::Picture("_Image_Property", info, {0, 1}, {76, -16}, {48, 48});
    w._TextPropertyOutline = charui::Panel("_TextPropertyPlate", info, {1, 1}, {-12, -20}, {120, 40}, PopupLook::kBorder)
                                 ->gameObject()
                                 ->GetComponent<engine::Image>();
    w._TextProperty = charui::Label("_TextProperty", w._TextPropertyOutline->transform(), kCentre, {0, 0}, {116, 36},
                                    PopupLook::kBodySize);
    w._Text_Lv = charui::Label("_Text_Lv", info, {0, 1}, {12, -80}, {100, 36}, PopupLook::kBodySize);
    w._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Lv->SetColor({1, 1, 0, 1});
    w._Text_name = charui::Label("_Text_name", info, {0, 1}, {112, -80}, {236, 36}, PopupLook::kTitleSize);
    w._Text_name->SetAlignment(engine::TextAnchor::MiddleLeft);
    const char* stats[] = {"AP", "LS", "SMT"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at -136, -180 and -224; with a height of 40 the last ends at -264, clear of
        // the skill icon at -280.
        const float y = -136.0f - 44.0f * static_cast<float>(i);
        engine::Text* caption = charui::Label(std::string("Caption") + stats[i], info, {0, 1}, {12, y}, {120, 40}, PopupLook::kBodySize);
        caption->SetAlignment(engine::TextAnchor::MiddleLeft);
        caption->SetText(stats[i]);
        w._Text_Stat[static_cast<size_t>(i)] = charui::Label("_Text_Stat" + std::to_string(i), info, {1, 1}, {-12, y}, {150, 40},
                                                             PopupLook::kBodySize);
        w._Text_Stat[static_cast<size_t>(i)]->SetAlignment(engine::TextAnchor::MiddleRight);
    }
    w._Image_Active = charui::Picture("_Image_Active", info, {0, 1}, {12, -280}, {72, 72});
    // Occupies the same spot as _Image_Active, so SetCharInfo and Clear switch one on and the
    // other off together.
    w._Image_None = charui::Picture("_Image_None", info, {0, 1}, {12, -280}, {72, 72});
    w._Image_None->SetColor(PopupLook::kDisabled);
    w._Text_Skill = charui::Label("_Text_Skill", info, {0, 1}, {96, -280}, {252, 40}, PopupLook::kBodySize);
    w._Text_Skill->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Content = charui::Label("_Text_Content", info, {0, 1}, {12, -364}, {336, 180}, PopupLook::kSmallSize);
    w._Text_Content->SetAlignment(engine::TextAnchor::UpperLeft);

    // The list with its sorter bar along the bottom.
    w._ScrollController = CharBookScrollCon::Build(root);
    PropertySortSetter* sorter = PropertySortSetter::Build(root, 360);
    w._ScrollController->widgets._SortSetter = sorter;
    return p;
}

void CharacterBookPanel::Init() {
    // A second call would add each listener again, and one click would then run its handler twice.
    if (setUp_) return;
    setUp_ = true;
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (widgets._ButtonArmsBook) widgets._ButtonArmsBook->onClick.AddListener([this] { OnArmsBookClick(); });
    if (widgets._Button_Illu) widgets._Button_Illu->onClick.AddListener([this] { IlluClick(); });
    if (widgets._ScrollController)
        widgets._ScrollController->_OnChangeInfo = [this](const engine::Ref<Character_Info>& c) { OnChangeInfo(c); };
}

void CharacterBookPanel::Open() {
    gameObject()->SetActive(true);
    if (widgets._ScrollController) widgets._ScrollController->SetList();
}

void CharacterBookPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine CharacterBookPanel::BackKey() {
    OnBackClick();
    co_await engine::NextFrame();
}

void CharacterBookPanel::OnBackClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}

void CharacterBookPanel::OnArmsBookClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenArmoryBook();
}

void CharacterBookPanel::IlluClick() {
    // Silent while no commander is shown, that is before the first selection or after an empty
    // one.
    if (shown_ && B_SoundManager::Instance) B_SoundManager::Instance->PlayVoice(shown_->id, Define::VoiceType::Select, 0);
}

void CharacterBookPanel::SetInfo(const engine::Ref<Character_Info>& charInfo) {
    // Stored even when null, so that an emptied board also keeps IlluClick from playing the
    // previous commander's voice.
    shown_ = charInfo;
    CharacterEffect(charInfo);
}

void CharacterBookPanel::CharacterEffect(const engine::Ref<Character_Info>& charInfo) {
    // The old routine has to go first, in the empty case too: left running, it would keep
    // animating the same two images under the new selection.
    if (IsRunning(m_CharRoutine)) StopRoutine(m_CharRoutine);
    if (!charInfo) {
        Clear();
        return;
    }
    // An earlier empty selection may have hidden the mask through Clear, and both pictures live
    // under it.
    if (widgets._Mask) widgets._Mask->gameObject()->SetActive(true);
    m_CharRoutine = StartRoutine(SetCharacterImage(charInfo->id), "CharacterBookPanel.SetCharacterImage");
    SetCharInfo(*charInfo);
}

// Puts the board into its no-selection state: hiding the mask takes the illustration and its
// button away together, the stats show dashes and the other texts go blank. It does not stop the
// routine; CharacterEffect has done that before calling it.
void CharacterBookPanel::Clear() {
    if (widgets._Mask) widgets._Mask->gameObject()->SetActive(false);
    for (engine::Text* t : {widgets._Text_Lv, widgets._Text_name, widgets._Text_Skill, widgets._Text_Content, widgets._TextProperty})
        if (t) t->SetText("");
    for (engine::Text* t : widgets._Text_Stat)
        if (t) t->SetText("-");
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(nullptr);
    if (widgets._Image_Property) widgets._Image_Property->SetTexture(nullptr);
    Show(widgets._Image_Active, false);
    Show(widgets._Image_None, true);
    propertyKey_.clear();
}

// Takes the id by value because a coroutine holds a reference parameter only as a reference, which
// could dangle once the caller's string is gone. The handle stays running until the entrance has
// played and one more frame has passed, which is what illustrationRunning reports.
engine::Routine CharacterBookPanel::SetCharacterImage(std::string char_id) {
    engine::Image* illu = widgets._Image_Character;
    engine::RawImage* back = widgets._Image_CharacterBack;
    if (!illu || !back) co_return;
    illu->SetSprite(A::GetCharacterIlluSprite(char_id));
    back->SetTexture(A::GetCharacterIlluTexture(char_id));
    // Parts of the picture with an alpha under 0.1 let the touch miss, so a transparent surround
    // does not play the voice.
    if (widgets._Button_Illu) illu->SetAlphaHitTestMinimumThreshold(0.1f);
    co_await ui::effects::IllustrationEntrance(illu, back);
    co_await engine::NextFrame();
}

std::string CharacterBookPanel::InsertSkillParam(const Skill_Info& skill, const std::string& info) {
    // Server texts go through the tolerant formatter the explanation popup uses.
    return ItemExplainPopup::InsertSkillParam(info, skill);
}

void CharacterBookPanel::SetCharInfo(const Character_Info& charInfo) {
    const ServerData* store = ServerData::Instance;
    // Null when the store is not there or no row has the commander's skill id; both cases take the
    // no-skill branch below.
    const Skill_Info* skill =
        store ? TableRows::Find(store->List_Skill, [&](const Skill_Info& s) { return s.id == charInfo.skill_id; }) : nullptr;
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(charInfo.rating_id));
    if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(charInfo.property_id));
    // The level is fixed at 1, giving "Lv.1", which fits the stats below: they are the table's
    // base values with no growth applied.
    if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {1}));
    A::SetLocalizedText(widgets._Text_name, Define::Localized::CHA, charInfo.id, false);
    // Same order as the captions AP, LS, SMT in Create; the two lists are matched by index alone.
    const int stats[] = {charInfo.ap, charInfo.ls, charInfo.smt};
    for (size_t i = 0; i < 3; ++i)
        if (widgets._Text_Stat[i]) widgets._Text_Stat[i]->SetText(std::to_string(stats[i]));
    if (skill) {
        Show(widgets._Image_Active, true);
        Show(widgets._Image_None, false);
        if (widgets._Image_Active) widgets._Image_Active->SetTexture(A::GetSkillIcon(skill->id.view()));
        A::SetLocalizedText(widgets._Text_Skill, Define::Localized::CHA_SKILL, skill->id, false);
        const std::string description = A::GetLocalizedString(Define::Localized::CHA_SKILL, skill->id, true);
        A::SetLocalizedText(widgets._Text_Content, InsertSkillParam(*skill, description));
    } else {
        Show(widgets._Image_Active, false);
        Show(widgets._Image_None, true);
        A::SetLocalizedText(widgets._Text_Skill, ui::GetText("스킬 없음"));
        // Otherwise the description of the commander shown before would stay under the no-skill
        // title.
        if (widgets._Text_Content) widgets._Text_Content->SetText("");
    }
    SetPropertyInfo(charInfo.property_id);
}

// Looks the id up in kLabels and applies that row's phrase and colours; "ab0002", for example,
// gives the key "해군" in white on a dark blue plate.
void CharacterBookPanel::SetPropertyInfo(const std::string& propertyID) {
    for (const BranchLabel& l : kLabels) {
        if (propertyID != l.property) continue;
        // Keeps the key itself, not the text ui::GetText returns for it, and is set even when the
        // label widget is missing.
        propertyKey_ = l.key;
        if (widgets._TextProperty) {
            A::SetLocalizedText(widgets._TextProperty, ui::GetText(l.key));
            widgets._TextProperty->SetColor(l.text);
        }
        if (widgets._TextPropertyOutline) widgets._TextPropertyOutline->SetColor(l.outline);
    }
}
