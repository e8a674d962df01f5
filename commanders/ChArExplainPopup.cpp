/*
 * Builds the popup's widget tree in code and fills it from the static tables for one id. Build
 * lays a commander box and an armory box on the same spot, and SetInfo picks the filler by the
 * id's prefix. Each filler turns its own box on and the other off before it looks up its row, then
 * either fills every widget of its kind or falls back to Blank. The skill id kept in the skill
 * cell links a fill to a later tap, as SkillClick reads it from there.
 */
#include "commanders/ChArExplainPopup.h"

#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/SlideText.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;
using charshow::Show;
using charshow::SetText;

namespace {

// A prefix test: rfind told to start at 0 can match only at index 0, so the rest of the id is not
// searched. An id shorter than the prefix gives false.
bool Starts(const std::string& id, const char* prefix) { return id.rfind(prefix, 0) == 0; }

}  // namespace

// Only creates and places the widgets; the buttons do nothing until Init adds their listeners, and
// the texts and pictures wait for SetInfo.
ChArExplainPopup* ChArExplainPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 620);
    auto* popup = f.root->AddComponent<ChArExplainPopup>();
    Widgets& w = popup->widgets;
    engine::RectTransform* box = f.box;
    // The armory picture and the commander picture share one 180 by 180 square, so whoever shows
    // one must hide the other.
    w._Image_Armory = charui::Picture("_Image_Armory", box, {0, 1}, {30, -30}, {180, 180});
    w._Obj_Char = charui::Box("_Obj_Char", box, {0, 1}, {30, -30}, {180, 180})->gameObject();
    w._Image_Char = charui::Picture("_Image_Char", w._Obj_Char->transform(), {0.5f, 0.5f}, {0, 0}, {180, 180});
    w._Image_Grade = charui::Picture("_Image_Grade", box, {0, 1}, {230, -30}, {56, 56});
    w._Text_Name = charui::Label("_Text_Name", box, {0, 1}, {296, -36}, {280, 44}, PopupLook::kTitleSize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The order of these captions is the order of the stats arrays in SetCharacter and SetArmory.
    // Only the index ties a value to its caption, so change both together.
    const char* charLabels[] = {"AP", "LS", "SMT"};
    const char* armoryLabels[] = {"HP", "DEF", "AVOID"};
    engine::RectTransform* charBox = charui::Box("_Obj_CharBox", box, {0, 1}, {230, -100}, {350, 400});
    w._Obj_CharBox = charBox->gameObject();
    engine::RectTransform* armoryBox = charui::Box("_Obj_ArmoryBox", box, {0, 1}, {230, -100}, {350, 400});
    w._Obj_ArmoryBox = armoryBox->gameObject();
    for (int i = 0; i < 3; ++i) {
        // Stat lines step down by 40: -10, -50, -90. The weapon rows below start at -150 and step
        // by 48, giving -150, -198, -246; at 44 high they leave 4 between them.
        const float y = -10.0f - 40.0f * static_cast<float>(i);
        const size_t at = static_cast<size_t>(i);
        charui::Label(std::string("Label") + charLabels[i], charBox, {0, 1}, {0, y}, {120, 36}, PopupLook::kBodySize)
            ->SetText(charLabels[i]);
        w._Text_CharStat[at] = charui::Label(std::string("_Text_CharStat") + charLabels[i], charBox, {0, 1}, {130, y}, {200, 36},
                                             PopupLook::kBodySize);
        charui::Label(std::string("Label") + armoryLabels[i], armoryBox, {0, 1}, {0, y}, {120, 36}, PopupLook::kBodySize)
            ->SetText(armoryLabels[i]);
        w._Text_ArmoryStat[at] = charui::Label(std::string("_Text_ArmoryStat") + armoryLabels[i], armoryBox, {0, 1},
                                               {130, y}, {200, 36}, PopupLook::kBodySize);
        const float wy = -150.0f - 48.0f * static_cast<float>(i);
        engine::RectTransform* row = charui::Box("_Obj_Weapon" + std::to_string(i + 1), armoryBox, {0, 1}, {0, wy}, {340, 44});
        w._Obj_Weapon[at] = row->gameObject();
        w._Image_WeaponType[at] = charui::Picture("_Image_WeaponType", row, {0, 0.5f}, {0, 0}, {40, 40});
        engine::RectTransform* nameBox = charui::Box("_Text_WeaponName", row, {0, 0.5f}, {50, 0}, {280, 40});
        // The mask cuts a long name at the box edge. The label is a child of this box, so it can
        // move under the mask while the box stays put.
        nameBox->gameObject()->AddComponent<engine::RectMask2D>();
        w._Text_WeaponName[at] = nameBox->gameObject()->AddComponent<SlideText>();
        w._Text_WeaponLabel[at] = charui::Label("_Text_Name", nameBox, {0, 0.5f}, {0, 0}, {280, 40}, PopupLook::kBodySize);
        w._Text_WeaponLabel[at]->SetAlignment(engine::TextAnchor::MiddleLeft);
        // SlideText needs its text, the rect that moves and the box it moves in before SetArmory
        // calls CheckText on it.
        w._Text_WeaponName[at]->_Text = w._Text_WeaponLabel[at];
        w._Text_WeaponName[at]->_Rect_Text = engine::RectTransform::Of(w._Text_WeaponLabel[at]->gameObject());
        w._Text_WeaponName[at]->_Rect_Box = nameBox;
    }
    charui::Label("SkillLabel", charBox, {0, 1}, {0, -150}, {120, 36}, PopupLook::kBodySize)->SetText(ui::LabelText("스킬"));
    // The button has no caption and its picture is a child. Hiding the picture for a commander
    // with no skill leaves the button itself on, which is why SkillClick tests the id.
    w._Skill._Button_Skill = charui::Button("_Skill", charBox, {0, 1}, {130, -140}, {96, 96}, "", false);
    w._Skill._Image_Skill = charui::Picture("_Image_Skill", w._Skill._Button_Skill->transform(), {0.5f, 0.5f}, {0, 0}, {88, 88});
    w._Button_Close = PopupLook::BottomButton(f, "_Button_Close", "확인", 0, true);
    return popup;
}

