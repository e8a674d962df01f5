/*
 * Plays the decomposition as several routines side by side. Play starts PlayRoutine, which blocks
 * touches and launches FillAmount for the gauge and BrightIllust for the picture. BrightIllust
 * starts ShakeIllust, and the completion of its fade ends the shake and starts MasicBurst;
 * BrightIllust's own wait then closes the run. Clearing inputBlocked_ there is also the signal on
 * which MasicBurst removes its particle. The copies are held by handles, so OnDisable can remove
 * what an interrupted run left.
 */
#include "ui/effects/DecomposeEffect.h"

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

engine::GameObject* CopyUnder(const engine::TemplateBuilder& make, engine::Transform* parent) {
    engine::GameObject* copy = make ? make(parent) : nullptr;
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* ps = copy->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
    return copy;
}

}  // namespace

void DecomposeEffect::Ready(bool isReady) {
    if (_HexaEff) _HexaEff->isStart = isReady;
    if (_CircleEff) _CircleEff->isPlay = isReady;
    if (_TryButton) _TryButton->SetInteractable(isReady);
}

void DecomposeEffect::Play() {
    isEnd_ = false;
    // A run cut short mid-shake would leave the illustration off its place for the next to take.
    if (IsRunning(m_ShakeIllu) && _Illust) _Illust->SetAnchoredPosition(m_OriginIlluPos);
    Restart(m_PlayRoutine, PlayRoutine(), "DecomposeEffect.Play");
}

// A handle stands for at most one live routine: the old one is stopped before the new one takes
// its place, so two shakes don't move the illustration together.
void DecomposeEffect::Restart(engine::RoutineHandle& handle, engine::Routine routine, const char* name) {
    Stop(handle);
    handle = StartRoutine(std::move(routine), name);
}

void DecomposeEffect::Stop(engine::RoutineHandle& handle) {
    if (IsRunning(handle)) StopRoutine(handle);
    handle = {};
}

void DecomposeEffect::BlockInput(bool blocked) {
    inputBlocked_ = blocked;
    effects::SetInput(!blocked);
}

void DecomposeEffect::Drop(engine::Handle<engine::GameObject>& copy) {
    if (engine::GameObject* o = copy.Get()) {
        o->SetActive(false);
        engine::Destroy(o);
    }
    copy = {};
}

void DecomposeEffect::ResetFillAmount() {
    if (_ImageButtonFill) {
        // Killing the tween also drops the completion set by FillGauge, which would otherwise play
        // its sound and show the particle after the reset.
        engine::tween::Kill(_ImageButtonFill);
        _ImageButtonFill->SetFillAmount(0);
    }
    if (_AmountEffect) _AmountEffect->gameObject()->SetActive(false);
}

engine::Routine DecomposeEffect::PlayRoutine() {
    BlockInput(true);
    Restart(m_FillAmount, FillAmount(), "DecomposeEffect.FillAmount");
    Restart(m_BrightIllu, BrightIllust(), "DecomposeEffect.BrightIllust");
    co_return;
}

engine::Routine DecomposeEffect::FillAmount() {
    effects::FillGauge(_ImageButtonFill, _AmountEffect, _FillSpeed);
    co_await engine::WaitForSeconds(_FillSpeed);
}

engine::Routine DecomposeEffect::BrightIllust() {
    engine::RawImage* raw = nullptr;
    if (engine::RectTransform* illust = _Illust) {
        Drop(white_);
        engine::RectTransform* white = engine::RectTransform::Create("WhiteIllust", illust);
        white->StretchToParent();
        white->SetLocalPosition({0, 0, 0});
        raw = white->gameObject()->AddComponent<engine::RawImage>();
        if (auto* source = illust->gameObject()->GetComponent<engine::RawImage>()) raw->SetTexture(source->texture());
        raw->SetColor({1, 1, 1, 0});
        raw->SetMaterialName(_WhiteMaterial);
        raw->SetRaycastTarget(false);
        white->gameObject()->SetActive(true);
        white_ = engine::Handle<engine::GameObject>(white->gameObject());
        Restart(m_ShakeIllu, ShakeIllust(illust, _ShakeRadius, _ShakeDuration), "DecomposeEffect.ShakeIllust");
        // The fade may complete after the effect is destroyed, so the callback reaches it through
        // a handle and not through this.
        engine::Handle<DecomposeEffect> self(this);
        const float magnification = _Magnification;
        engine::tween::Fade(raw, 1, _ShakeDuration).OnComplete([self, raw, white, illust, magnification] {
            DecomposeEffect* e = self.Get();
            if (!e) return;
            // ShakeIllust doesn't put the illustration back itself and may be stopped here before
            // its own Drop, so the callback does both.
            e->Drop(e->charge_);
            illust->SetAnchoredPosition(e->m_OriginIlluPos);
            e->Stop(e->m_ShakeIllu);
            e->Restart(e->m_MasicBurst, e->MasicBurst(illust), "DecomposeEffect.MasicBurst");
            engine::tween::Fade(raw, 0, kBurstSeconds);
            engine::tween::Scale(white, magnification, kBurstSeconds);
        });
    }
    // The 0.3 seconds after the shake leave room for the 0.2-second burst tweens: by default the
    // fade completes at 1 s, they end at 1.2 s and the white copy is dropped at 1.3 s.
    co_await engine::WaitForSeconds(_ShakeDuration + kEndAfterShake);
    Drop(white_);
    ResetFillAmount();
    BlockInput(false);
    isEnd_ = true;
}

engine::Routine DecomposeEffect::ShakeIllust(engine::RectTransform* illust, float radius, float duration) {
    // A shake takes the present position as the rest place, which is why Play and OnDisable put a
    // shaken illustration back first.
    m_OriginIlluPos = illust->anchoredPosition();
    Drop(charge_);
    charge_ = engine::Handle<engine::GameObject>(CopyUnder(_ChargeEffect, illust));
    float remaining = duration;
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= engine::Time::deltaTime();
        illust->SetAnchoredPosition(m_OriginIlluPos + engine::Random::insideUnitCircle() * radius);
    }
    Drop(charge_);
}

engine::Routine DecomposeEffect::MasicBurst(engine::RectTransform* illust) {
    Drop(burst_);
    burst_ = engine::Handle<engine::GameObject>(CopyUnder(_MasicEffect, illust));
    auto ended = engine::WaitUntil([this] { return !inputBlocked_; });
    co_await ended;
    Drop(burst_);
}

void DecomposeEffect::OnEnable() { isEnd_ = false; }

void DecomposeEffect::OnDisable() {
    if (_Illust) {
        engine::tween::Kill(_Illust);
        // Outside a run m_OriginIlluPos may be old or still zero, so the illustration is moved
        // only when a run is under way or its charge particle remains.
        if (inputBlocked_ || charge_) _Illust->SetAnchoredPosition(m_OriginIlluPos);
    }
    // Hidden midway the routines are gone with the object: finish their clean-up here.
    if (white_ || charge_ || burst_ || inputBlocked_) {
        Drop(white_);
        Drop(charge_);
        Drop(burst_);
        ResetFillAmount();
        if (inputBlocked_) BlockInput(false);
    }
}

void DecomposeEffect::OnDestroy() {
    if (inputBlocked_) BlockInput(false);
}
