/*
 * Plays the merge animation as one routine, StartEffect, which passes through gauge, shake and
 * blow-up by timed waits while tweens change the pictures. Two flags record what an interrupted
 * run still owes: shaking_ means the items are off their places, inputBlocked_ that this object
 * has switched touches off. TryCompose, OnDisable and OnDestroy clean up from them. A finished run
 * leaves the gauge full and the overlays enlarged and half visible, so ResetData has to come
 * before the next one.
 */
#include "ui/effects/ComposeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/effects/EffectSupport.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/OrbitEffects.h"

namespace {

engine::RectTransform* RectOf(engine::Component* c) { return c ? engine::RectTransform::Of(c->gameObject()) : nullptr; }

}  // namespace

engine::RawImage* ComposeEffect::WhiteOver(engine::RawImage* picture) {
    engine::RectTransform* rt = engine::RectTransform::Create("White", picture->transform());
    rt->StretchToParent();
    auto* white = rt->gameObject()->AddComponent<engine::RawImage>();
    white->SetMaterialName("white");
    white->SetRaycastTarget(false);
    white->SetColor({1, 1, 1, 0});
    return white;
}

void ComposeEffect::Ready(bool on) {
    if (_Circle_Main) _Circle_Main->isPlay = on;
    if (_Circle_Sub) _Circle_Sub->isPlay = on;
    if (_Hexa) _Hexa->isStart = on;
    if (_Button_Compose) _Button_Compose->SetInteractable(on);
}

void ComposeEffect::ReadyCompose() { Ready(true); }
void ComposeEffect::NotReadyCompose() { Ready(false); }

void ComposeEffect::PutItemsBack() {
    // mainPos_ and subPos_ mean something only while shaking_ is set; without this test a call
    // before the first shake would move both items to their zero defaults.
    if (!shaking_) return;
    shaking_ = false;
    if (engine::RectTransform* main = RectOf(_Image_Main)) main->SetAnchoredPosition(mainPos_);
    if (engine::RectTransform* sub = RectOf(_Image_Sub)) sub->SetAnchoredPosition(subPos_);
}

void ComposeEffect::TryCompose() {
    isEnd = false;
    if (IsRunning(run_)) StopRoutine(run_);
    // A run cut short mid-shake would leave the items off their places for the next to take.
    PutItemsBack();
    run_ = StartRoutine(StartEffect(), "ComposeEffect.StartEffect");
}

void ComposeEffect::ResetData() {
    NotReadyCompose();
    for (engine::RawImage* white : {_Image_MainWhite, _Image_SubWhite}) {
        if (!white) continue;
        // The tween is killed before the values are set, or one still running would write over
        // them.
        engine::tween::Kill(white);
        white->SetColor(Alpha);
        white->transform()->SetLocalScale({1, 1, 1});
    }
    if (_Image_Gage) {
        engine::tween::Kill(_Image_Gage);
        _Image_Gage->SetFillAmount(0);
    }
    for (engine::RawImage* item : {_Image_Main, _Image_Sub})
        if (item) engine::tween::Kill(item);
}

void ComposeEffect::BlockInput(bool blocked) {
    // Remembers that this object did the blocking, so hiding it doesn't switch on touches that
    // something else has turned off.
    inputBlocked_ = blocked;
    effects::SetInput(!blocked);
}

engine::Routine ComposeEffect::StartEffect() {
    isEnd = false;
    BlockInput(true);
    effects::PlaySound("gauge_01");
    if (_Image_MainWhite && _Image_Main) _Image_MainWhite->SetTexture(_Image_Main->texture());
    if (_Image_SubWhite && _Image_Sub) _Image_SubWhite->SetTexture(_Image_Sub->texture());
    // The fill starts from the gauge's present amount but still takes FillSpeed: from 0.4 it
    // covers the missing 0.6 in the same time, so the wait below fits either way.
    if (engine::Image* gauge = _Image_Gage)
        engine::tween::Value(gauge, gauge->fillAmount(), 1.0f, FillSpeed, [gauge](float v) { gauge->SetFillAmount(v); })
            .SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(FillSpeed);

    effects::PlaySound("gauge_complete_01");
    if (_AmountEffect) {
        _AmountEffect->gameObject()->SetActive(true);
        _AmountEffect->Play();
    }
    // By default the fade takes 2 * 0.5 = 1 second, as long as ShakeDuration; change one alone and
    // full white no longer falls on the end of the shake.
    for (engine::RawImage* white : {_Image_MainWhite, _Image_SubWhite})
        if (white) engine::tween::Fade(white, 1, 2 * ShakeSpeed);
    engine::RectTransform* main = RectOf(_Image_Main);
    engine::RectTransform* sub = RectOf(_Image_Sub);
    // The rest positions are read before the first offset, and offsets are added to them and not
    // to the current position, so the items don't drift.
    if (main) mainPos_ = main->anchoredPosition();
    if (sub) subPos_ = sub->anchoredPosition();
    shaking_ = true;
    float remaining = ShakeDuration;
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        if (main) main->SetAnchoredPosition(mainPos_ + engine::Random::insideUnitCircle() * kShakeRadius);
        if (sub) sub->SetAnchoredPosition(subPos_ + engine::Random::insideUnitCircle() * kShakeRadius);
        co_await engine::NextFrame();
    }

    PutItemsBack();
    for (engine::RawImage* white : {_Image_MainWhite, _Image_SubWhite}) {
        if (!white) continue;
        engine::tween::Scale(white->transform(), 2.0f, ScaleSpeed);
        engine::tween::Fade(white, 0.5f, ScaleSpeed);
    }
    co_await engine::WaitForSeconds(ScaleSpeed);

    // By default reached about 1 + 1 + 0.3 = 2.3 seconds after the start. A run hidden earlier
    // doesn't get here, and isEnd stays false.
    isEnd = true;
    if (_AmountEffect) _AmountEffect->gameObject()->SetActive(false);
    BlockInput(false);
    effects::PlaySound("open_result_popup");
}

void ComposeEffect::OnEnable() { NotReadyCompose(); }

void ComposeEffect::OnDisable() {
    // Hidden midway the run is gone with the object: the items back in place, touches on again.
    PutItemsBack();
    if (inputBlocked_) {
        if (_AmountEffect) _AmountEffect->gameObject()->SetActive(false);
        BlockInput(false);
    }
    ResetData();
}

void ComposeEffect::OnDestroy() {
    // Does nothing after an OnDisable, which has already cleared the flag.
    if (inputBlocked_) BlockInput(false);
}
