/*
 * Builds the notice's widgets in code and fills them from two owned armory rows, one before growth
 * and one after. SetInfo is the path for data: it resolves the rows against the static tables,
 * formats them through LevelText and StatTexts, and writes both sides with the same SetArmoryInfo.
 * Init and Dismiss send null rows down that path, so the empty look needs no code of its own.
 * Build must run first because it creates the widgets the other methods write to, and Init then
 * connects the back button.
 */
#include "armory/ArmoryLevelUpPopup.h"

#include "armory/ArmoryRules.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

// Null means no row, no loaded ServerData or no matching table entry; callers treat these alike
// and show dashes.
const Armory_Info* ArmoryRow(const UserArmoryInven_Info* row) {
    const ServerData* store = ServerData::Instance;
    return row && store ? armory::RowOf(*store, *row) : nullptr;
}

// Lays out one weapon line around x. With x = 180 the picture sits at 50, the name at 120 and the
// five value columns at 200, 238, 276, 314 and 352.
ArmoryLevelUpPopup::WeaponInfo WeaponRow(engine::Transform* box, float x, float y) {
    ArmoryLevelUpPopup::WeaponInfo row;
    row._ImageType = ui::look::Picture(box, "_ImageType", {x - 130, y}, {30, 30});
    row._Text_Name = ui::look::Label(box, "_Text_Name", {x - 60, y}, {110, 30}, 14);
    for (size_t c = 0; c < row._Text_Value.size(); ++c)
        row._Text_Value[c] = ui::look::Label(box, "_Text_Value", {x + 20.0f + 38.0f * static_cast<float>(c), y}, {38, 30}, 14);
    return row;
}

}  // namespace

ArmoryLevelUpPopup* ArmoryLevelUpPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 860);
    f.box->SetSizeDelta({720, 860});
    auto* popup = f.root->AddComponent<ArmoryLevelUpPopup>();
    Widgets& widgets = popup->widgets;
    PopupLook::Title(f, ui::LabelText("레벨 업"));
    widgets._ImageIcon = ui::look::Picture(f.box, "_ImageIcon", {0, 290}, {150, 110});
    widgets._TextLevel = ui::look::Label(f.box, "_TextLevel", {0, 210}, {500, 44}, PopupLook::kTitleSize);
    widgets._TextLevel->SetColor(PopupLook::kAccent);
    const char* names[] = {"HP", "DEF", "AVO"};
    for (size_t i = 0; i < 3; ++i) {
        // The three stat lines step down by 38: y is 160, 122 and 84. Index i must match the order
        // of StatTexts, which fills the same arrays.
        const float y = 160.0f - 38.0f * static_cast<float>(i);
        ui::look::Label(f.box, names[i], {-200, y}, {100, 34}, PopupLook::kBodySize)->SetText(names[i]);
        widgets._TextBeforeValue[i] = ui::look::Label(f.box, "_TextBeforeValue", {-60, y}, {140, 34}, PopupLook::kBodySize);
        ui::look::Label(f.box, "Arrow", {40, y}, {40, 34}, PopupLook::kBodySize)->SetText("▶");
        widgets._TextAfterValue[i] = ui::look::Label(f.box, "_TextAfterValue", {140, y}, {140, 34}, PopupLook::kBodySize);
    }
    for (size_t i = 0; i < 3; ++i) {
        const float y = 40.0f - 34.0f * static_cast<float>(i);
        widgets._BeforeWeaponInfo[i] = WeaponRow(f.box, -180, y);
        widgets._AfterWeaponInfo[i] = WeaponRow(f.box, 180, y);
    }
    widgets._Table = WeaponTableSetter::Build(f.box);
    engine::RectTransform::Of(widgets._Table->gameObject())->SetAnchoredPosition({0, -500});
    popup->widgets._Button_Back = PopupLook::BottomButton(f, "_Button_Back", "확인", 0, true);
    return popup;
}

