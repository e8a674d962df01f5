/*
 * Shows the tile picked on the battle map and turns the player's choice into calls on the
 * controller and the battle UI. SetInit or SetInfo stores the tile, and the filling methods then
 * read it from m_Tile, so it must be set before them. The battle's step decides which buttons
 * show, and Concealed keeps the details of an enemy under fog out of every part that describes the
 * unit. In an attack two tiles matter: m_Tile holds the target, while the UI's select_tile holds
 * the shooter. The second class here asks before a turn starts with units lacking orders.
 */
#include "battle/TileSelectPop.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/EffectiveTile.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include <algorithm>

namespace battle {

namespace A = Define::Amisc;
using Step = B_Controller::Step;

namespace {

B_Controller* Controller() { return B_Controller::instance(); }

// Without a controller the step is None, for which SetButton leaves the buttons as they are.
Step CurStep() {
    const B_Controller* c = Controller();
    return c ? c->cur_step : Step::None;
}

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void ShowButton(engine::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Counts the own tiles flagged isSet, while OwnUnitCount below takes the size of the manager's
// unit list. Refresh uses the first to enable the deploy button, OnClickDeploy the second to
// accept the press.
int DeployedCount() {
    const B_UIManager* ui = BattleUI();
    if (!ui || !ui->_HexTileMap) return 0;
    const auto& own = ui->_HexTileMap->GetHexTiles(Side::Alians);
    return static_cast<int>(std::count_if(own.begin(), own.end(), [](const HexTile* t) { return t->isSet; }));
}

int OwnUnitCount() {
    const B_Controller* c = Controller();
    return c && c->_BattleManager ? static_cast<int>(c->_BattleManager->list_aliance_cmd.size()) : 0;
}

}  // namespace

// Only an enemy can be concealed, and only while the fog is on: with a fog_player of 2 it is
// hidden, with 3 it is shown. A null unit gives false, so callers must test for an empty tile
// themselves.
bool TileSelectPop::Concealed(const BattleUnit* unit) {
    const B_UIManager* ui = BattleUI();
    return unit && ui && ui->FogOfWarOn() && unit->side == Side::Enemy && unit->fog_player != 3;
}

// ---------------------------------------------------------------- build

TileSelectPop* TileSelectPop::Build(engine::Transform* parent) {
    // Boxes are placed by the corner or edge of their anchor.
    engine::RectTransform* root =
        screenui::Panel("_TileSelectPop", parent, {0.5f, 1}, {B_UIManager::kHiddenX, -16}, {480, 392}, PopupLook::kPanel);
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // Awake binds the widgets: it waits for the first show, after they are made.
    root->gameObject()->SetActive(false);
    auto* pop = root->gameObject()->AddComponent<TileSelectPop>();
    Widgets& w = pop->widgets;
    engine::RectTransform* tile = screenui::Box("_ImageTile", root, {0, 1}, {12, -12}, {84, 84});
    w._ImageTile = tile->gameObject()->AddComponent<engine::Image>();
    w._ImageTile->SetRaycastTarget(false);
    w._EffectiveTile = EffectiveTile::Build(tile, 40);
    // Returns the label it aligns, so a label can be made, aligned and stored in one expression.
    const auto left = [](engine::Text* t) {
        t->SetAlignment(engine::TextAnchor::MiddleLeft);
        return t;
    };
    w._TileName = left(screenui::Label("_TileName", root, {0, 1}, {108, -12}, {360, 30}, PopupLook::kBodySize));
    w._TileDeploy = left(screenui::Label("_TileDeploy", root, {0, 1}, {108, -44}, {360, 26}, PopupLook::kSmallSize));
    w._TileEffect = left(screenui::Label("_TileEffect", root, {0, 1}, {108, -72}, {360, 26}, PopupLook::kSmallSize));

    engine::RectTransform* armory = screenui::Box("_ObjArmory", root, {0, 1}, {12, -110}, {150, 150});
    w._ObjArmory = armory->gameObject();
    w._ImageArmoryShadow = screenui::Picture("_ImageArmoryShadow", armory, {0.5f, 0.5f}, {6, -8}, {130, 130});
    // The black tint turns the picture into a silhouette; SetArmory gives it the same texture as
    // the base.
    w._ImageArmoryShadow->SetColor({0, 0, 0, 1});
    w._ImageArmoryBase = screenui::Picture("_ImageArmoryBase", armory, {0.5f, 0.5f}, {0, 0}, {130, 130});
    w._ImageArmoryHead = screenui::Picture("_ImageArmoryHead", armory, {0.5f, 0.5f}, {0, 0}, {130, 130});
    engine::RectTransform* badge = screenui::Panel("_IconChar", root, {0, 1}, {12, -266}, {150, 28}, PopupLook::kBorder);
    w._IconChar = badge->gameObject();
    w._IconCharHp = screenui::Label("Hp", badge, {0.5f, 0.5f}, {0, 0}, {150, 28}, PopupLook::kSmallSize);
    // Shares the top left corner of the armory picture, so the hit chance lies over the target's
    // image.
    engine::RectTransform* accuracy = screenui::Panel("_Accuracy", root, {0, 1}, {12, -110}, {90, 30}, {0, 0, 0, 0.6f});
    w._Accuracy = accuracy->gameObject();
    w._AccuracyText = screenui::Label("Text", accuracy, {0.5f, 0.5f}, {0, 0}, {90, 30}, PopupLook::kSmallSize);

    w._TextName = left(screenui::Label("_TextName", root, {0, 1}, {174, -110}, {294, 30}, PopupLook::kBodySize));
    engine::RectTransform* type = screenui::Box("_RectArmType", root, {0, 1}, {174, -142}, {294, 26});
    w._RectArmType = type->gameObject();
    w._TextArmType = left(screenui::Label("_TextArmType", type, {0.5f, 0.5f}, {0, 0}, {294, 26}, PopupLook::kSmallSize));
    const char* values[] = {"HP", "DEF", "AVO"};
    for (int i = 0; i < 3; ++i) {
        // The three stat columns start at x 174, 272 and 370; the same loop lays the weapon rows
        // at y -226, -256 and -286.
        const float x = 174 + 98.0f * static_cast<float>(i);
        left(screenui::Label(std::string("Label") + values[i], root, {0, 1}, {x, -172}, {90, 22}, 14))->SetText(values[i]);
        w._TextArmValue[static_cast<size_t>(i)] = left(screenui::Label(std::string("_TextArmValue") + std::to_string(i), root,
                                                                       {0, 1}, {x, -194}, {90, 26}, PopupLook::kSmallSize));
        const float y = -226.0f - 30.0f * static_cast<float>(i);
        w._ImageWeaponType[static_cast<size_t>(i)] =
            screenui::Picture(std::string("_ImageWeaponType") + std::to_string(i), root, {0, 1}, {174, y}, {26, 26});
        w._TextWeaponName[static_cast<size_t>(i)] = left(screenui::Label(std::string("_TextWeaponName") + std::to_string(i),
                                                                         root, {0, 1}, {206, y}, {262, 26}, PopupLook::kSmallSize));
    }
    // The x is the offset from the middle of the bottom edge. Release at -80 and replace at 80,
    // each 150 wide, leave a gap of 10 between them. Confirm and deploy share one place, as do
    // replace and attack, which works because the two button setters never show both of a pair.
    const auto button = [&](const char* name, const char* label, float x, bool primary) {
        return screenui::Button(name, root, {0.5f, 0}, {x, 12}, {150, 64}, label, primary);
    };
    w._ButtonConfirm = button("_ButtonConfirm", "확인", 0, false);
    w._ButtonDeploy = button("_ButtonDeploy", "배치", 0, true);
    w._ButtonRelease = button("_ButtonRelease", "해제", -80, false);
    w._ButtonReplace = button("_ButtonReplace", "교체", 80, true);
    w._ButtonCancel = button("_ButtonCancel", "취소", -160, false);
    w._ButtonAttack = button("_ButtonAttack", "공격", 80, true);
    root->gameObject()->SetActive(false);
    return pop;
}

void TileSelectPop::Awake() {
    if (widgets._ButtonConfirm) widgets._ButtonConfirm->onClick.AddListener([this] { OnClickConfirm(); });
    if (widgets._ButtonDeploy) widgets._ButtonDeploy->onClick.AddListener([this] { OnClickDeploy(); });
    // Replace uses the deploy handler, which tells the two cases apart by whether the tile holds a
    // unit.
    if (widgets._ButtonReplace) widgets._ButtonReplace->onClick.AddListener([this] { OnClickDeploy(); });
    if (widgets._ButtonRelease) widgets._ButtonRelease->onClick.AddListener([this] { OnClickRelease(); });
    if (widgets._ButtonCancel) widgets._ButtonCancel->onClick.AddListener([this] { OnClickCancel(); });
    if (widgets._ButtonAttack) widgets._ButtonAttack->onClick.AddListener([this] { OnClickAttack(); });
}

// ---------------------------------------------------------------- filling

void TileSelectPop::SetInit(HexTile* tile) {
    // SetInfo returns on null before it stores anything, so this assignment is what lets
    // SetInit(nullptr) clear the tile; the widgets then keep their last content.
    m_Tile = tile;
    SetInfo(tile);
}

void TileSelectPop::SetInfo(HexTile* tile) {
    if (!tile) return;
    m_Tile = tile;
    SetButton();
    Refresh();
    SetTileImage();
    SetArmory();
    SetAccuracy();
    const BattleUnit* unit = tile->_command;
    // True for an empty tile as well as for a concealed enemy. It governs the HP badge and the
    // weapon rows; the character and armory methods receive the unit itself and make the same test
    // on their own.
    const bool hidden = !unit || Concealed(unit);
    if (!hidden) {
        // Without a max_hp the current HP serves as the maximum, which shows a living unit as
        // full. 450 HP of 600 gives 0.75, formatted as a whole percentage; when both are 0 the
        // division is skipped and the cross is shown.
        const float max = unit->max_hp > 0 ? unit->max_hp : unit->command_stat.armory_stat.hp;
        const float fill = max > 0 ? unit->command_stat.armory_stat.hp / max : 0;
        if (widgets._IconCharHp) widgets._IconCharHp->SetText(fill <= 0 ? std::string("✖") : engine::Composite("HP {0:P0}", {fill}));
    }
    Show(widgets._IconChar, !hidden);
    SetTileTextInfo();
    SetCharacterInfo(unit);
    SetArmoryInfo(unit);
    // A hidden unit passes an empty weapon for each slot, which clears the rows left from the tile
    // shown before.
    for (int slot = 0; slot < 3; ++slot) SetWeaponInfo(hidden ? nullptr : unit->GetWeaponInfo(slot), slot);
}

// In any other step the buttons keep the visibility of the last fill.
void TileSelectPop::SetButton() {
    switch (CurStep()) {
        case Step::SetCharacter: SetButtonInSetCharacter(); break;
        case Step::Targeting: SetButtonInTargeting(); break;
        default: break;
    }
}

// An enemy tile offers confirm alone, an empty own tile deploy alone, and an occupied own tile
// release and replace. Without a tile both flags are false, so it counts as an empty own tile.
// Each button is set in every case, so nothing remains from an earlier tile or step.
void TileSelectPop::SetButtonInSetCharacter() {
    const bool enemy = m_Tile && m_Tile->_Side == Side::Enemy;
    const bool occupied = m_Tile && m_Tile->_command;
    ShowButton(widgets._ButtonConfirm, enemy);
    ShowButton(widgets._ButtonDeploy, !enemy && !occupied);
    ShowButton(widgets._ButtonRelease, !enemy && occupied);
    ShowButton(widgets._ButtonReplace, !enemy && occupied);
    ShowButton(widgets._ButtonCancel, false);
    ShowButton(widgets._ButtonAttack, false);
}

void TileSelectPop::SetButtonInTargeting() {
    // On an own tile the buttons are left as the last fill set them; only an enemy tile can be
    // attacked.
    if (!m_Tile || m_Tile->_Side != Side::Enemy) return;
    for (engine::Button* b : {widgets._ButtonConfirm, widgets._ButtonDeploy, widgets._ButtonRelease, widgets._ButtonReplace,
                              widgets._ButtonCancel})
        ShowButton(b, false);
    ShowButton(widgets._ButtonAttack, true);
}

void TileSelectPop::Refresh() {
    // Affects only whether the buttons can be pressed, not whether they are visible. The attack
    // button depends on the shooter's weapon or skill, so Refresh has a use of its own when that
    // choice changes while the tile stays the same.
    if (widgets._ButtonAttack) widgets._ButtonAttack->SetInteractable(CheckAttack());
    if (widgets._ButtonDeploy) widgets._ButtonDeploy->SetInteractable(DeployedCount() < AutoSetter::kMaxOwnUnits);
}

bool TileSelectPop::CheckAttack() const {
    const B_UIManager* ui = BattleUI();
    if (!ui) return false;
    // A selected skill is enough by itself. Otherwise the unit on the UI's select_tile, not the
    // one on m_Tile, must have the selected weapon available; with no shooter the answer is no.
    if (ui->select_skill) return true;
    const BattleUnit* unit = ui->select_tile ? ui->select_tile->_command : nullptr;
    return unit && unit->AvailableWeapon(ui->select_weapon_idx);
}

void TileSelectPop::SetTileImage() {
    if (!m_Tile || !m_Tile->info) return;
    if (widgets._ImageTile) widgets._ImageTile->SetSprite(A::GetTileSprite(m_Tile->info->tile_img_name));
    const auto& effect = m_Tile->effect_info;
    // The mark belongs to the deployment step only, and an st_id that is empty or "0" counts as no
    // effect.
    const bool marked = CurStep() == Step::SetCharacter && effect && !effect->st_id.empty() && effect->st_id != "0";
    if (!widgets._EffectiveTile) return;
    if (marked) {
        widgets._EffectiveTile->SetInfo(effect.get(), effect->is_add_type == 1 || effect->is_add_type == 3);
    } else {
        widgets._EffectiveTile->gameObject()->SetActive(false);
    }
}

void TileSelectPop::ResetArmoryPicture() {
    for (engine::RawImage* image : {widgets._ImageArmoryBase, widgets._ImageArmoryShadow}) {
        if (!image) continue;
        // Both kills are needed: the scale tweens are bound to the transform, the shadow's fade to
        // the image. Either one left running would overwrite the values restored below.
        engine::tween::Kill(image->transform());
        engine::tween::Kill(image);
        image->transform()->SetLocalScale({1, 1, 1});
        // Only the alpha is restored, so the shadow keeps its black tint.
        engine::Color c = image->color();
        c.a = 1;
        image->SetColor(c);
    }
}

void TileSelectPop::SetArmory() {
    // A fill for any unit first stops the breathing of the one shown before, so the tweens of an
    // air unit never pile up and a ground unit is never shown mid-breath.
    ResetArmoryPicture();
    const BattleUnit* unit = m_Tile ? m_Tile->_command : nullptr;
    const auto* info = unit && unit->command_info ? unit->command_info->armory_info.get() : nullptr;
    if (!info || Concealed(unit)) {
        Show(widgets._ObjArmory, false);
        return;
    }
    const std::string id = info->id.str();
    auto body = A::GetArmoryBodyBattleTexture(id);
    auto head = A::GetArmoryHeadBattleTexture(id);
    // The two-layer picture needs both textures. If either is missing, the single whole picture
    // goes on the base and the head layer is hidden, or the head of an earlier unit would stay on
    // top. For the same reason the first branch has to show the head again.
    if (body && head) {
        if (widgets._ImageArmoryBase) widgets._ImageArmoryBase->SetTexture(body);
        if (widgets._ImageArmoryHead) widgets._ImageArmoryHead->SetTexture(head);
        Show(widgets._ImageArmoryHead ? widgets._ImageArmoryHead->gameObject() : nullptr, true);
    } else {
        if (widgets._ImageArmoryBase) widgets._ImageArmoryBase->SetTexture(A::GetArmoryBattleTexture(id));
        Show(widgets._ImageArmoryHead ? widgets._ImageArmoryHead->gameObject() : nullptr, false);
    }
    // Copied from the base after both branches, since either may have changed it. With a two-layer
    // picture the shadow is therefore the outline of the body layer alone.
    if (widgets._ImageArmoryShadow && widgets._ImageArmoryBase)
        widgets._ImageArmoryShadow->SetTexture(widgets._ImageArmoryBase->texture());
    // These loops have no end of their own (-1 repeats forever) and stop at the next fill through
    // ResetArmoryPicture. All three share one duration, so the shadow's size and alpha move in
    // step with the picture.
    if (info->property_id == "ab0003" && widgets._ImageArmoryBase && widgets._ImageArmoryShadow) {
        engine::tween::Scale(widgets._ImageArmoryBase->transform(), kAirBaseScale, kAirSeconds).SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Scale(widgets._ImageArmoryShadow->transform(), kAirShadowScale, kAirSeconds).SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Fade(widgets._ImageArmoryShadow, kAirShadowAlpha, kAirSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
    Show(widgets._ObjArmory, true);
}

void TileSelectPop::SetAccuracy() {
    const B_UIManager* ui = BattleUI();
    const BattleUnit* unit = m_Tile ? m_Tile->_command : nullptr;
    const BattleUnit* shooter = ui && ui->select_tile ? ui->select_tile->_command : nullptr;
    // A non-null shooter implies a non-null ui, which is why the weapon index can be read here
    // without another test.
    const Weapon_Stat* weapon = shooter ? shooter->GetWeaponStat(ui->select_weapon_idx) : nullptr;
    // The chance needs a visible enemy on the tile and a shooter with a weapon in the selected
    // slot. A non-null unit also proves m_Tile is set, so the order of these tests matters.
    const bool shown = CurStep() != Step::SetCharacter && unit && m_Tile->_Side == Side::Enemy && !Concealed(unit) && weapon;
    if (shown && widgets._AccuracyText) {
        const float percent = B_BattleManager::HitChance(weapon->hit, unit->command_stat.armory_stat.avoid);
        // The cast drops the fraction before formatting: a chance of 87.9 reads 87%, not 88%.
        widgets._AccuracyText->SetText(engine::Composite("{0:N0}%", {static_cast<int>(percent)}));
    }
    Show(widgets._Accuracy, shown);
}

void TileSelectPop::SetTileTextInfo() {
    // The dashes replace the previous tile's texts, which would otherwise seem to describe this
    // one.
    if (!m_Tile || !m_Tile->info) {
        for (engine::Text* t : {widgets._TileName, widgets._TileDeploy, widgets._TileEffect})
            if (t) t->SetText("-");
        return;
    }
    A::SetLocalizedText(widgets._TileName, Define::Localized::TERRAIN_NAME, m_Tile->info->id.str(), false);
    A::SetLocalizedText(widgets._TileDeploy, A::MakeTileDeployText(*m_Tile->info));
    A::SetLocalizedText(widgets._TileEffect, A::MakeTileEffectText(*m_Tile->info, m_Tile->effect_info.get()));
}

void TileSelectPop::SetCharacterInfo(const BattleUnit* unit) {
    if (!widgets._TextName) return;
    // An enemy under fog gets the same dash as an empty tile, so the name line does not reveal
    // that somebody stands there.
    if (!unit || Concealed(unit) || !unit->command_info || !unit->command_info->char_info) {
        widgets._TextName->SetText("-");
        return;
    }
    const auto& info = *unit->command_info;
    // The level comes from char_level_info when there is one, then from the inventory entry, and
    // is 0 when the unit has neither.
    const int level = info.char_level_info ? info.char_level_info->level : info.char_inven ? info.char_inven->level : 0;
    // The colour tags enclose the level only: level 12 gives "<color=yellow>Lv.12</color>",
    // followed by the localized name in the text's own colour.
    const std::string lv = engine::Composite("{0}Lv.{1}{2}", {"<color=yellow>", level, "</color>"});
    A::SetLocalizedText(widgets._TextName,
                        engine::Composite("{0} {1}", {lv, A::GetLocalizedString(Define::Localized::CHA, info.char_info->id.str(), false)}));
}

void TileSelectPop::SetArmoryInfo(const BattleUnit* unit) {
    const bool shown = unit && !Concealed(unit) && unit->command_info && unit->command_info->armory_info;
    Show(widgets._RectArmType, shown);
    // The unit is dereferenced only when shown is true, which includes the null test. The default
    // value gives the array below something to read in the other case, where dashes are written
    // instead.
    const auto& stat = shown ? unit->command_stat.armory_stat : Armory_Stat{};
    // This order must match the HP, DEF and AVO captions that Build lays over the three columns.
    const float values[] = {stat.hp, stat.def, stat.avoid};
    for (int i = 0; i < 3; ++i) {
        if (engine::Text* t = widgets._TextArmValue[static_cast<size_t>(i)])
            t->SetText(shown ? engine::Composite("{0:N0}", {values[i]}) : std::string("-"));
    }
    if (shown) A::SetLocalizedText(widgets._TextArmType, Define::Localized::AR_TYPE, unit->command_info->armory_info->at_id.str(), false);
}

void TileSelectPop::SetWeaponInfo(const engine::Ref<Weapon_Info>& weapon, int slot) {
    // The slot indexes arrays of three, and a negative one would become a huge index in the casts
    // below.
    if (slot < 0 || slot >= 3) return;
    engine::RawImage* icon = widgets._ImageWeaponType[static_cast<size_t>(slot)];
    engine::Text* name = widgets._TextWeaponName[static_cast<size_t>(slot)];
    if (weapon) {
        if (icon) {
            icon->SetTexture(A::GetWeaponTypeTexture(weapon->wp_type_id));
            // The icon has to be shown again here, because an empty slot in an earlier fill may
            // have hidden it.
            icon->gameObject()->SetActive(true);
        }
        A::SetLocalizedText(name, Define::Localized::WP, weapon->id.str(), false);
        return;
    }
    if (icon) icon->gameObject()->SetActive(false);
    if (name) name->SetText("-");
}

// ---------------------------------------------------------------- buttons

void TileSelectPop::OnClickConfirm() {
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI()) ui->DeselectTile();
}

// Goes through the confirm handler, so the click sound is played once.
void TileSelectPop::OnClickCancel() { OnClickConfirm(); }

void TileSelectPop::OnClickDeploy() {
    if (!m_Tile) return;
    // The limit stops only a press on an empty tile: replacing a unit does not raise the count, so
    // it stays possible with a full team. The return comes before the sound, so a refused press is
    // silent.
    if (OwnUnitCount() >= AutoSetter::kMaxOwnUnits && !m_Tile->_command) return;
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI()) ui->OpenDeployPanel(m_Tile);
}

void TileSelectPop::OnClickRelease() {
    B_SoundManager::PlayClick();
    B_Controller* c = Controller();
    B_UIManager* ui = BattleUI();
    // The controller and the UI are tested separately, so the pop closes even when there is no
    // controller to release the unit.
    if (c) c->ReleaseChar(m_Tile);
    if (ui) {
        ui->DeselectTile();
        ui->HideTileSelectPop();
    }
}

void TileSelectPop::OnClickAttack() {
    B_SoundManager::PlayClick();
    B_Controller* c = Controller();
    B_UIManager* ui = BattleUI();
    if (!c || !ui) return;
    // Without a skill the press orders the weapon attack, and the selection is dropped after the
    // order is given.
    if (!ui->select_skill) {
        c->ApplyAttack();
        ui->DeselectTile_Battle();
        return;
    }
    // With a skill selected no weapon attack is ordered here. A skill aimed at enemies ends the
    // selection; for any other target type the selection stays.
    if (Battle_Info::GetSkillTargetType(ui->select_skill->id) == SkillTargetType::Enemy) ui->DeselectTile_Battle();
}

// ---------------------------------------------------------------- the missing-orders question

AttackCheckPop* AttackCheckPop::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame("_AttackCheckPop", parent, 320);
    auto* pop = f.root->AddComponent<AttackCheckPop>();
    PopupLook::Body(f, "_Text", false)->SetText("공격 명령을 받지 않은 부대가 있습니다. 전투를 시작할까요?");
    pop->widgets._Button_Cancel = PopupLook::BottomButton(f, "_Button_Cancel", "취소", -150, false);
    pop->widgets._Button_Confirm = PopupLook::BottomButton(f, "_Button_Confirm", "확인", 150, true);
    f.root->SetActive(false);
    return pop;
}

void AttackCheckPop::Awake() {
    if (widgets._Button_Confirm) widgets._Button_Confirm->onClick.AddListener([this] { ConfirmClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
}

void AttackCheckPop::Show() {
    // The early return keeps the calls paired: the effects are switched off once per opening and
    // back on once in Hide, however often either is called.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (B_UIManager* ui = BattleUI()) ui->SetEffectActive(false);
}

void AttackCheckPop::Hide() {
    // Hiding a closed pop must not switch on effects that something else has turned off.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    if (B_UIManager* ui = BattleUI()) ui->SetEffectActive(true);
}

void AttackCheckPop::ConfirmClick() {
    B_SoundManager::PlayClick();
    // The controller is told to go on first, so the battle effects come back only after that call;
    // without a controller the pop just closes.
    if (B_Controller* c = Controller()) c->Next(Step::Targeting);
    Hide();
}

// Leaves the step alone, so the player can go on giving orders.
void AttackCheckPop::CancelClick() {
    B_SoundManager::PlayClick();
    Hide();
}

}  // namespace battle
