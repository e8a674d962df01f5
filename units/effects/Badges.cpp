/*
 * Builds the badge and the hit-chance label from code and keeps them up to date. SetInfo ties a
 * badge to its unit; from then on Update reads the unit's HP and the battle clock every frame, but
 * only in the steps StartBattle and EndBattle. Outside those steps the bar keeps what SetPreDamage
 * or SetPreDamageToPer wrote, which is how the damage preview stays visible. The label is driven
 * by calls alone: Show fills it in with a tween and Dismiss empties it.
 */
#include "units/effects/Badges.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BaseBuff.h"
#include "data/AmiscAssets.h"
#include "data/AssetSource.h"
#include "data/BuffType.h"
#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/Command.h"

#include <algorithm>
#include <cmath>

namespace units {

namespace {

// Creates a child object of the given size and position with one graphic on it. Raycasts are
// switched off so that the widgets don't catch touches meant for what lies beneath.
template <class T>
T* Part(const char* name, engine::Transform* parent, engine::Vec2 at, engine::Vec2 size) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* part = rect->gameObject()->template AddComponent<T>();
    part->SetRaycastTarget(false);
    return part;
}

// A horizontally filled image: its fill amount, 0 to 1, is the gauge's level.
engine::Image* Bar(const char* name, engine::Transform* parent, engine::Vec2 at, engine::Vec2 size, engine::Color color) {
    auto* bar = Part<engine::Image>(name, parent, at, size);
    bar->SetColor(color);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return bar;
}

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    auto* text = Part<engine::Text>(name, parent, at, size);
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFont(BattleFont());
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

}  // namespace

std::shared_ptr<engine::Font> BattleFont() {
    if (!Define::LocalizingService::Get()) return nullptr;
    return Define::Localizing::GetFont(Define::Localizing::LanguageFont());
}

bool BattleInJapanese() { return Define::LocalizingService::Get() && Define::Localizing::IsJapanese(); }

// ---- the badge ----

Command_CharIcon* Command_CharIcon::Create(engine::Transform* parent) {
    auto* root = engine::RectTransform::Create("Command_CharIcon", parent);
    root->SetSizeDelta({260, 90});
    // Over the unit's picture, towards the top of its tile.
    root->SetLocalPosition({0, 125, 0});
    root->SetLocalScale({1.3f, 1.3f, 1});
    auto* icon = root->gameObject()->AddComponent<Command_CharIcon>();
    icon->_Image_Character = Part<engine::RawImage>("_Image_Character", root, {-95, 0}, {80, 80});
    // Four units larger each way than the HP bar, which leaves a dark border of two units around
    // it.
    icon->_Image_HpBack = Bar("_Image_HpBack", root, {35, 12}, {170, 34}, {0.1f, 0.1f, 0.1f, 0.85f});
    icon->_Image_Hp = Bar("_Image_Hp", root, {35, 12}, {166, 30}, {0.2f, 0.85f, 0.3f, 1});
    icon->_Text_Hp = Label("_Text_Hp", root, {35, 12}, {166, 30}, 30);
    icon->_Image_Cool = Bar("_Image_Cool", root, {35, -20}, {166, 14}, {1, 0.75f, 0.1f, 1});
    // Same place and size as the character icon, so it lies over it as a red tint; SetInfo hides
    // it again.
    icon->_ImageDead = Part<engine::RawImage>("_ImageDead", root, {-95, 0}, {80, 80});
    icon->_ImageDead->SetColor({0.8f, 0.1f, 0.1f, 0.7f});
    auto* buffs = engine::RectTransform::Create("_Buff_Parent", root);
    buffs->SetSizeDelta({260, 40});
    buffs->SetAnchoredPosition({0, 62});
    icon->_Buff_Parent = buffs;
    return icon;
}

// Rounding up keeps a unit that is barely alive from showing 0: 0.2 HP reads as 1.
std::string Command_CharIcon::HpText(float hp) {
    return engine::FormatValue(engine::FormatArg(static_cast<double>(std::ceil(hp))), "N0");
}

void Command_CharIcon::ShowDead(bool dead) {
    if (_ImageDead) _ImageDead->gameObject()->SetActive(dead);
}

void Command_CharIcon::SetInfo(Command* cmd) {
    command = cmd;
    if (_Image_Hp) _Image_Hp->SetFillAmount(1);
    if (_Text_Hp && cmd) _Text_Hp->SetText(HpText(cmd->command_stat.armory_stat.hp));
    if (_Image_Cool) _Image_Cool->SetFillAmount(0);
    // The icon needs the unit's character data and an asset source; without either the picture
    // keeps the texture it had.
    if (_Image_Character && cmd && cmd->command_info && cmd->command_info->char_info && Define::AssetSource::Get())
        _Image_Character->SetTexture(Define::Amisc::GetCharacterIconTexture(cmd->command_info->char_info->id.view()));
    ShowDead(false);
}

void Command_CharIcon::Reset() {
    // A speed of 0 makes Update keep the cooldown gauge empty.
    speed = 0;
    if (command && command->side == battle::Side::Enemy && _Image_HpBack) engine::tween::Kill(_Image_HpBack->gameObject());
    ShowDead(false);
}

// `value` is the battle second at which the gauge runs out; Update does the counting down.
void Command_CharIcon::SetSpeed(float value) {
    speed = value;
    if (_Image_Cool) _Image_Cool->SetFillAmount(1);
}

