/*
 * Builds the level-up notice and fills it from two inventory rows of one commander, the state
 * before the growth and the state after. RegisterTemplate makes Build available to the template
 * registry; Init wires both buttons to the same close and blanks the fields, so SetInfo has to
 * come after it. SetInfo turns the rows into texts through two static helpers that answer missing
 * data with dashes. Dismiss blanks the fields again, so the next showing starts empty.
 */
#include "commanders/CharacterLevelUpPopup.h"

#include "commanders/CharRules.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;

CharacterLevelUpPopup* CharacterLevelUpPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 560);
    auto* popup = f.root->AddComponent<CharacterLevelUpPopup>();
    PopupLook::Title(f, ui::LabelText("레벨 업"));
    popup->widgets._ImageIcon = ui::look::Picture(f.box, "_ImageIcon", {0, 120}, {120, 120});
    popup->widgets._TextLevel = ui::look::Label(f.box, "_TextLevel", {0, 30}, {500, 50}, PopupLook::kTitleSize);
    popup->widgets._TextLevel->SetColor(PopupLook::kAccent);
    const char* names[] = {"AP", "LS", "SMT"};
    for (int i = 0; i < 3; ++i) {
        // Rows sit at -30, -74 and -118, each with caption, old value, arrow and new value; index
        // i is also the stat's place in StatTexts.
        const float y = -30.0f - 44.0f * static_cast<float>(i);
        ui::look::Label(f.box, names[i], {-170, y}, {100, 40}, PopupLook::kBodySize)->SetText(names[i]);
        popup->widgets._BeforeInfo[static_cast<size_t>(i)] =
            ui::look::Label(f.box, std::string("Before") + names[i], {-40, y}, {140, 40}, PopupLook::kBodySize);
        ui::look::Label(f.box, "Arrow", {60, y}, {40, 40}, PopupLook::kBodySize)->SetText("▶");
        popup->widgets._AfterInfo[static_cast<size_t>(i)] =
            ui::look::Label(f.box, std::string("After") + names[i], {160, y}, {140, 40}, PopupLook::kBodySize);
    }
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", 0, true);
    // The backdrop closes it too.
    popup->widgets._Button_Back = f.root->AddComponent<engine::Button>();
    return popup;
}

void CharacterLevelUpPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

// Levels 9 and 12 give "LV.9▶12(+3)". The commander is looked up by the before row alone, and
// SetInfo reads the "-" as its sign that no icon can be shown.
std::string CharacterLevelUpPopup::LevelText(const UserCharInven_Info* before, const UserCharInven_Info* after) {
    const ServerData* store = ServerData::Instance;
    if (!before || !after || !store || !commanders::CharacterOf(*store, before->cha_id)) return "-";
    return engine::Composite("LV.{0}▶{1}(+{2})", {before->level, after->level, after->level - before->level});
}

std::array<std::string, 3> CharacterLevelUpPopup::StatTexts(const UserCharInven_Info* row) {
    const ServerData* store = ServerData::Instance;
    // A found info implies a row, so the row is read below without another check.
    const Character_Info* info = row && store ? commanders::CharacterOf(*store, row->cha_id) : nullptr;
    if (!info) return {"-", "-", "-"};
    // The base ability comes from the table and the level from the row; "N0" prints no decimals
    // and groups thousands, so 1234 reads "1,234".
    return {engine::FormatValue(A::CharLvAbility(row->level, info->ap), "N0"),
            engine::FormatValue(A::CharLvAbility(row->level, info->ls), "N0"),
            engine::FormatValue(A::CharLvAbility(row->level, info->smt), "N0")};
}

void CharacterLevelUpPopup::SetInfo(const ui::feed::Row<UserCharInven_Info>& BeforeInven,
                                    const ui::feed::Row<UserCharInven_Info>& AfterInven) {
    const std::string level = LevelText(BeforeInven.get(), AfterInven.get());
    if (widgets._ImageIcon) {
        widgets._ImageIcon->gameObject()->SetActive(level != "-");
        // Any text but "-" means LevelText was given both rows, so BeforeInven can be dereferenced
        // here; with "-" it may be null.
        if (level != "-") widgets._ImageIcon->SetTexture(A::GetCharacterIconTexture(BeforeInven->cha_id));
    }
    if (widgets._TextLevel) widgets._TextLevel->SetText(level);
    // Each side is worked out on its own, so a missing after row leaves dashes in its column while
    // the old values still show.
    const auto before = StatTexts(BeforeInven.get());
    const auto after = StatTexts(AfterInven.get());
    for (size_t i = 0; i < 3; ++i) {
        if (widgets._BeforeInfo[i]) widgets._BeforeInfo[i]->SetText(before[i]);
        if (widgets._AfterInfo[i]) widgets._AfterInfo[i]->SetText(after[i]);
    }
}

void CharacterLevelUpPopup::BackClick() {
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void CharacterLevelUpPopup::Init() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { BackClick(); });
    SetInfo(nullptr, nullptr);
}

void CharacterLevelUpPopup::Resume() {
    if (B_SoundManager::Instance)
        B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "open_result_popup", "Bullet", 0);
}

void CharacterLevelUpPopup::Open() { gameObject()->SetActive(true); }

void CharacterLevelUpPopup::Dismiss() {
    gameObject()->SetActive(false);
    SetInfo(nullptr, nullptr);
}
