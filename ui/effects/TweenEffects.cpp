/*
 * Starts tweens when an object is shown and, when it is hidden, writes resting values back to the
 * element. Most of the components share one pattern: Awake finds the element and notes any resting
 * value, OnEnable starts an endless back-and-forth tween, and OnDisable kills it before restoring.
 * The kill has to come first, or the tween could overwrite the restored value. TweenEffect does
 * the same from a configurable list, and a missing element makes the methods skip their work.
 */
#include "ui/effects/TweenEffects.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kForever = -1;

// Changes the tween passed in and returns the same one, so callers can chain an ease onto it.
engine::Tween& PingPong(engine::Tween& t) {
    t.SetLoops(kForever, engine::LoopType::Yoyo);
    return t;
}

}  // namespace

// ---- TweenEffect ----

void TweenEffect::Awake() {
    _Rect = engine::RectTransform::Of(gameObject());
    _Graph = gameObject()->GetComponent<engine::Graphic>();
}

// Keeps list order and drops repeats: alpha, alpha, anchoredPositionX gives the first and third
// entries. The pointers lead into _TweenSet, so they hold only while that list is unchanged.
std::vector<const TweenEffect::TweenSet*> TweenEffect::UsedEntries() const {
    std::vector<const TweenSet*> used;
    bool seen[3] = {};
    for (const TweenSet& entry : _TweenSet) {
        const int kind = static_cast<int>(entry._EffectType);
        if (kind < 0 || kind > 2 || seen[kind]) continue;
        seen[kind] = true;
        if (entry._EffectType != EFFECTTYPE::none) used.push_back(&entry);
    }
    return used;
}

void TweenEffect::ReSetTween() {
    if (_Rect) engine::tween::Kill(_Rect->gameObject());
    for (const TweenSet* entry : UsedEntries()) {
        if (entry->_EffectType == EFFECTTYPE::alpha && _Graph) {
            _Graph->SetAlpha(entry->_From);
        } else if (entry->_EffectType == EFFECTTYPE::anchoredPositionX && _Rect) {
            _Rect->SetAnchoredPosition({entry->_From, _Rect->anchoredPosition().y});
        }
    }
}

void TweenEffect::OnEnable() {
    if (_TweenSet.empty()) return;
    // Puts the values at _From first, since the tweens below name only their end. An alpha entry
    // with _From 0 and _To 1 thus runs from 0 to 1 on every show.
    ReSetTween();
    for (const TweenSet* entry : UsedEntries()) {
        engine::Tween t;
        if (entry->_EffectType == EFFECTTYPE::alpha && _Graph) {
            t = engine::tween::Fade(_Graph, entry->_To, entry->_Time);
        } else if (entry->_EffectType == EFFECTTYPE::anchoredPositionX && _Rect) {
            t = engine::tween::AnchorPosX(_Rect, entry->_To, entry->_Time);
        } else {
            // The entry's component is missing, so there is no tween to configure.
            continue;
        }
        t.SetEase(entry->_EaseType);
        if (entry->_LoopType == LoopKind::Clamp) t.SetLoops(kForever, engine::LoopType::Restart);
        if (entry->_LoopType == LoopKind::PingPong) PingPong(t);
    }
}

// ---- TwinkleEffect ----

void TwinkleEffect::OnEnable() {
    auto* image = rt_Obj ? rt_Obj->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Tween t = engine::tween::Fade(image, _To, _FromTime);
    PingPong(t);
}

void TwinkleEffect::OnDisable() {
    if (!rt_Obj) return;
    engine::tween::Kill(rt_Obj->gameObject());
    // Sets full white rather than the colour before the blink, so a tint on the image is lost.
    if (auto* image = rt_Obj->gameObject()->GetComponent<engine::Image>()) image->SetColor(engine::Color::white());
}

// ---- TwinkleGuideText ----

void TwinkleGuideText::Awake() {
    text_ = gameObject()->GetComponent<engine::Text>();
    // Read before OnEnable starts the first fade, so it is the unfaded colour.
    if (text_) origin_color = text_->color();
}

void TwinkleGuideText::OnEnable() {
    if (!text_) return;
    engine::Tween t = engine::tween::Fade(text_, kAlpha, kSeconds);
    PingPong(t).SetEase(engine::Ease::InSine);
}

void TwinkleGuideText::OnDisable() {
    if (!text_) return;
    engine::tween::Kill(gameObject());
    text_->SetColor(origin_color);
}

// ---- BlingEffect ----

void BlingEffect::StartAni() {
    if (!_Image) return;
    // Ends the previous blink through its own handle, so a restart doesn't leave two fades on one
    // image.
    loop_.Kill();
    loop_ = engine::tween::Fade(_Image, to, time);
    PingPong(loop_);
}

void BlingEffect::OnDisable() {
    if (_Image) _Image->SetColor(engine::Color::white());
}

// ---- ScrollArrEffect ----

void ScrollArrEffect::Awake() {
    rect_ = engine::RectTransform::Of(gameObject());
    if (rect_) vPos = rect_->anchoredPosition3D();
}

void ScrollArrEffect::OnEnable() {
    if (!rect_) return;
    // The end is counted from the stored rest position, not the current one, so repeated shows
    // don't drift: a rest y of 100 swings between 100 and 90.
    engine::Tween t = engine::tween::AnchorPosY(rect_, vPos.y - kDrop, kSeconds);
    PingPong(t).SetEase(engine::Ease::InCubic);
}

void ScrollArrEffect::OnDisable() {
    if (!rect_) return;
    engine::tween::Kill(gameObject());
    rect_->SetAnchoredPosition3D(vPos);
}

// ---- MapSelectEffect ----

void MapSelectEffect::Awake() { _Image_Map = gameObject()->GetComponent<engine::Image>(); }

void MapSelectEffect::OnEnable() {
    if (!_Image_Map) return;
    curColor = _Image_Map->color();
    engine::Tween t = engine::tween::Fade(_Image_Map, kAlpha, kSeconds);
    PingPong(t);
}

void MapSelectEffect::OnDisable() {
    if (!_Image_Map) return;
    engine::tween::Kill(gameObject());
    // Only the alpha is restored; the fade never touched the colour.
    _Image_Map->SetAlpha(1);
}
