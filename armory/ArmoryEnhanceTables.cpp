/*
 * Builds and drives the reinforce rows and the special-ability table, up to the point where the
 * confirmation popup opens. Each SetInfo stores the armory reference and paints from what the
 * armory rules return for its table row. The click handlers read that stored reference again, so
 * they do nothing until SetInfo has supplied one. A SpecialTableItem only reports its index and
 * state through an event, and SpecialTableSetter decides what a click selects. The armory record
 * is only read here; the enhancement itself is handed to PopupManager::OpenArmoryEnhance.
 */
#include "armory/ArmoryEnhanceTables.h"

#include "armory/ArmoryRules.h"
#include "ui/PopupFeeds.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;
using EnhanceType = ui::feed::ArmoryEnhancePopup::TYPE;

namespace {

// The result is a phrase key, which Build still passes through ui::LabelText before it is shown.
const char* KindKey(armory::RFType type) {
    switch (type) {
        case armory::RFType::Firearm: return "화기강화";
        case armory::RFType::Armour: return "장갑강화";
        case armory::RFType::Specialization: return "특화강화";
        default: return "";
    }
}

// The key is stored in the caller's phrase even when there is no button or label to write to. The
// button shows what ui::LabelText makes of it, so the stored phrase and the visible text may
// differ.
void SetLabel(engine::Button* button, std::string& phrase, const char* key) {
    phrase = key;
    if (engine::Text* label = button ? screenui::LabelOf(button) : nullptr) label->SetText(ui::LabelText(key));
}

engine::Image* ImageOf(engine::RectTransform* rt) { return rt->gameObject()->GetComponent<engine::Image>(); }

// The key goes to the popup untranslated. Without a PopupManager instance the message is dropped.
void Alert(const char* key) {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert(key, "");
}

}  // namespace

// ---- reinforce row ----

void ArmoryReinforceTableItemSetter::Info::Colour(engine::Color c) {
    if (_TextLevel) _TextLevel->SetColor(c);
    if (_ImageBar) _ImageBar->SetColor(c);
    if (_TextInfo) _TextInfo->SetColor(c);
}

ArmoryReinforceTableItemSetter* ArmoryReinforceTableItemSetter::Build(engine::Transform* parent, TYPE type, float top) {
    engine::RectTransform* root = screenui::Box("_ReinforceTableItem", parent, {0.5f, 1}, {0, -top}, {700, 62});
    auto* row = root->gameObject()->AddComponent<ArmoryReinforceTableItemSetter>();
    row->_Type = type;
    engine::Text* kind = screenui::Label("Kind", root, {0, 1}, {8, -4}, {92, 54}, PopupLook::kSmallSize);
    kind->SetText(ui::LabelText(KindKey(type)));
    for (int i = 0; i < armory::kReinforceSteps; ++i) {
        // Steps are 74 apart: the third (i = 2) starts at 104 + 148 = 252. The sixth starts at 474
        // and its 70 wide texts end at 544, just left of the button at 566.
        const float x = 104.0f + 74.0f * static_cast<float>(i);
        Info& step = row->_Infos[static_cast<size_t>(i)];
        step._TextInfo = screenui::Label("_TextInfo", root, {0, 1}, {x, -2}, {70, 22}, 13);
        step._ImageBar = ImageOf(screenui::Panel("_ImageBar", root, {0, 1}, {x + 2, -26}, {66, 8}, armory::kStepGray));
        // The level each step needs; the code only colours it.
        step._TextLevel = screenui::Label("_TextLevel", root, {0, 1}, {x, -36}, {70, 20}, 13);
        // i = 0 gives LV.5 and i = 5 gives LV.30. These texts are fixed, while armory::StepLookOf
        // decides the colours from the real level, so the two have to agree.
        step._TextLevel->SetText("LV." + std::to_string(5 * (i + 1)));
    }
    engine::RectTransform* track =
        screenui::Panel("GageBack", root, {0, 1}, {106, -56}, {440, 5}, engine::Color::FromHex(0x1B2430));
    engine::RectTransform* fill = screenui::Box("_ImageGage", track, {0, 0.5f}, {0, 0}, {440, 5});
    row->_ImageGage = fill->gameObject()->AddComponent<engine::Image>();
    row->_ImageGage->SetColor({1, 0.6f, 0.1f, 1});
    row->_ImageGage->SetRaycastTarget(false);
    row->_ImageGage->SetType(engine::Image::Type::Filled);
    row->_ImageGage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    row->_ImageGage->SetFillAmount(0);
    row->_Button = screenui::Button("_Button", root, {0, 1}, {566, -6}, {126, 50}, "강화", true);
    row->_LocalButton = "강화";
    // The listener holds a bare pointer to the row. The button sits under the row's own object, so
    // the two belong to the same tree.
    row->_Button->onClick.AddListener([row] { row->OnClick(); });
    return row;
}