void ChArExplainPopup::RegisterTemplate() {
    // Makes a repeated call harmless: the template is registered once under its name.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

// Each call adds the listeners again, so it is meant to run once per popup.
void ChArExplainPopup::Init() {
    if (widgets._Button_Close) widgets._Button_Close->onClick.AddListener([this] { CloseClick(); });
    if (widgets._Skill._Button_Skill) widgets._Skill._Button_Skill->onClick.AddListener([this] { SkillClick(); });
}

// Open and Dismiss only switch the object; the content of the last SetInfo stays in the widgets.
void ChArExplainPopup::Open() { gameObject()->SetActive(true); }
void ChArExplainPopup::Dismiss() { gameObject()->SetActive(false); }

void ChArExplainPopup::CloseClick() {
    B_SoundManager::PlayClick();
    // Closing goes through the manager and not straight to Dismiss. With no manager the click
    // sound plays and the popup stays.
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void ChArExplainPopup::SkillClick() {
    B_SoundManager::PlayClick();
    // The id is the one the last commander fill stored. An armory fill does not touch it, but the
    // button lies in the commander box, which is then hidden.
    if (PopupManager::Instance && !TableRows::IsNone(widgets._Skill.sk_id)) PopupManager::Instance->OpenItemExplain(widgets._Skill.sk_id);
}

// Looks at the first two characters only, and case counts: "CH" matches neither branch. Whether
// the id exists is found out by the chosen filler.
void ChArExplainPopup::SetInfo(const std::string& m_id) {
    if (Starts(m_id, "ch")) {
        SetCharacter(m_id);
    } else if (Starts(m_id, "ar")) {
        SetArmory(m_id);
    }
}

// Clears the widgets of both kinds, since the popup may have shown either before. The two boxes
// are left alone because the caller has already switched them. Putting the skill id back to its
// starting "0" keeps a tap from opening the skill of the commander shown earlier.
void ChArExplainPopup::Blank() {
    Show(widgets._Obj_Char, false);
    Show(widgets._Image_Armory, false);
    Show(widgets._Image_Grade, false);
    SetText(widgets._Text_Name, "");
    for (engine::Text* t : widgets._Text_CharStat) SetText(t, "");
    for (engine::Text* t : widgets._Text_ArmoryStat) SetText(t, "");
    for (engine::GameObject* o : widgets._Obj_Weapon) Show(o, false);
    widgets._Skill.sk_id = "0";
    Show(widgets._Skill._Image_Skill, false);
}

void ChArExplainPopup::SetCharacter(const std::string& id) {
    // Switched before the lookup, so an unknown id still gets the commander layout, with its
    // captions beside empty values.
    Show(widgets._Obj_CharBox, true);
    Show(widgets._Obj_ArmoryBox, false);
    const Character_Info* row =
        TableRows::Find(TableRows::Store().List_CharacterInfo, [&](const Character_Info& c) { return c.id == id; });
    if (!row) {
        TableRows::ReportMissing("Character_Info", id);
        Blank();
        return;
    }
    Show(widgets._Image_Armory, false);
    Show(widgets._Obj_Char, true);
    if (widgets._Image_Char) widgets._Image_Char->SetTexture(A::GetCharacterIconTexture(id));
    Show(widgets._Image_Grade, true);
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(row->rating_id.view()));
    A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, id, false);
    const int stats[] = {row->ap, row->ls, row->smt};
    for (size_t i = 0; i < 3; ++i) SetText(widgets._Text_CharStat[i], engine::FormatValue(stats[i], "N0"));
    // Stored even when the commander has no skill, so it replaces the id of the one shown before;
    // the same IsNone test then hides the picture here and stops the tap in SkillClick.
    widgets._Skill.sk_id = row->skill_id.str();
    const bool skill = !TableRows::IsNone(row->skill_id.view());
    Show(widgets._Skill._Image_Skill, skill);
    if (skill && widgets._Skill._Image_Skill) widgets._Skill._Image_Skill->SetTexture(A::GetSkillIcon(row->skill_id.view()));
}

