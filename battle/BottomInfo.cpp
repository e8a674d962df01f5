/*
 * Shows the unit of a tile in the bottom panel and turns taps on its weapons and skill into
 * orders. Build makes the widgets on a hidden panel, the first show runs Awake to connect the
 * picker and the long press, and SetInfo then fills the panel and hands the skill to SetSkillPart.
 * Taps go through WeaponSelected and SkillClick to the controller. They share battle_info, the
 * unit's queued skill order or null, which decides whether a tap on the skill withdraws an order
 * or starts one.
 */
#include "battle/BottomInfo.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/HexTile.h"
#include "battle/SkillParamText.h"
#include "battle/TileSelectPop.h"
#include "battle/WeaponScroll.h"
#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/widgets/LongButton.h"

#include <algorithm>

namespace battle {

namespace A = Define::Amisc;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// The type label's backing carries the branch's colour faintly, so the label stays readable on it.
constexpr float kBackingAlpha = 0.3f;

// The texture is handed on even when it is null: SetInfo passes null for a missing row instead of
// skipping the picture.
void SetPicture(engine::RawImage* image, const A::TextureRef& texture) {
    if (!image) return;
    image->SetTexture(texture);
}

void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// Two branches have a colour of their own; any other id, including the empty one SetInfo passes
// for a unit without an armory, gives white.
engine::Color BottomInfo::GetPropertyColor(std::string_view property_id) {
    if (property_id == "ab0001") return {0.0745f, 1, 0.3529f, 1};
    if (property_id == "ab0003") return {0, 0.9058f, 1, 1};
    return kWhite;
}

std::string BottomInfo::InsertSkillParam(const Skill_Info& skill, std::string_view info) {
    return battle::InsertSkillParam(skill, info);
}

BottomInfo* BottomInfo::Build(engine::Transform* parent) {
    engine::RectTransform* root = HudPanel("_BottomInfo", parent, {0.5f, 0}, {0, 8}, {704, 262});
    // Awake binds the widgets: it waits for the first show, after they are made.
    root->gameObject()->SetActive(false);
    auto* bar = root->gameObject()->AddComponent<BottomInfo>();
    Widgets& w = bar->widgets;
    // Boxes are placed by the corner (or edge) of their anchor.

    // --- the commander and the armory, along the top ---
    w._Character_Parent = screenui::Panel("_Character_Parent", root, {0, 1}, {8, -8}, {92, 92}, PopupLook::kBorder);
    w._Image_Character = screenui::Picture("_Image_Character", w._Character_Parent, {0.5f, 0.5f}, {0, 0}, {92, 92});
    w._Text_Name = screenui::Label("_Text_Name", root, {0, 1}, {108, -8}, {300, 32}, PopupLook::kSmallSize);
    w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Image_Armory = screenui::Picture("_Image_Armory", root, {0, 1}, {108, -44}, {96, 56});
    w._Image_ArmoryGrade = screenui::Picture("_Image_ArmoryGrade", root, {0, 1}, {180, -40}, {30, 30});
    // White is a placeholder until SetInfo tints the backing with the branch's colour.
    engine::RectTransform* type = screenui::Panel("_Image_ArmoryType_Parent", root, {0, 1}, {212, -52}, {190, 40}, kWhite);
    w._Image_ArmoryType_Parent = type->gameObject()->GetComponent<engine::Image>();
    w._Image_ArmoryIcon = screenui::Picture("_Image_ArmoryIcon", type, {0, 0.5f}, {4, 0}, {32, 32});
    w._Text_ArmoryType = screenui::Label("_Text_ArmoryType", type, {1, 0.5f}, {-6, 0}, {144, 36}, PopupLook::kSmallSize);
    w._Text_ArmoryType->SetAlignment(engine::TextAnchor::MiddleLeft);

    // --- the weapons, along the bottom ---
    w._RectWeaponGroup = screenui::Box("_RectWeaponGroup", root, {0, 0}, {8, 8}, {480, 150});
    auto* picker = w._RectWeaponGroup->gameObject()->AddComponent<WeaponScrollController>();
    picker->scrollView = WeaponScrollView::Build(w._RectWeaponGroup);
    w._scroll = picker;

    // --- the skill and the side's gauge, on the right ---
    engine::RectTransform* gauge = screenui::Panel("Gauge", root, {1, 0}, {-136, 8}, {28, kSkillBarTop + 15}, PopupLook::kPanel);
    gauge->gameObject()->GetComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    engine::RectTransform* fill = screenui::Panel("_Image_SkillGauge", gauge, {0.5f, 0}, {0, 4}, {16, kSkillBarTop}, PopupLook::kAccent);
    w._Image_SkillGauge = fill->gameObject()->GetComponent<engine::Image>();
    // A filled picture is cut off by its amount, so SetSkillGauge can raise the level from 0 to 1
    // without resizing anything.
    w._Image_SkillGauge->SetType(engine::Image::Type::Filled);
    w._Image_SkillGauge->SetFillMethod(engine::Image::FillMethod::Vertical);
    w._Image_SkillGauge->SetFillAmount(0);
    w._Image_SkillBar = screenui::Panel("_Image_SkillBar", gauge, {0.5f, 0}, {0, 0}, {30, 6}, PopupLook::kText);
    w._Text_SkillGauge = screenui::Label("_Text_SkillGauge", gauge, {0, 0}, {-50, 0}, {48, 24}, PopupLook::kSmallSize);
    w._Text_SkillGauge->SetAlignment(engine::TextAnchor::MiddleRight);
    w._Text_SkillGauge->SetText("0");

    w._Button_Skill = screenui::Button("_Button_Skill", root, {1, 1}, {-8, -8}, {120, 120}, "", false);
    // Sits on the same object as the button, so one touch can reach both; the click handler set in
    // SetSkillPart tells a long press from a tap.
    w._LongButton_Skill = w._Button_Skill->gameObject()->AddComponent<LongButton>();
    w._Image_SkillIcon = screenui::Picture("_Image_SkillIcon", w._Button_Skill->transform(), {0.5f, 0.5f}, {0, 0}, {104, 104});
    // Made after the icon and with an alpha of 0.4, so it lies over the icon and still lets it
    // show through.
    engine::RectTransform* mark = screenui::Panel("_Skill_Select", w._Button_Skill->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120},
                                                  {PopupLook::kAccent.r, PopupLook::kAccent.g, PopupLook::kAccent.b, 0.4f});
    w._Skill_Select = mark->gameObject();
    w._Skill_Select->SetActive(false);
    w._Text_SkillTurn = screenui::Label("_Text_SkillTurn", w._Button_Skill->transform(), {0.5f, 0.5f}, {0, 0}, {116, 40}, PopupLook::kBodySize);
    w._Text_SkillSP = screenui::Label("_Text_SkillSP", root, {1, 1}, {-8, -130}, {120, 30}, PopupLook::kSmallSize);
    root->gameObject()->SetActive(false);
    return bar;
}

