#include "battle/BattleHud.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/HexTile.h"
#include "battle/TileSelectPop.h"
#include "battle/WeaponScroll.h"
#include "data/AmiscTexts.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

namespace A = Define::Amisc;

namespace {

// A panel that takes the touches over it, so a tap on the bar never reaches a tile beneath.
engine::RectTransform* Blocking(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                                engine::Vec2 size) {
    engine::RectTransform* rt = screenui::Panel(name, parent, anchor, pos, size, PopupLook::kPanel);
    rt->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    return rt;
}

}  // namespace

// ---------------------------------------------------------------- unit bar

BottomInfo* BottomInfo::Build(engine::Transform* parent) {
    engine::RectTransform* root = Blocking("_BottomInfo", parent, {0.5f, 0}, {0, 8}, {704, 170});
    // Awake binds the widgets: it waits for the first show, after they are made.
    root->gameObject()->SetActive(false);
    auto* bar = root->gameObject()->AddComponent<BottomInfo>();
    Widgets& w = bar->widgets;
    // Boxes are placed by the corner (or edge) of their anchor.
    w._Text_Name = screenui::Label("_Text_Name", root, {0, 1}, {14, -16}, {200, 40}, PopupLook::kSmallSize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Button_Skill = screenui::Button("_Button_Skill", root, {0, 0}, {14, 16}, {196, 80}, "스킬", true);
    w._Text_Skill = screenui::LabelOf(w._Button_Skill);
    engine::RectTransform* strip = screenui::Box("Weapons", root, {1, 0.5f}, {-8, 0}, {480, 150});
    auto* picker = strip->gameObject()->AddComponent<WeaponScrollController>();
    picker->scrollView = WeaponScrollView::Build(strip);
    w._WeaponScroll = picker;
    root->gameObject()->SetActive(false);
    return bar;
}

void BottomInfo::Awake() {
    if (widgets._WeaponScroll) widgets._WeaponScroll->OnSelect.AddListener([this](int idx) { WeaponSelected(idx); });
    if (widgets._Button_Skill) widgets._Button_Skill->onClick.AddListener([this] { SkillClick(); });
}

void BottomInfo::SetInfo(HexTile* unitTile) {
    tile = unitTile;
    gameObject()->SetActive(true);
    BattleUnit* unit = tile ? tile->_command : nullptr;
    if (widgets._Text_Name) {
        if (unit && unit->command_info && unit->command_info->char_info) {
            const int level = unit->command_info->char_inven ? unit->command_info->char_inven->level : 0;
            widgets._Text_Name->SetText(engine::Composite("Lv.{0} {1}", {level, A::GetLocalizedString(Define::Localized::CHA, unit->CharId().str(), false)}));
        } else {
            widgets._Text_Name->SetText("-");
        }
    }
    if (widgets._Button_Skill) widgets._Button_Skill->SetInteractable(unit && unit->AvailableSkill());
    if (widgets._WeaponScroll) widgets._WeaponScroll->SetList(tile, false);
}

void BottomInfo::Hide() {
    tile = nullptr;
    gameObject()->SetActive(false);
}

void BottomInfo::WeaponSelected(int idx) {
    B_UIManager* ui = BattleUI();
    if (!ui) return;
    ui->select_weapon_idx = idx;
    B_Controller* c = B_Controller::instance();
    if (c && ui->target_tile && !ui->select_skill) c->SetAttack();
    if (ui->_TileSelectPop) ui->_TileSelectPop->Refresh();
}

void BottomInfo::SkillClick() {
    B_UIManager* ui = BattleUI();
    BattleUnit* unit = tile ? tile->_command : nullptr;
    B_Controller* c = B_Controller::instance();
    if (!ui || !c || !unit || !unit->AvailableSkill()) return;
    B_SoundManager::PlayClick();
    ui->select_skill = unit->skill_info;
    switch (Battle_Info::GetSkillTargetType(unit->skill_info->id)) {
        case SkillTargetType::NoTarget: c->SetSkill(SkillTargetType::NoTarget); break;
        case SkillTargetType::Aliance: ui->SetBlockSibling(3); break;
        case SkillTargetType::Enemy: ui->SetBlockSibling(2); break;
    }
    if (ui->_TileSelectPop) ui->_TileSelectPop->Refresh();
}

// ---------------------------------------------------------------- ready popup

BattleReadyPop* BattleReadyPop::Build(engine::Transform* parent) {
    engine::RectTransform* root = Blocking("_BattleReadyPop", parent, {0.5f, 0}, {B_UIManager::kHiddenX, 190}, {300, 120});
    root->gameObject()->SetActive(false);
    auto* pop = root->gameObject()->AddComponent<BattleReadyPop>();
    pop->widgets._Text_Info = screenui::Label("_Text_Info", root, {0.5f, 1}, {0, -10}, {280, 28}, PopupLook::kSmallSize);
    pop->widgets._Text_Info->SetText("명령 후 전투 시작");
    pop->widgets._Button_Start = screenui::Button("_Button_Start", root, {0.5f, 0}, {0, 10}, {260, 64}, "전투 시작", true);
    root->gameObject()->SetActive(false);
    return pop;
}

void BattleReadyPop::Awake() {
    if (widgets._Button_Start) widgets._Button_Start->onClick.AddListener([this] { StartClick(); });
}

bool BattleReadyPop::SomeUnitCouldAttack() {
    const B_Controller* c = B_Controller::instance();
    if (!c || !c->_BattleManager) return false;
    for (const BattleUnit* unit : c->_BattleManager->list_aliance_cmd) {
        if (!unit || unit->state != BattleUnit::State::None || unit->CheckAttackOrdered()) continue;
        for (int slot = 0; slot < 3; ++slot) {
            if (unit->AvailableWeapon(slot)) return true;
        }
    }
    return false;
}

void BattleReadyPop::StartClick() {
    B_Controller* c = B_Controller::instance();
    if (!c || c->cur_step != B_Controller::Step::Targeting) return;
    B_SoundManager::PlayClick();
    B_UIManager* ui = BattleUI();
    if (SomeUnitCouldAttack() && ui && ui->_AttackCheckPop) {
        ui->_AttackCheckPop->Show();
        return;
    }
    c->Next(B_Controller::Step::Targeting);
}

}  // namespace battle
