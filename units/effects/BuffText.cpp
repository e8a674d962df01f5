/*
 * Shows a short floating label that names a buff over a unit, using objects borrowed from the
 * effect pool. PopBuffText filters out fogged enemies, takes a "BuffText" object, places it and
 * starts DelaySetText, which waits, writes the localized text and hands over to TweenText for the
 * move and fade. Disable then pushes the object back, and the deactivation runs OnDisable, which
 * resets the label for its next use. The localized rows sit in one static list shared by all
 * labels.
 */
#include "units/effects/BuffText.h"

#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/fog/Vision.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "units/effects/Badges.h"
#include "units/effects/BattleStage.h"
#include "units/effects/EffectPool.h"

namespace units {

namespace {
engine::RectTransform* TextRect(engine::Text* t) { return t ? dynamic_cast<engine::RectTransform*>(t->transform()) : nullptr; }
}  // namespace

// Builds the text child when none was assigned, so a bare pooled object works as a label too.
void BuffText::Awake() {
    if (!_Text) {
        auto* rect = engine::RectTransform::Create("Text", transform());
        rect->SetSizeDelta({260, 40});
        _Text = rect->gameObject()->AddComponent<engine::Text>();
        _Text->SetFontSize(24);
        _Text->SetAlignment(engine::TextAnchor::MiddleCenter);
        _Text->SetRaycastTarget(false);
    }
    _Text->SetFont(BattleFont());
    // The list is static, so one successful read serves all labels; while it is still empty, for
    // instance because ServerData did not exist yet, the next label to wake tries again. Null rows
    // are skipped.
    if (list_localize.empty() && ServerData::Instance) {
        const auto found = ServerData::Instance->Dic_LocalizeInfo.find("UNIT_NOTICE");
        if (found != ServerData::Instance->Dic_LocalizeInfo.end())
            for (const auto& row : found->second)
                if (row) list_localize.push_back(*row);
    }
    // Puts a new label into the same rest state that a returned one gets.
    OnDisable();
}

// A label can be pulled back in mid-flight, for instance when the pool collects its items. Killing
// the tweens on both the object and the text keeps an old fade or a pending Disable from touching
// the label after it has been popped again.
void BuffText::OnDisable() {
    engine::tween::Kill(gameObject());
    if (!_Text) return;
    engine::tween::Kill(_Text);
    if (auto* rect = TextRect(_Text)) rect->SetAnchoredPosition({0, kRestY});
    _Text->SetText("");
    _Text->SetColor(black);
}

std::string_view BuffText::BuffKey(BuffType1 buff) {
    switch (buff) {
        case BuffType1::Cri_Up: return "uno0013";
        case BuffType1::Cri_Down: return "uno0014";
        case BuffType1::Spd_Up: return "uno0011";
        case BuffType1::Spd_Down: return "uno0012";
        case BuffType1::Hit_Up: return "uno0009";
        case BuffType1::Hit_Down: return "uno0010";
        case BuffType1::Def_Up: return "uno0003";
        case BuffType1::Def_Down: return "uno0004";
        case BuffType1::Avd_Up: return "uno0005";
        case BuffType1::Avd_Down: return "uno0006";
        case BuffType1::Stun: return "uno0019";
        case BuffType1::Atk_Up: return "uno0007";
        case BuffType1::Atk_Down: return "uno0008";
        case BuffType1::Damage_Share: return "uno0018";
        case BuffType1::Spy: return "uno0021";
        case BuffType1::Turn_Up: return "uno0015";
        case BuffType1::Turn_Down: return "uno0016";
        case BuffType1::Add_Damage_AF: return "uno0022";
        case BuffType1::RecEff_Down: return "uno0023";
        case BuffType1::Invincible: return "uno0020";
        case BuffType1::Temp_Ammo: return "uno0017";
        default: return {};
    }
}

// Decides colour and direction. Turn_Down counts as good and Turn_Up as bad, against the pattern
// of the other Up and Down pairs; kinds not listed here, Stun and Spy among them, count as bad.
bool BuffText::GetBuffGood(BuffType1 buff) {
    switch (buff) {
        case BuffType1::Cri_Up: case BuffType1::Spd_Up: case BuffType1::Hit_Up: case BuffType1::Def_Up:
        case BuffType1::Avd_Up: case BuffType1::Atk_Up: case BuffType1::Damage_Share: case BuffType1::Turn_Down:
        case BuffType1::Add_Damage_AF: case BuffType1::Invincible: case BuffType1::Temp_Ammo:
            return true;
        default:
            return false;
    }
}

// The first row with the key wins, and an unknown key gives an empty text.
std::string BuffText::GetLocalizeText(std::string_view id) {
    for (const Localize_Info& row : list_localize)
        if (row.key.view() == id) return BattleInJapanese() ? row.jp_name.str() : row.kr_name.str();
    return {};
}

std::string BuffText::GetBuffText(BuffType1 buff) {
    const std::string_view key = BuffKey(buff);
    return key.empty() ? std::string() : GetLocalizeText(key);
}

BuffText* BuffText::PopBuffText(Command* target, BuffType1 buff, float delay) {
    if (!target) return nullptr;
    battle::B_Controller* c = battle::B_Controller::instance();
    const bool fog = c && c->_UIManager && c->_UIManager->FogOfWarOn();
    // With the fog on, an enemy gets a label only while its sight source has player 3. The
    // armory's own _Vision is asked first, then the component on the armory object; an enemy with
    // neither counts as hidden. Other sides skip the test.
    if (fog && target->side == battle::Side::Enemy) {
        // The armory's sight source, which the fog set-up adds and a reveal opens to both sides.
        const BaseArmory* armory = target->_Armory_Class;
        const Fog::Vision::Vision* sight = armory ? armory->_Vision : nullptr;
        if (!sight && target->_Armory_Obj) sight = target->_Armory_Obj->GetComponent<Fog::Vision::Vision>();
        if (!sight || sight->player != 3) return nullptr;
    }
    return PopBuffText(target->gameObject(), buff, delay);
}

// Does no fog test, so callers with a Command should use the other overload. Returns null without
// a target, a pool or a free object.
BuffText* BuffText::PopBuffText(engine::GameObject* target, BuffType1 buff, float delay) {
    if (!target || !EffectPool::Instance) return nullptr;
    BattleStage* stage = BattleStage::Instance;
    engine::GameObject* go = EffectPool::Instance->PopFromPool("BuffText", stage ? stage->_BuffText_Layer : nullptr);
    if (!go) return nullptr;
    // The position is read once, before the delay runs, so the label does not follow a unit that
    // moves meanwhile.
    go->transform()->SetPosition(target->transform()->position());
    go->transform()->SetLocalEulerAngles({0, 0, 0});
    // Must come before SetText, because the label has to be active for its routine to run.
    go->SetActive(true);
    auto* label = go->GetComponent<BuffText>();
    if (label) label->SetText(buff, delay);
    return label;
}

// Uses two separate pooled labels. The second starts after 1 second, just when the first has
// finished its one-second fade, so the two texts do not overlap.
void BuffText::PopBuffTextDouble(Command* target, BuffType1 buff01, BuffType1 buff02) {
    PopBuffText(target, buff01, 0);
    PopBuffText(target, buff02, 1);
}

void BuffText::SetText(BuffType1 buff, float delay) { StartRoutine(DelaySetText(buff, delay), "DelaySetText"); }

engine::Routine BuffText::DelaySetText(BuffType1 buff, float delay) {
    // Hides the label while it waits, since it is already active over the unit.
    if (_Text) _Text->SetColor(transparent);
    engine::WaitForSeconds wait(delay);
    co_await wait;
    const bool good = GetBuffGood(buff);
    if (_Text) {
        _Text->SetText(GetBuffText(buff));
        _Text->SetColor(good ? green : red);
    }
    TweenText(good);
}

// From the rest height of -20 a good label rises to 0 and a bad one sinks to -40, so both travel
// 20 units in 1 second while fading out.
void BuffText::TweenText(bool good) {
    if (auto* rect = TextRect(_Text)) {
        engine::tween::To(
            rect, [rect] { return rect->anchoredPosition().y; },
            [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, good ? 0.0f : -40.0f, 1);
        engine::tween::Fade(_Text, 0, 1);
    }
    // The return comes half a second after the fade ends. It is bound to the game object, so
    // OnDisable cancels it along with the other tweens, and the handle covers a label destroyed
    // before the call.
    engine::tween::DelayedCall(gameObject(), 1.5f, [self = engine::Handle<BuffText>(this)] {
        if (BuffText* b = self.Get()) b->Disable();
    });
}

void BuffText::Disable() {
    if (EffectPool::Instance) EffectPool::Instance->PushToPool("BuffText", gameObject());
}

}  // namespace units