// These listeners are added once for the panel's life, unlike the skill button's click, which
// SetSkillPart sets anew on a refresh.
void BottomInfo::Awake() {
    if (widgets._scroll) widgets._scroll->OnSelect.AddListener([this](int idx) { WeaponSelected(idx); });
    if (widgets._LongButton_Skill) {
        widgets._LongButton_Skill->holdTime = 0.5f;
        widgets._LongButton_Skill->onLongPress.AddListener([this] { SetSkillDetail(); });
    }
}

// The order may be played or withdrawn while the panel is hidden, so the pointer is dropped here
// and looked up again by SetSkillPart.
void BottomInfo::OnDisable() { battle_info = nullptr; }

void BottomInfo::SetInfo(HexTile* unitTile) {
    tile = unitTile;
    command = tile ? tile->_command : nullptr;
    // Shown before it is filled: the first activation runs Awake, so the picker's listener is in
    // place by the time SetList is called below.
    gameObject()->SetActive(true);
    const Command_Info* info = command ? command->command_info.get() : nullptr;
    const Character_Info* character = info ? info->char_info.get() : nullptr;
    const Armory_Info* armory = info ? info->armory_info.get() : nullptr;
    SetPicture(widgets._Image_Character, character ? A::GetCharacterIlluTexture(*character) : nullptr);
    if (widgets._Text_Name) {
        if (character) {
            // A commander without an inventory row is shown as level 0 rather than left out.
            const int level = info->char_inven ? info->char_inven->level : 0;
            widgets._Text_Name->SetText(engine::Composite("Lv.{0} {1}", {level, A::GetLocalizedString(Define::Localized::CHA, character->id.view(), false)}));
        } else {
            widgets._Text_Name->SetText("-");
        }
    }
    SetPicture(widgets._Image_Armory, armory ? A::GetArmoryIconTexture(armory->id.view()) : nullptr);
    SetPicture(widgets._Image_ArmoryGrade, armory ? A::GetRatingTexture(armory->rating_id.view()) : nullptr);
    SetPicture(widgets._Image_ArmoryIcon, armory ? A::GetPropertyTexture(armory->property_id.view()) : nullptr);
    const engine::Color tint = GetPropertyColor(armory ? armory->property_id.view() : std::string_view());
    if (widgets._Image_ArmoryType_Parent) widgets._Image_ArmoryType_Parent->SetColor({tint.r, tint.g, tint.b, kBackingAlpha});
    if (widgets._Text_ArmoryType) {
        widgets._Text_ArmoryType->SetColor(tint);
        if (armory) {
            A::SetLocalizedText(widgets._Text_ArmoryType, Define::Localized::AR_TYPE, armory->at_id.view(), false);
        } else {
            widgets._Text_ArmoryType->SetText("");
        }
    }
    if (widgets._scroll) widgets._scroll->SetList(tile, false);
    SetSkillPart(command);
}

