#include "armory/ArmoryDetailPopup.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/WeaponTableSetter.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

using Define::TableRows;

ArmoryDetailPopup* ArmoryDetailPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 760);
    f.box->SetSizeDelta({720, 760});
    auto* popup = f.root->AddComponent<ArmoryDetailPopup>();
    Widgets& widgets = popup->widgets;
    widgets._ArmoryInfo = ArmoryBaseInfo::Build(f.box);
    engine::RectTransform::Of(widgets._ArmoryInfo->gameObject())->SetAnchoredPosition({0, -20});
    const char* names[] = {"HP", "DEF", "AVO"};
    for (size_t i = 0; i < 3; ++i) {
        const float y = 20.0f - 38.0f * static_cast<float>(i);
        ui::look::Label(f.box, names[i], {-120, y}, {100, 34}, PopupLook::kBodySize)->SetText(names[i]);
        widgets._TextValue[i] = ui::look::Label(f.box, "_TextValue", {60, y}, {200, 34}, PopupLook::kBodySize);
    }
    widgets._WeaponTable = WeaponTableSetter::Build(f.box);
    engine::RectTransform::Of(widgets._WeaponTable->gameObject())->SetAnchoredPosition({0, -440});
    widgets._Button_Back = PopupLook::BottomButton(f, "_Button_Back", "확인", 0, true);
    return popup;
}

void ArmoryDetailPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

void ArmoryDetailPopup::SetType(const Armory_Info* armoryInfo) {
    if (widgets._ArmoryInfo) widgets._ArmoryInfo->SetType(armoryInfo);
}

void ArmoryDetailPopup::SetInfo(int armory_Seq) {
    const ServerData& store = TableRows::Store();
    m_ArmoryInven = armory_Seq >= 0 ? TableRows::FindRef(store.List_User_Armory,
                                                         [&](const UserArmoryInven_Info& a) { return a.seq == armory_Seq; })
                                    : nullptr;
    const Armory_Info* row = widgets._ArmoryInfo ? widgets._ArmoryInfo->SetArmory(m_ArmoryInven.get()) : nullptr;
    std::optional<Define::ArmoryCalcStat> stat;
    if (m_ArmoryInven) stat.emplace(m_ArmoryInven);
    const float values[3] = {stat ? stat->_ArmoryStat.hp : 0, stat ? stat->_ArmoryStat.def : 0, stat ? stat->_ArmoryStat.avoid : 0};
    for (size_t i = 0; i < 3; ++i)
        if (widgets._TextValue[i]) widgets._TextValue[i]->SetText(row ? engine::FormatValue(values[i], "N0") : std::string("-"));
    if (widgets._WeaponTable) widgets._WeaponTable->SetStat(stat ? &*stat : static_cast<const Define::ArmoryCalcStat*>(nullptr));
}

void ArmoryDetailPopup::BackClick() {
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void ArmoryDetailPopup::Init() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
}

void ArmoryDetailPopup::Open() { gameObject()->SetActive(true); }

void ArmoryDetailPopup::Dismiss() { gameObject()->SetActive(false); }