// With a null record neither SetInfos nor SetButton paints anything, so the row keeps its last
// look, but the stored null makes OnClick return at once.
void ArmoryReinforceTableItemSetter::SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    m_ArmoryInven = armoryInven;
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = armoryInven ? armory::RowOf(store, *armoryInven) : nullptr;
    if (armoryInven && row) SetInfos(*armoryInven, *row);
    SetButton(armoryInven.get());
}

// Finds the reinforce type and reached level that belong to this row's _Type, then paints the
// steps. Null means nothing was painted: either the rules gave no pick, which passes silently, or
// the picked id has no row in the type table, which is reported.
const ArmoryRF_Type* ArmoryReinforceTableItemSetter::SetInfos(const UserArmoryInven_Info& armoryInven, const Armory_Info& row) {
    const std::optional<armory::RFPick> pick = armory::RFOf(row, armoryInven, _Type);
    if (!pick) return nullptr;
    const ArmoryRF_Type* type =
        TableRows::Find(TableRows::Store().List_ArmoryRFType, [&](const ArmoryRF_Type& t) { return t.id == pick->rfId; });
    if (!type) {
        TableRows::ReportMissing("ArmoryRF_Type", pick->rfId);
        return nullptr;
    }
    SetText(armoryInven, *type, pick->level);
    return type;
}

void ArmoryReinforceTableItemSetter::SetText(const UserArmoryInven_Info& armoryInven, const ArmoryRF_Type& type, int rfLevel) {
    const std::string name = A::GetLocalizedString(Define::Localized::AR_RF_TYPE, type.id.str(), false);
    for (size_t i = 0; i < _Infos.size(); ++i) {
        Info& step = _Infos[i];
        if (step._TextInfo) step._TextInfo->SetText(name + " " + std::to_string(i + 1));
        // The step index counts from 0, while the name written above counts from 1. The armory's
        // level and the reinforce level go in separately, because the look depends on what was
        // reached and on what may be reached.
        switch (armory::StepLookOf(armoryInven.level, static_cast<int>(i), rfLevel)) {
            case armory::StepLook::Able: step.SetAble(); break;
            case armory::StepLook::Current: step.SetCurrent(); break;
            case armory::StepLook::Unable: step.SetUnable(); break;
        }
    }
    // One sixth of the gauge per level: level 2 gives 0.3334, about 147 of the 440 wide track.
    if (_ImageGage) _ImageGage->SetFillAmount(static_cast<float>(rfLevel) * 0.1667f);
}

// Looks the level up again instead of taking it from SetInfos. The button is disabled only when a
// pick exists and has reached the last step; without a pick it stays enabled, and OnClick then
// stops for the same reason.
void ArmoryReinforceTableItemSetter::SetButton(const UserArmoryInven_Info* armoryInven) {
    if (!armoryInven || !_Button) return;
    const Armory_Info* row = armory::RowOf(TableRows::Store(), *armoryInven);
    const std::optional<armory::RFPick> pick = row ? armory::RFOf(*row, *armoryInven, _Type) : std::nullopt;
    const bool done = pick && pick->level >= armory::kReinforceSteps;
    _Button->SetInteractable(!done);
    SetLabel(_Button, _LocalButton, done ? "강화완료" : "강화");
}