// The skill shown is that of `unit`, but UseSkill below looks for an order of `command`, so the
// two have to be the same unit, as they are when SetInfo calls this.
void BottomInfo::SetSkillPart(BattleUnit* unit) {
    const B_Controller* c = B_Controller::instance();
    const B_BattleManager* bm = c ? c->_BattleManager : nullptr;
    // The gauge shows the allied side's points even when the panel shows an enemy unit.
    const int points = bm ? bm->SkillPoint_Aliance : 0;
    const Skill_Info* skill = unit ? unit->skill_info.get() : nullptr;
    engine::Button* button = widgets._Button_Skill;
    // Without a skill the gauge still moves to the current points, but the button is blocked and
    // battle_info is cleared, so no order of the unit shown before can be withdrawn by a tap.
    if (!skill) {
        Show(widgets._Image_SkillIcon, false);
        SetSkillGauge(points);
        if (widgets._Text_SkillSP) widgets._Text_SkillSP->SetText("-");
        if (widgets._Text_SkillTurn) widgets._Text_SkillTurn->SetText("");
        if (widgets._Skill_Select) widgets._Skill_Select->SetActive(false);
        if (button) button->SetInteractable(false);
        if (widgets._Image_SkillIcon) widgets._Image_SkillIcon->SetColor(kGrey);
        battle_info = nullptr;
        return;
    }
    Show(widgets._Image_SkillIcon, true);
    SetPicture(widgets._Image_SkillIcon, A::GetSkillIcon(skill->id.view()));
    if (widgets._Text_SkillSP) widgets._Text_SkillSP->SetText(engine::Composite("SP {0}", {skill->need_gage}));
    SetSkillGauge(points);
    // Turns left to wait: a skill ready on turn 5 shows "TURN 2" on turn 3 and opens on turn 5,
    // when the difference is 0. Just the cool-down counts here; whether the points suffice is
    // tested at the tap, by AvailableSkill.
    const int remaining = unit->cur_skill_turn - (bm ? bm->battle_turn : 0);
    if (remaining < 1) {
        if (button) {
            // This runs again on a refresh, so the old click has to go first. With two listeners
            // one tap would run SkillClick twice, and the second run could undo the first.
            button->onClick.RemoveAllListeners();
            // The release that ends a long press on the button is no tap.
            button->onClick.AddListener([this] {
                if (!widgets._LongButton_Skill || !widgets._LongButton_Skill->isLong) SkillClick();
            });
            button->SetInteractable(true);
        }
        if (widgets._Image_SkillIcon) widgets._Image_SkillIcon->SetColor(kWhite);
        if (widgets._Text_SkillTurn) widgets._Text_SkillTurn->SetText("");
    } else {
        if (button) button->SetInteractable(false);
        if (widgets._Image_SkillIcon) widgets._Image_SkillIcon->SetColor(kGrey);
        if (widgets._Text_SkillTurn) widgets._Text_SkillTurn->SetText(engine::Composite("TURN {0:N0}", {remaining}));
    }
    // Looked up even while the skill cools down, since the mark below depends on a queued order
    // and not on readiness.
    UseSkill();
    if (widgets._Skill_Select) widgets._Skill_Select->SetActive(battle_info != nullptr);
}

