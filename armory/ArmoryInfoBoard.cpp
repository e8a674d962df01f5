/*
 * Builds the shared frame of the armory screens and fills its info board. ShowOwned gets the
 * kind's row from the name box, computes the stats when it can, and passes them to the three value
 * texts and the weapon table, so all parts show the same armory. The value order hit points,
 * defence, evasion is shared by StatRows, ShowOwned and whoever passes values to ShowValues.
 */
#include "armory/ArmoryInfoBoard.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/WeaponTableSetter.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace armory {

engine::RectTransform* ScreenRoot(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->StretchToParent();
    // Switched off before its parts are added, so the screen is put together unseen; the caller
    // has to switch it on.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    return root;
}

// The back button comes without a listener; the screen that owns the line adds its own.
BackLine MakeBackLine(engine::Transform* screen, const std::string& titleKey) {
    BackLine b;
    b.root = screenui::Panel("TopLine", screen, {0.5f, 1}, {0, -75}, {720, 60}, PopupLook::kPanel);
    b.back = screenui::Button("_ButtonBack", b.root, {0, 0.5f}, {8, 0}, {80, 52}, "◀", false);
    b.title = screenui::Label("_TextBack", b.root, {0, 0.5f}, {96, 0}, {160, 50}, PopupLook::kTitleSize);
    b.title->SetAlignment(engine::TextAnchor::MiddleLeft);
    b.title->SetText(ui::LabelText(titleKey));
    return b;
}

// A non-null pointer must lead to at least three floats, as the length is not checked. Missing
// texts are skipped.
void ShowValues(const std::array<engine::Text*, 3>& texts, const float* values) {
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->SetText(values ? engine::FormatValue(values[i], "N0") : std::string("-"));
}

std::array<engine::Text*, 3> StatRows(engine::Transform* board) {
    std::array<engine::Text*, 3> values{};
    const char* names[3] = {"HP", "DEF", "AVO"};
    for (size_t i = 0; i < 3; ++i) {
        // Rows are 44 apart: -76, -120 and -164.
        const float y = -76.0f - 44.0f * static_cast<float>(i);
        screenui::Label("Label", board, {0, 1}, {14, y}, {70, 30}, PopupLook::kSmallSize)->SetText(names[i]);
        values[i] = screenui::Label("_TextValue", board, {0, 1}, {80, y}, {64, 30}, PopupLook::kSmallSize);
    }
    return values;
}

InfoBoard InfoBoard::Build(engine::Transform* parent, float top) {
    InfoBoard b;
    b.root = screenui::Panel("_InfoBoard", parent, {0.5f, 1}, {0, -top}, {700, 460}, engine::Color::FromHex(0x24303D));
    b._ArmoryInfo = ArmoryBaseInfo::Build(b.root);
    b._TextValue = StatRows(b.root);
    b._WeaponTable = WeaponTableSetter::Build(b.root);
    engine::RectTransform::Of(b._WeaponTable->gameObject())->SetAnchoredPosition({0, -306});
    return b;
}

// Stats need both an owned armory and a row for its kind. If either is missing, the texts show
// dashes, the weapon table gets null and the result may be null, so callers must test it.
const Armory_Info* InfoBoard::ShowOwned(const engine::Ref<UserArmoryInven_Info>& owned) {
    const Armory_Info* row = _ArmoryInfo ? _ArmoryInfo->SetArmory(owned.get()) : nullptr;
    std::optional<Define::ArmoryCalcStat> stat;
    if (owned && row) stat.emplace(owned);
    if (stat) {
        const float v[3] = {stat->_ArmoryStat.hp, stat->_ArmoryStat.def, stat->_ArmoryStat.avoid};
        ShowValues(v);
    } else {
        ShowValues(nullptr);
    }
    // The pointer leads into a local and is good only until this method returns.
    if (_WeaponTable) _WeaponTable->SetStat(stat ? &*stat : static_cast<const Define::ArmoryCalcStat*>(nullptr));
    return row;
}

// The armory:: prefix is needed: inside the struct this method hides the free function of the same
// name.
void InfoBoard::ShowValues(const float* values) { armory::ShowValues(_TextValue, values); }

}  // namespace armory