// The pick is worked out anew at the click, so the check uses the record's present level and not
// the one last painted.
void ArmoryReinforceTableItemSetter::OnClick() {
    if (!m_ArmoryInven) return;
    const Armory_Info* row = armory::RowOf(TableRows::Store(), *m_ArmoryInven);
    const std::optional<armory::RFPick> pick = row ? armory::RFOf(*row, *m_ArmoryInven, _Type) : std::nullopt;
    if (!pick || !CheckReinforceAble(pick->level)) return;
    // For a reinforcement the last argument is the row's type as a number; the special-ability
    // table passes a slot index in the same place.
    if (PopupManager::Instance)
        PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Reinforce, m_ArmoryInven, static_cast<int>(_Type));
}

bool ArmoryReinforceTableItemSetter::CheckReinforceAble(int rfLevel) {
    if (!m_ArmoryInven) return false;
    // Null means the step is allowed. Otherwise the result is itself the key of the alert, so the
    // refusal and its message come from one rule.
    const char* refusal = armory::ReinforceRefusal(rfLevel, m_ArmoryInven->level);
    if (refusal) Alert(refusal);
    return refusal == nullptr;
}

// ---- special-ability cell ----

SpecialTableItem* SpecialTableItem::Build(engine::Transform* parent, engine::Vec2 size) {
    engine::RectTransform* root = screenui::Panel("_SpecialTableItem", parent, {0.5f, 0.5f}, {0, 0}, size, {1, 1, 1, 1});
    auto* cell = root->gameObject()->AddComponent<SpecialTableItem>();
    cell->_ImageBack = root->gameObject()->GetComponent<engine::Image>();
    // The root image is the button's surface and has to receive the pointer for clicks to arrive.
    cell->_ImageBack->SetRaycastTarget(true);
    cell->_Button = root->gameObject()->AddComponent<engine::Button>();
    cell->_Text = screenui::Label("_Text", root, {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 4}, 14);
    cell->_Text->SetColor({0.05f, 0.08f, 0.12f, 1});
    cell->_ImageLock = screenui::Picture("_ImageLock", root, {0.5f, 0.5f}, {0, 0}, {26, 26});
    cell->_ImageLock->SetMaterialName("white");
    cell->_Button->onClick.AddListener([cell] { cell->OnClick(); });
    return cell;
}

// Reports the click in every state; the listener decides which states to ignore.
void SpecialTableItem::OnClick() { OnClickItem.Invoke(m_Index, _State); }

// An id without a row in the ability table gives an empty name, which also wipes the name of the
// armory shown before.
void SpecialTableItem::SetInfo(const std::string& saID) {
    const ArmorySA_Info* sa =
        TableRows::Find(TableRows::Store().List_ArmorySA, [&](const ArmorySA_Info& s) { return s.id == saID; });
    if (_Text) _Text->SetText(sa ? A::GetLocalizedString(Define::Localized::AR_SA, sa->id.str(), false) : std::string());
}

void SpecialTableItem::SetState(int state, const std::string& saID) {
    // The id "0" marks a slot without an ability and is tested before the state, so an open slot
    // (state 1) with id "0" still becomes NotHave. Any state other than -1, 0 and 1 leaves the
    // cell unchanged.
    if (saID == "0") {
        SetNotHave();
        return;
    }
    switch (state) {
        case 0: SetGetAble(); break;
        case 1: SetGet(); break;
        case -1: SetNotHave(); break;
        default: break;
    }
}

void SpecialTableItem::Paint(engine::Color c, bool lockToo) {
    if (_ImageBack) _ImageBack->SetColor(c);
    // The text colour follows the brightness of the background, with dark text above a sum of 1.5.
    // _ColorGet sums to 1.7 and gets dark text, _ColorDisable sums to 0.85 and gets light text.
    // _ColorStandard lies just over the limit with 1.51.
    if (_Text) _Text->SetColor(c.r + c.g + c.b > 1.5f ? engine::Color{0.05f, 0.08f, 0.12f, 1} : engine::Color{0.8f, 0.84f, 0.88f, 1});
    // The lock takes half of each background channel, so it stands out as a darker shade of the
    // same colour.
    if (lockToo && _ImageLock) _ImageLock->SetColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
}

