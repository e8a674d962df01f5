/*
 * Builds a grid of three weapon rows by six value columns and fills it from one of two sources.
 * Each SetStat overload finds the weapon and its six strings for a row, then hands them to
 * SetWeaponStat, the one place that writes to the widgets. A null weapon or null values there mean
 * an empty row. Build stores the widget pointers in _WeaponInfo, and the fill code skips an icon,
 * name slider or value label that is null.
 */
#include "armory/WeaponTableSetter.h"

#include "armory/ArmoryRules.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/widgets/SlideText.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;

WeaponTableSetter* WeaponTableSetter::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Panel("_WeaponTable", parent, {0.5f, 1}, {0, 0}, {700, 150}, PopupLook::kPanel);
    WeaponTableSetter* table = root->gameObject()->AddComponent<WeaponTableSetter>();
    const char* heads[6] = {"ATK", "CRI", "HIT", "SPD", "AMMO", "TURN"};
    for (int c = 0; c < 6; ++c) {
        // Column c starts at 270 + 70c, so the last one is at 620. The value cells below use the
        // same formula; change both or the heads drift off their columns.
        engine::Text* head = screenui::Label(std::string("Head") + std::to_string(c), root, {0, 1},
                                             {270.0f + 70.0f * static_cast<float>(c), -6}, {68, 26}, PopupLook::kSmallSize);
        head->SetText(heads[c]);
        head->SetColor({0.7f, 0.75f, 0.8f, 1});
    }
    for (int r = 0; r < 3; ++r) {
        // Rows fall at -36, -74 and -112: cells 34 high with a gap of 4.
        const float y = -36.0f - 38.0f * static_cast<float>(r);
        WeaponInfo& row = table->_WeaponInfo[static_cast<size_t>(r)];
        row._ImageType = screenui::Picture("_ImageType", root, {0, 1}, {10, y}, {34, 34});
        engine::RectTransform* nameBox = screenui::Box("_SlideName", root, {0, 1}, {50, y}, {210, 34});
        // Clips the name to its 210-wide box, so a long one does not run over the value columns.
        nameBox->gameObject()->AddComponent<engine::RectMask2D>();
        row._SlideName = nameBox->gameObject()->AddComponent<SlideText>();
        row._Text_Name = screenui::Label("_Text_Name", nameBox, {0, 0.5f}, {0, 0}, {210, 34}, PopupLook::kSmallSize);
        row._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
        // The slider needs its label and rect before SetWeaponStat first calls CheckText.
        row._SlideName->_Text = row._Text_Name;
        row._SlideName->_Rect_Text = engine::RectTransform::Of(row._Text_Name->gameObject());
        for (int c = 0; c < 6; ++c)
            row._Text_Value[static_cast<size_t>(c)] = screenui::Label(
                "_Text_Value", root, {0, 1}, {270.0f + 70.0f * static_cast<float>(c), y}, {68, 34}, PopupLook::kSmallSize);
    }
    return table;
}

// idx must be 0 to 2, as it indexes _WeaponInfo directly. A row can be filled again after being
// emptied, because both paths set the icon's visibility, the name and the values.
void WeaponTableSetter::SetWeaponStat(int idx, const Weapon_Info* weapon, const std::array<std::string, 6>* values) {
    WeaponInfo& row = _WeaponInfo[static_cast<size_t>(idx)];
    if (!weapon || !values) {
        if (row._ImageType) row._ImageType->gameObject()->SetActive(false);
        if (row._Text_Name) row._Text_Name->SetText("");
        for (engine::Text* t : row._Text_Value)
            if (t) t->SetText("-");
        return;
    }
    if (row._ImageType) {
        row._ImageType->SetTexture(A::GetWeaponTypeTexture(weapon->wp_type_id));
        row._ImageType->gameObject()->SetActive(true);
    }
    A::SetLocalizedText(row._Text_Name, Define::Localized::WP, weapon->id, false);
    // Comes after the name is set, so that the check works on the new text.
    if (row._SlideName) row._SlideName->CheckText();
    for (size_t c = 0; c < 6; ++c)
        if (row._Text_Value[c]) row._Text_Value[c]->SetText((*values)[c]);
}

void WeaponTableSetter::SetStat(const Armory_Info* armory_info) {
    const ServerData& store = TableRows::Store();
    // The ids stay null without an armory kind. The lookups are then skipped and the three rows
    // show dashes, just as for an id that the weapon table does not have.
    const engine::Str* ids[3] = {nullptr, nullptr, nullptr};
    if (armory_info) {
        ids[0] = &armory_info->wp_id_1;
        ids[1] = &armory_info->wp_id_2;
        ids[2] = &armory_info->wp_id_3;
    }
    for (int i = 0; i < 3; ++i) {
        const Weapon_Info* weapon =
            ids[i] ? TableRows::Find(store.List_Weapon, [&](const Weapon_Info& w) { return w.id == *ids[i]; }) : nullptr;
        if (weapon) {
            const auto values = armory::WeaponValues(*weapon);
            SetWeaponStat(i, weapon, &values);
        } else {
            SetWeaponStat(i, nullptr, nullptr);
        }
    }
}

// Both overloads take a pointer, so a bare nullptr is ambiguous; a caller that wants to empty the
// table must pass a typed one.
void WeaponTableSetter::SetStat(const Define::ArmoryCalcStat* armoryStat) {
    for (size_t i = 0; i < 3; ++i) {
        const Weapon_Info* weapon = armoryStat ? armoryStat->_WeaponInfo[i].get() : nullptr;
        // Icon and name come from the weapon row, the numbers from the computed stat, so a row
        // needs both. Without armoryStat the weapon is null, and the test stops before armoryStat
        // is dereferenced.
        if (weapon && armoryStat->_WeaponStat[i]) {
            const auto values = armory::WeaponValues(*armoryStat->_WeaponStat[i]);
            SetWeaponStat(static_cast<int>(i), weapon, &values);
        } else {
            SetWeaponStat(static_cast<int>(i), nullptr, nullptr);
        }
    }
}