void ChArExplainPopup::SetArmory(const std::string& id) {
    Show(widgets._Obj_CharBox, false);
    Show(widgets._Obj_ArmoryBox, true);
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == id; });
    if (!row) {
        TableRows::ReportMissing("Armory_Info", id);
        Blank();
        return;
    }
    Show(widgets._Obj_Char, false);
    Show(widgets._Image_Armory, true);
    if (widgets._Image_Armory) widgets._Image_Armory->SetTexture(A::GetArmoryIconTexture(id));
    Show(widgets._Image_Grade, true);
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(row->rating_id.view()));
    A::SetLocalizedText(widgets._Text_Name, Define::Localized::AR, id, false);
    const int stats[] = {row->hp, row->def, row->avoid};
    for (size_t i = 0; i < 3; ++i) SetText(widgets._Text_ArmoryStat[i], engine::FormatValue(stats[i], "N0"));
    // The three weapon columns are gathered as pointers so one loop can serve them without copying
    // the ids.
    const engine::Str* weapons[] = {&row->wp_id_1, &row->wp_id_2, &row->wp_id_3};
    for (size_t i = 0; i < 3; ++i) {
        // A slot whose id matches no weapon just hides its row, with no report. Rows keep their
        // slot: with weapons in the first and third columns, rows 1 and 3 show and the second
        // place stays empty.
        const Weapon_Info* weapon = TableRows::Find(store.List_Weapon, [&](const Weapon_Info& wp) { return wp.id == *weapons[i]; });
        Show(widgets._Obj_Weapon[i], weapon != nullptr);
        if (!weapon) continue;
        if (widgets._Image_WeaponType[i]) widgets._Image_WeaponType[i]->SetTexture(A::GetWeaponTypeTexture(weapon->wp_type_id.view()));
        A::SetLocalizedText(widgets._Text_WeaponLabel[i], Define::Localized::WP, weapon->id.view(), false);
        // Called last, when the row is on and the label already holds the new name.
        if (widgets._Text_WeaponName[i]) widgets._Text_WeaponName[i]->CheckText();
    }
}