void SpecialTableItem::SetNotHave() {
    _State = STATE::NotHave;
    SetLock(false);
    Paint(_ColorDisable, false);
}

// A closed slot shows the lock in place of the name, and SetGet does the reverse.
void SpecialTableItem::SetGetAble() {
    _State = STATE::GetAble;
    SetLock(true);
    if (_Text) _Text->gameObject()->SetActive(false);
    Paint(_ColorStandard, true);
}

void SpecialTableItem::SetGet() {
    _State = STATE::Get;
    SetLock(false);
    if (_Text) _Text->gameObject()->SetActive(true);
    Paint(_ColorGet, false);
}

// Only the colours change. _State keeps its value, which is what lets SetLastState undo the
// selection and OnClickEnhance still tell open from closed.
void SpecialTableItem::SetSelected() { Paint(_ColorSelect, true); }

// Runs the full setter of the remembered state, so lock and text visibility are renewed along with
// the colours.
void SpecialTableItem::SetLastState() {
    switch (_State) {
        case STATE::NotHave: SetNotHave(); break;
        case STATE::GetAble: SetGetAble(); break;
        case STATE::Get: SetGet(); break;
    }
}

void SpecialTableItem::SetLock(bool isLock) {
    if (_ImageLock) _ImageLock->gameObject()->SetActive(isLock);
}

// ---- special-ability table ----

SpecialTableSetter* SpecialTableSetter::Build(engine::Transform* parent, float top) {
    engine::RectTransform* root = screenui::Panel("_SpecialTable", parent, {0.5f, 1}, {0, -top}, {700, 250}, PopupLook::kPanel);
    auto* table = root->gameObject()->AddComponent<SpecialTableSetter>();
    table->InitItems(root);
    table->_TextName = screenui::Label("_TextName", root, {0, 1}, {12, -120}, {520, 30}, PopupLook::kBodySize);
    table->_TextName->SetAlignment(engine::TextAnchor::MiddleLeft);
    table->_TextInfo = screenui::Label("_TextInfo", root, {0, 1}, {12, -154}, {520, 86}, PopupLook::kSmallSize);
    table->_TextInfo->SetAlignment(engine::TextAnchor::UpperLeft);
    table->_TextInfo->SetColor(PopupLook::kMuted);
    table->_Button = screenui::Button("_Button", root, {0, 1}, {550, -180}, {140, 56}, "강화", true);
    table->_LocalButton = "강화";
    table->_Button->onClick.AddListener([table] { table->OnClickEnhance(); });
    return table;
}

void SpecialTableSetter::InitItems(engine::Transform* root) {
    for (int i = 0; i < 10; ++i) {
        // i = 7 is column 2 of the second row: x = 10 + 274 = 284 and y = -8 - 54 = -62.
        const float x = 10.0f + 137.0f * static_cast<float>(i % 5);
        const float y = -8.0f - 54.0f * static_cast<float>(i / 5);
        // SpecialTableItem::Build centres a cell in its parent, so the holder is what gives the
        // cell its place in the grid.
        engine::RectTransform* holder = screenui::Box("_ItemHolder", root, {0, 1}, {x, y}, {132, 48});
        SpecialTableItem* cell = SpecialTableItem::Build(holder, {132, 48});
        // The index has to equal the cell's position in _Items, because a click reports it and
        // OnClickItem uses it to address the array.
        cell->m_Index = i;
        cell->OnClickItem.AddListener([this](int index, SpecialTableItem::STATE state) { OnClickItem(index, state); });
        _Items[static_cast<size_t>(i)] = cell;
    }
}

// The cells are painted before the first one is selected. In the other order SetState would paint
// over the selection colour.
void SpecialTableSetter::SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    m_ArmoryInven = armoryInven;
    if (armoryInven) SetSpecialItems(*armoryInven);
    m_SelectIndex = 0;
    if (_Items[0]) _Items[0]->SetSelected();
    SetDetailGroup(0);
}