// The fields are cleared here and not left to OnDisable, which does not run when the panel is
// already hidden.
void BottomInfo::Hide() {
    tile = nullptr;
    command = nullptr;
    battle_info = nullptr;
    gameObject()->SetActive(false);
}

// Moves the bar, the number and the fill to a new level, with 100 points as full. At 40 points f
// is 0.4, so the bar stops at 0.4 * kSkillBarTop and the fill at 0.4. At 150 the positions and the
// fill stay at the top, while the number still counts to 150.
void BottomInfo::SetSkillGauge(int skill_point) {
    const float f = static_cast<float>(skill_point) * 0.01f;
    if (widgets._Image_SkillBar) {
        // A tween still running from the last change would pull the bar towards the old level, so
        // it is stopped first.
        engine::tween::Kill(widgets._Image_SkillBar);
        engine::tween::AnchorPosY(widgets._Image_SkillBar, std::clamp(f * kSkillBarTop, 0.0f, kSkillBarTop), kGaugeSeconds);
    }
    if (engine::Text* text = widgets._Text_SkillGauge) {
        engine::tween::Kill(text);
        if (auto* rt = engine::RectTransform::Of(text->gameObject()))
            engine::tween::AnchorPosY(rt, std::clamp(f * kSkillTextTop, 0.0f, kSkillTextTop), kGaugeSeconds);
        // Counts from the last goal, not from the number on screen, so a count cut short jumps to
        // that goal before it goes on.
        engine::tween::Count(text, shownPoint_, skill_point, kGaugeSeconds,
                             [text](int v) { text->SetText(engine::Composite("{0:N0}", {v})); });
    }
    // Must follow the count above, which needs the old value as its start.
    shownPoint_ = skill_point;
    if (widgets._Image_SkillGauge) {
        engine::tween::Kill(widgets._Image_SkillGauge);
        engine::tween::FillAmount(widgets._Image_SkillGauge, std::clamp(f, 0.0f, 1.0f), kGaugeSeconds);
    }
}

// Places no order: it looks up the unit's queued skill order, keeps it in battle_info and tells
// whether there is one.
bool BottomInfo::UseSkill() {
    const B_Controller* c = B_Controller::instance();
    battle_info = c && c->_BattleManager && command ? c->_BattleManager->GetBattleInfo(Battle_Info::Type::Skill, command) : nullptr;
    return battle_info != nullptr;
}

