/*
 * Builds the summary's widgets in code and repaints them from one armory record. Build creates the
 * gauges and cells and keeps their pointers. SetInfo then stores the record and runs SetReinforce
 * and SetSpecial, which both read that stored reference instead of a parameter. The choice of each
 * cell's look is made by armory::SACellsFor, and the code here only turns a look into widget
 * changes. A null record empties the gauges but leaves the cells as they were.
 */
#include "armory/ArmoryEnhanceTableSetter.h"

#include "armory/ArmoryRules.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

// Returns only the filled image, since that is the one part that changes later. The label and the
// dark track of 150 by 16 behind it are fixed once built.
engine::Image* Gauge(const std::string& name, engine::Transform* parent, float y, const char* label) {
    screenui::Label(std::string(name) + "Label", parent, {0, 1}, {10, y}, {90, 24}, PopupLook::kSmallSize)->SetText(label);
    engine::RectTransform* back = screenui::Panel(name + "Back", parent, {0, 1}, {104, y - 4}, {150, 16},
                                                  engine::Color::FromHex(0x1B2430));
    engine::RectTransform* fill = screenui::Box(name, back, {0, 0.5f}, {0, 0}, {150, 16});
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    image->SetColor({1, 0.6f, 0.1f, 1});
    image->SetRaycastTarget(false);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return image;
}

}  // namespace

ArmoryEnhanceTableSetter* ArmoryEnhanceTableSetter::Build(engine::Transform* parent) {
    engine::RectTransform* root =
        screenui::Panel("_EnhanceTable", parent, {0.5f, 1}, {0, 0}, {700, 130}, PopupLook::kPanel);
    auto* table = root->gameObject()->AddComponent<ArmoryEnhanceTableSetter>();
    table->_ImageFireForceFill = Gauge("_ImageFireForceFill", root, -14, "화력");
    table->_ImageViabilityFill = Gauge("_ImageViabilityFill", root, -50, "장갑");
    table->_ImageSpecializationFill = Gauge("_ImageSpecializationFill", root, -86, "특화");
    for (int i = 0; i < 10; ++i) {
        // Five cells to a row: i = 7 is column 2 of the second row, so x = 270 + 168 = 438 and y =
        // -10 - 58 = -68.
        const float x = 270.0f + 84.0f * static_cast<float>(i % 5);
        const float y = -10.0f - 58.0f * static_cast<float>(i / 5);
        SpecialItem& cell = table->_Items[static_cast<size_t>(i)];
        engine::RectTransform* frame = screenui::Panel("Cell", root, {0, 1}, {x, y}, {80, 52}, engine::Color::FromHex(0x1B2430));
        // The slot's mark and name both take the slot's colour.
        cell._Image = screenui::Panel("_Image", frame, {0, 0.5f}, {0, 0}, {6, 52}, kGray)->gameObject()->GetComponent<engine::Image>();
        // This has the full size of the frame, unlike the 6 wide mark, so both looks that show a
        // slot have to switch it off.
        cell._Image_None = screenui::Panel("_Image_None", frame, {0.5f, 0.5f}, {0, 0}, {80, 52}, engine::Color::FromHex(0x3A4756))
                               ->gameObject()
                               ->GetComponent<engine::Image>();
        cell._Text = screenui::Label("_Text", frame, {0, 0.5f}, {8, 0}, {72, 50}, 12);
    }
    return table;
}

void ArmoryEnhanceTableSetter::SpecialItem::SetNone() {
    if (_Image_None) _Image_None->gameObject()->SetActive(true);
    if (_Text) _Text->gameObject()->SetActive(false);
}

// The name is switched on again here because an earlier SetNone may have hidden it.
void ArmoryEnhanceTableSetter::SpecialItem::SetActive(const ArmorySA_Info& sa, engine::Color colour) {
    if (_Image_None) _Image_None->gameObject()->SetActive(false);
    if (_Image) _Image->SetColor(colour);
    if (!_Text) return;
    _Text->gameObject()->SetActive(true);
    _Text->SetColor(colour);
    A::SetLocalizedText(_Text, Define::Localized::AR_SA, sa.id, false);
}

// The text stays active but is emptied, so the name of an armory shown before cannot linger in a
// closed slot.
void ArmoryEnhanceTableSetter::SpecialItem::SetInactive(engine::Color colour) {
    if (_Image_None) _Image_None->gameObject()->SetActive(false);
    if (_Image) _Image->SetColor(colour);
    if (!_Text) return;
    _Text->gameObject()->SetActive(true);
    _Text->SetText("");
}

void ArmoryEnhanceTableSetter::SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    m_ArmoryInven = armoryInven;
    SetReinforce();
    SetSpecial();
}

void ArmoryEnhanceTableSetter::SetReinforce() {
    const UserArmoryInven_Info* o = m_ArmoryInven.get();
    auto fill = [](engine::Image* gauge, int level) {
        // 0.1667 stands for one sixth, a gauge part per reinforce step: level 3 gives 0.5001,
        // about half.
        if (gauge) gauge->SetFillAmount(static_cast<float>(level) * 0.1667f);
    };
    fill(_ImageFireForceFill, o ? o->rf_lv_1 : 0);
    fill(_ImageViabilityFill, o ? o->rf_lv_2 : 0);
    fill(_ImageSpecializationFill, o ? o->rf_lv_3 : 0);
}

void ArmoryEnhanceTableSetter::SetSpecial() {
    if (!m_ArmoryInven) return;
    const ServerData& store = TableRows::Store();
    const auto cells = armory::SACellsFor(store, *m_ArmoryInven);
    // Cell i goes to _Items[i] without a range check, so SACellsFor must not return more than the
    // ten built cells.
    for (size_t i = 0; i < cells.size(); ++i) {
        const armory::SACell& c = cells[i];
        SpecialItem& item = _Items[i];
        switch (c.look) {
            case armory::SACell::Look::Missing: item.SetNone(); break;
            case armory::SACell::Look::Empty: item.SetInactive(kGray); break;
            case armory::SACell::Look::Named: {
                const ArmorySA_Info* sa =
                    TableRows::Find(store.List_ArmorySA, [&](const ArmorySA_Info& s) { return s.id == c.saId; });
                // The name is shown for a closed ability too; only the colour tells open from
                // closed.
                if (sa) item.SetActive(*sa, c.open ? kCyan : kGray);
                break;
            }
        }
    }
}