void ArmoryLevelUpPopup::RegisterTemplate() {
    // A repeated call keeps the template already registered.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

std::string ArmoryLevelUpPopup::LevelText(const UserArmoryInven_Info* before, const UserArmoryInven_Info* after) {
    // Only the before row is checked against the armory table; the after row just has to exist.
    // Levels 3 and 5 give "LV.3▶5(+2)".
    if (!before || !after || !ArmoryRow(before)) return "-";
    return engine::Composite("LV.{0}▶{1}(+{2})", {before->level, after->level, after->level - before->level});
}

std::array<std::string, 3> ArmoryLevelUpPopup::StatTexts(const UserArmoryInven_Info* row) {
    const Armory_Info* info = ArmoryRow(row);
    // A found table row also proves that row is not null, so row->level can be read below.
    if (!info) return {"-", "-", "-"};
    // Only the hit points follow the level here; defence and evasion are the table's.
    return {engine::FormatValue(A::ArmoryLvAbility(row->level, info->hp), "N0"), engine::FormatValue(info->def, "N0"),
            engine::FormatValue(info->avoid, "N0")};
}

void ArmoryLevelUpPopup::SetArmoryInfo(const UserArmoryInven_Info* side, std::array<engine::Text*, 3>& values,
                                       std::array<WeaponInfo, 3>& weapons) {
    const auto texts = StatTexts(side);
    for (size_t i = 0; i < 3; ++i)
        if (values[i]) values[i]->SetText(texts[i]);
    const Armory_Info* info = ArmoryRow(side);
    // Pointers into the table row avoid copying the ids. Without a table row all three stay null,
    // and the loop below then clears the three weapon lines.
    const engine::Str* ids[3] = {info ? &info->wp_id_1 : nullptr, info ? &info->wp_id_2 : nullptr, info ? &info->wp_id_3 : nullptr};
    const ServerData& store = TableRows::Store();
    for (size_t i = 0; i < 3; ++i) {
        WeaponInfo& row = weapons[i];
        const Weapon_Info* w = ids[i] ? TableRows::Find(store.List_Weapon, [&](const Weapon_Info& x) { return x.id == *ids[i]; }) : nullptr;
        if (row._ImageType) {
            row._ImageType->gameObject()->SetActive(w != nullptr);
            if (w) row._ImageType->SetTexture(A::GetWeaponTypeTexture(w->wp_type_id));
        }
        if (!w) {
            // The same widgets serve one armory after another, so an unused line must be cleared
            // or it would keep the previous weapon's name and values. An id that matches no weapon
            // row ends here too.
            if (row._Text_Name) row._Text_Name->SetText("");
            for (engine::Text* t : row._Text_Value)
                if (t) t->SetText("-");
            continue;
        }
        A::SetLocalizedText(row._Text_Name, Define::Localized::WP, w->id, false);
        const std::string pattern = "###,###.##";
        // The order must match the columns of _Text_Value: attack, critical, speed, hit,
        // ammunition.
        const std::string v[5] = {engine::FormatValue(w->atk, pattern), engine::FormatValue(w->cri, pattern),
                                  engine::FormatValue(w->speed, pattern), engine::FormatValue(w->hit, pattern),
                                  engine::FormatValue(w->ammo_ea, pattern)};
        for (size_t c = 0; c < 5; ++c)
            if (row._Text_Value[c]) row._Text_Value[c]->SetText(v[c]);
    }
}

void ArmoryLevelUpPopup::SetInfo(const ui::feed::Row<UserArmoryInven_Info>& BeforeInven,
                                 const ui::feed::Row<UserArmoryInven_Info>& AfterInven) {
    const std::string level = LevelText(BeforeInven.get(), AfterInven.get());
    if (widgets._ImageIcon) {
        // The "-" doubles as the sign that something is missing. Any other text proves that
        // BeforeInven and its table row exist, which is what lets the next line read armory_id.
        widgets._ImageIcon->gameObject()->SetActive(level != "-");
        if (level != "-") widgets._ImageIcon->SetTexture(A::GetArmoryIconTexture(BeforeInven->armory_id));
    }
    if (widgets._TextLevel) widgets._TextLevel->SetText(level);
    SetArmoryInfo(BeforeInven.get(), widgets._TextBeforeValue, widgets._BeforeWeaponInfo);
    SetArmoryInfo(AfterInven.get(), widgets._TextAfterValue, widgets._AfterWeaponInfo);
    if (widgets._Table) {
        if (AfterInven) {
            // The stat lives only inside this block, so the pointer handed to the table is valid
            // only during the SetStat call.
            const Define::ArmoryCalcStat stat(AfterInven);
            widgets._Table->SetStat(&stat);
        } else {
            widgets._Table->SetStat(static_cast<const Define::ArmoryCalcStat*>(nullptr));
        }
    }
}

void ArmoryLevelUpPopup::BackClick() {
    // Only asks the manager to close; hiding and clearing are done in Dismiss.
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

// Meant to run once per popup, since each call adds another BackClick listener. It needs the
// widgets to be set already.
void ArmoryLevelUpPopup::Init() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    SetInfo(nullptr, nullptr);
}

void ArmoryLevelUpPopup::Resume() {
    if (B_SoundManager::Instance)
        B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "open_result_popup", "Bullet", 0);
}

void ArmoryLevelUpPopup::Open() {
    gameObject()->SetActive(true);
    if (widgets._AnimLevelUp) widgets._AnimLevelUp->SetTrigger("Play");
}

void ArmoryLevelUpPopup::Dismiss() {
    gameObject()->SetActive(false);
    // Clearing here means that an Open without a new SetInfo shows the empty notice and not the
    // last armory.
    SetInfo(nullptr, nullptr);
}