// Draws the HP that would be left without touching the unit: 80 of 100 HP with 30 damage fills the
// bar to 0.5. The number keeps the current HP, and damage beyond what is left clamps to 0 and
// shows the dead mark. The check on max_hp also guards the division.
void Command_CharIcon::SetPreDamage(float damage) {
    if (!command || command->max_hp <= 0) return;
    const float left = std::clamp(command->command_stat.armory_stat.hp - damage, 0.0f, command->max_hp);
    if (_Image_Hp) _Image_Hp->SetFillAmount(left / command->max_hp);
    ShowDead(left <= 0);
}

// `per` is a fraction from 0 to 1, not a percentage.
void Command_CharIcon::SetPreDamageToPer(float per) {
    if (_Image_Hp) _Image_Hp->SetFillAmount(per);
    ShowDead(per <= 0);
}

// The name serves as the key: AddBuff stores it on the icon object and RemoveBuff searches for it,
// so both must build it here.
std::string Command_CharIcon::BuffIconName(const battle::BaseBuff& buff) {
    return "buff_" + buff.id + "_" + Define::BuffType1Name(buff.type01);
}

void Command_CharIcon::AddBuff(const battle::BaseBuff& buff) {
    if (!_Buff_Parent) return;
    // Counted before the new icon is added, so the first sits at x = -110, the second at -72 and
    // the third at -34.
    const int index = _Buff_Parent->childCount();
    auto* raw = Part<engine::RawImage>("buff", _Buff_Parent, {-110.0f + 38.0f * static_cast<float>(index), 0}, {34, 34});
    raw->gameObject()->SetName(BuffIconName(buff));
    if (Define::AssetSource::Get()) raw->SetTexture(Define::Amisc::GetBuffTexture(buff.type01));
}

void Command_CharIcon::RemoveBuff(const battle::BaseBuff& buff) {
    if (!_Buff_Parent) return;
    const std::string name = BuffIconName(buff);
    for (engine::Transform* child : _Buff_Parent->children()) {
        // A destroyed object stays among the children for a while. Skipping it lets two removals
        // in the same frame take two icons with the same name instead of hitting one twice.
        if (child->gameObject()->name() != name || child->gameObject()->isDestroyPending()) continue;
        engine::Destroy(child->gameObject());
        return;
    }
}

void Command_CharIcon::Update() {
    battle::B_Controller* c = battle::B_Controller::instance();
    if (!c || !command) return;
    if (c->cur_step != battle::B_Controller::Step::StartBattle && c->cur_step != battle::B_Controller::Step::EndBattle) return;
    if (command->IsDead()) {
        if (_Image_Hp) _Image_Hp->SetFillAmount(0);
        if (_Text_Hp) _Text_Hp->SetText("0");
        ShowDead(true);
        return;
    }
    const float t = battle::B_BattleManager::battle_time;
    // With speed 4 the gauge stands at 0.75 after one second and is empty from second 4 on. The
    // test for 0 avoids a division by zero.
    if (_Image_Cool) _Image_Cool->SetFillAmount(speed > 0 ? std::clamp((speed - t) / speed, 0.0f, 1.0f) : 0.0f);
    const float hp = command->command_stat.armory_stat.hp;
    if (_Image_Hp && command->max_hp > 0) _Image_Hp->SetFillAmount(hp / command->max_hp);
    if (_Text_Hp) _Text_Hp->SetText(HpText(hp));
    // Also clears a mark left by a preview or by a unit that has since been revived.
    ShowDead(false);
}

// ---- the hit-chance label ----

Command_Accuracy* Command_Accuracy::Create(engine::Transform* parent) {
    auto* root = engine::RectTransform::Create("Command_Accuracy", parent);
    root->SetSizeDelta({200, 60});
    root->SetLocalPosition({0, -20, 0});
    auto* label = root->gameObject()->AddComponent<Command_Accuracy>();
    label->_Mask = Bar("_Mask", root, {0, 0}, {200, 60}, {0, 0, 0, 0.55f});
    label->_Mask->SetFillAmount(0);
    label->_Text = Label("_Text", label->_Mask->transform(), {0, 0}, {200, 60}, 44);
    // GetValue wraps the number in a colour tag, which would show as plain text without rich text.
    label->_Text->SetSupportRichText(true);
    label->_Text->SetText("");
    return label;
}

// Green from 66 to 100, yellow from 33 up to 66, and orange-red for the rest, including values
// over 100 and NaN, which fails every comparison. The colour follows the unrounded value: 65.6 is
// yellow although it is shown as 66%.
std::string Command_Accuracy::GetValue(float val) {
    const char* colour = val >= 66 && val <= 100 ? "#00FF00" : val >= 33 && val < 66 ? "#FFFF00" : "#FF4000";
    const std::string number = std::isnan(val) ? std::string("NaN") : engine::FormatValue(engine::FormatArg(static_cast<double>(val)), "N0");
    return std::string("<color=") + colour + ">" + number + "%</color>";
}

void Command_Accuracy::Show(float val) { Show(GetValue(val)); }

void Command_Accuracy::Show(const std::string& val) {
    if (_Text) _Text->SetText(val);
    if (!_Mask) return;
    // Ends a fill still running from an earlier call, so that the new one starts cleanly from 0.
    engine::tween::Kill(_Mask);
    _Mask->SetFillAmount(0);
    auto* mask = _Mask;
    engine::tween::To(
        mask, [mask] { return mask->fillAmount(); }, [mask](float v) { mask->SetFillAmount(v); }, 1.0f, 0.3f);
}

void Command_Accuracy::Dismiss() {
    if (!_Mask) return;
    // Without this a running fill would raise the mask again after it was emptied.
    engine::tween::Kill(_Mask);
    _Mask->SetFillAmount(0);
    if (_Text) _Text->SetText("");
}

}  // namespace units