void BottomInfo::WeaponSelected(int idx) {
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "weapon_change", "Bullet", 0);
    B_UIManager* ui = BattleUI();
    B_Controller* c = B_Controller::instance();
    if (c && c->_BattleManager && command) {
        // An empty slot has no stats; the accuracy labels are then not updated, though the slot is
        // still stored as the selection below.
        if (const Weapon_Stat* w = command->GetWeaponStat(idx)) c->_BattleManager->ShowEnemyAccuracy(*w);
    }
    if (!ui) return;
    // SetAttack is given no weapon index, so the new choice has to be stored before the call.
    ui->select_weapon_idx = idx;
    // While a skill is being aimed, the tap on a target belongs to the skill, not to an attack.
    if (c && ui->target_tile && !ui->select_skill) c->SetAttack();
    if (ui->_TileSelectPop) ui->_TileSelectPop->Refresh();
}

// One button with three meanings, tested in this order: a queued order is withdrawn, an aim under
// way is dropped, and otherwise the skill is ordered or its aiming begins. The order of the tests
// matters, because a queued skill must not be ordered a second time.
void BottomInfo::SkillClick() {
    B_SoundManager::PlayClick();
    B_UIManager* ui = BattleUI();
    B_Controller* c = B_Controller::instance();
    B_BattleManager* bm = c ? c->_BattleManager : nullptr;
    if (!ui || !bm || !command) return;
    if (battle_info) {
        // A queued skill order is cancelled and its points go back to the gauge.
        if (widgets._Skill_Select) widgets._Skill_Select->SetActive(false);
        ui->select_skill = nullptr;
        c->WithdrawOrder(battle_info);
        // The points are read after the withdrawal, so the gauge rises to the level that includes
        // the ones given back.
        SetSkillGauge(bm->SkillPoint_Aliance);
        battle_info = nullptr;
        ui->RefreshAllTile();
        ui->ColorTargetTile(command);
        ui->HideTileSelectPop();
        return;
    }
    // An aim has not queued anything yet, so there are no points to give back and the gauge stays
    // as it is.
    if (ui->select_skill) {
        ui->select_skill = nullptr;
        if (widgets._Skill_Select) widgets._Skill_Select->SetActive(false);
        return;
    }
    // The button can be bright while the side lacks points; such a tap ends here with nothing
    // changed but the click sound.
    if (!command->skill_info || !command->AvailableSkill()) return;
    // Set before SetSkill, which is told the kind of target but not which skill is meant.
    ui->select_skill = command->skill_info;
    if (widgets._Skill_Select) widgets._Skill_Select->SetActive(true);
    const SkillTargetType kind = Battle_Info::GetSkillTargetType(command->skill_info->id);
    // Nothing to aim at: the order is placed with this very tap and the tile selection is closed.
    if (kind == SkillTargetType::NoTarget) {
        c->SetSkill(SkillTargetType::NoTarget);
        ui->DeselectTile_Battle();
        return;
    }
    const Side wanted = kind == SkillTargetType::Aliance ? Side::Alians : Side::Enemy;
    // A tile of the right side that is already selected serves as the target at once. With an
    // enemy tile selected, an enemy skill is ordered here, while a skill for an own unit goes on
    // to aiming.
    if (ui->target_tile && ui->target_tile->_Side == wanted) {
        c->SetSkill(kind);
    } else {
        // Aimed: the next tap on a tile of that side places it.
        ui->SetBlockSibling(kind == SkillTargetType::Aliance ? 3 : 2);
        c->Ticker("no0006");
    }
    if (ui->_TileSelectPop) ui->_TileSelectPop->Refresh();
}

// Reached by holding the skill button. An id of "0" counts as no skill, so no popup opens for it.
// Cool-down and points are not asked, so a skill that cannot be ordered yet can still be read
// about.
void BottomInfo::SetSkillDetail() {
    if (!command || !command->skill_info || command->skill_info->id == "0") return;
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI()) ui->OpenItemExplainPopup(command->skill_info->id.str());
}

}  // namespace battle
