#include "armory/ArmoryEnhancePanel.h"

#include "armory/ArmoryWorkLook.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};

}  // namespace

ArmoryEnhancePanel* ArmoryEnhancePanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("ArmoryEnhancePanel", parent);
    ArmoryEnhancePanel* p = root->gameObject()->AddComponent<ArmoryEnhancePanel>();
    Widgets& widgets = p->widgets;
    widgets._Info = armory::InfoBoard::Build(root, 140);

    engine::RectTransform* reinforce = screenui::Panel("_ReinforceTable", root, kTop, {0, -606}, {700, 236}, PopupLook::kPanel);
    engine::Text* reinforceTitle = screenui::Label("ReinforceTitle", reinforce, {0, 1}, {12, -6}, {300, 30}, PopupLook::kBodySize);
    reinforceTitle->SetAlignment(engine::TextAnchor::MiddleLeft);
    reinforceTitle->SetText(ui::LabelText("강화"));
    widgets._ButtonReinforceHelp = screenui::Button("_ButtonReinforceHelp", reinforce, {1, 1}, {-48, -4}, {40, 34}, "?", false);
    const armory::RFType kinds[3] = {armory::RFType::Firearm, armory::RFType::Armour, armory::RFType::Specialization};
    for (size_t i = 0; i < 3; ++i)
        widgets._ReinforceTableItems[i] = ArmoryReinforceTableItemSetter::Build(reinforce, kinds[i], 40.0f + 64.0f * static_cast<float>(i));

    widgets._SpecialTable = SpecialTableSetter::Build(root, 850);
    engine::RectTransform* special = engine::RectTransform::Of(widgets._SpecialTable->gameObject());
    widgets._ButtonSpecialHelp = screenui::Button("_ButtonSpecialHelp", special, {1, 1}, {-48, -126}, {40, 34}, "?", false);

    widgets._ButtonBack = armory::MakeBackLine(root, "강화").back;
    widgets._TopGoods = TopGoods::Create(root);
    return p;
}

void ArmoryEnhancePanel::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (widgets._ButtonReinforceHelp) widgets._ButtonReinforceHelp->onClick.AddListener([this] { OnReinforceHelpClick(); });
    if (widgets._ButtonSpecialHelp) widgets._ButtonSpecialHelp->onClick.AddListener([this] { OnSpecialHelpClick(); });
}

void ArmoryEnhancePanel::Open() { gameObject()->SetActive(true); }

void ArmoryEnhancePanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine ArmoryEnhancePanel::BackKey() {
    OnBackClick();
    engine::NextFrame frame;
    co_await frame;
}

void ArmoryEnhancePanel::SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    m_ArmoryInven = armoryInven;
    SetArmoryInfo(armoryInven);
    for (ArmoryReinforceTableItemSetter* row : widgets._ReinforceTableItems)
        if (row) row->SetInfo(armoryInven);
    if (widgets._SpecialTable) widgets._SpecialTable->SetInfo(armoryInven);
}

void ArmoryEnhancePanel::SetArmoryInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) {
    widgets._Info.ShowOwned(armoryInven);
}

void ArmoryEnhancePanel::OnBackClick() {
    B_SoundManager::PlayClick();
    PanelManager* pm = PanelManager::Instance;
    if (!pm) return;
    const engine::Ref<UserArmoryInven_Info> shown = m_ArmoryInven;
    pm->OpenArmory(ARMORY_STATE::Main, nullptr);
    // Back on this armory, with the values it has now.
    if (auto* armory = dynamic_cast<IArmoryFeed*>(pm->GetPanel())) {
        armory->SetCurrArmory(shown);
        armory->SetInfo();
    }
}

void ArmoryEnhancePanel::OnReinforceHelpClick() {
    B_SoundManager::PlayClick();
    screenui::OpenHelp("pt0005", true);
}

void ArmoryEnhancePanel::OnSpecialHelpClick() {
    B_SoundManager::PlayClick();
    screenui::OpenHelp("pt0006", true);
}