void SpecialTableSetter::SetSpecialItems(const UserArmoryInven_Info& armoryInven) {
    const Armory_Info* row = armory::RowOf(TableRows::Store(), armoryInven);
    if (!row) return;
    for (int i = 0; i < 10; ++i) {
        SpecialTableItem* cell = _Items[static_cast<size_t>(i)];
        const std::optional<armory::SASlot> slot = armory::SASlotOf(*row, armoryInven, i);
        // A slot the rules do not return is skipped, and its cell keeps what it showed.
        if (!cell || !slot) continue;
        cell->SetInfo(slot->saId);
        cell->SetState(slot->open ? 1 : 0, slot->saId);
    }
}

// Reads the slot from the rules again instead of from the cell, so the details do not depend on
// how the cell is painted.
void SpecialTableSetter::SetDetailGroup(int index) {
    if (!m_ArmoryInven || index < 0 || index > 9) return;
    const Armory_Info* row = armory::RowOf(TableRows::Store(), *m_ArmoryInven);
    const std::optional<armory::SASlot> slot = row ? armory::SASlotOf(*row, *m_ArmoryInven, index) : std::nullopt;
    if (slot) SetDetailInfo(slot->saId, slot->open ? 1 : 0);
}

void SpecialTableSetter::SetDetailInfo(const std::string& saID, int state) {
    const ArmorySA_Info* sa =
        TableRows::Find(TableRows::Store().List_ArmorySA, [&](const ArmorySA_Info& s) { return s.id == saID; });
    if (!sa) {
        if (_TextName) _TextName->SetText("");
        if (_TextInfo) _TextInfo->SetText("");
        return;
    }
    // Name and description share one id in the text table; the last argument is false for the name
    // and true for the description.
    if (_TextName) A::SetLocalizedText(_TextName, Define::Localized::AR_SA, sa->id.str(), false);
    SetButton(state == 1);
    if (_TextInfo) A::SetLocalizedText(_TextInfo, Define::Localized::AR_SA, sa->id.str(), true);
}

void SpecialTableSetter::SetButton(bool isComplete) {
    if (!_Button) return;
    _Button->SetInteractable(!isComplete);
    SetLabel(_Button, _LocalButton, isComplete ? "강화완료" : "강화");
}

void SpecialTableSetter::OnClickItem(int index, SpecialTableItem::STATE state) {
    // The index test keeps a second click on the selected cell from repainting it and reloading
    // the same details.
    if (state == SpecialTableItem::STATE::NotHave || index == m_SelectIndex) return;
    // m_SelectIndex must still hold the old slot here. Going from 3 to 7, cell 3 gets its own
    // colours back, cell 7 is highlighted, and only then does the index move.
    if (SpecialTableItem* last = _Items[static_cast<size_t>(m_SelectIndex)]) last->SetLastState();
    if (SpecialTableItem* cell = _Items[static_cast<size_t>(index)]) cell->SetSelected();
    m_SelectIndex = index;
    SetDetailGroup(index);
}

void SpecialTableSetter::OnClickEnhance() {
    const SpecialTableItem* selected = _Items[static_cast<size_t>(m_SelectIndex)];
    if (!selected || !m_ArmoryInven) return;
    // The open slot is tested before the level, so an ability that is already open gets its own
    // message whatever the armory's level is.
    if (selected->_State == SpecialTableItem::STATE::Get) {
        Alert("이미 오픈한 특수능력");
        return;
    }
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = armory::RowOf(store, *m_ArmoryInven);
    if (!row) return;
    // The level has to equal the maximum for the armory's table row: with a maximum of 30, level
    // 29 is refused.
    if (m_ArmoryInven->level != armory::MaxLevel(store, *row)) {
        Alert("레벨 부족");
        return;
    }
    if (PopupManager::Instance) PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Special, m_ArmoryInven, m_SelectIndex);
}
