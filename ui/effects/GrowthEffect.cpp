/*
 * Flies particles from the materials to the goal picture and flashes a white copy over it. Play
 * starts PlayRoutine, which fills the gauge, then launches Charge to shrink the materials and,
 * after a wait, ParticleShot, whose last step is CleanUp. _ListMaterials and _SameList must be
 * filled before each run, because CleanUp and OnDisable empty them; CleanUp also destroys the
 * copies and gives touches back. ScaleChange is a separate look on the same materials, undone by
 * ResetScaleChange and stopped when the charge starts.
 */
#include "ui/effects/GrowthEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/effects/EffectSupport.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/OrbitEffects.h"

namespace {

void PlayParticles(engine::GameObject* go, bool play) {
    if (!go) return;
    if (auto* ps = go->GetComponentInChildren<engine::ParticleSystem>(true)) {
        if (play) {
            ps->Play();
        } else {
            ps->Stop();
        }
    }
}

void DestroyAll(std::vector<engine::Handle<engine::GameObject>>& copies) {
    for (auto& copy : copies) {
        if (copy) engine::Destroy(copy.Get());
    }
    copies.clear();
}

}  // namespace

void GrowthEffect::Ready(bool isReady) {
    if (_HexaEff) _HexaEff->isStart = isReady;
    if (_CircleEff) _CircleEff->isPlay = isReady;
    if (_TryButton) _TryButton->SetInteractable(isReady);
}

// Adds up the waits of PlayRoutine and ParticleShot, less kCallerLead. Call it while
// _ListMaterials is filled: with three materials and a _SeparateSpeed of 0.2 the separate part is
// 0.6, but after CleanUp it is 0. Null entries count too, since ParticleShot also waits for them.
float GrowthEffect::GetToTalTime() const {
    const float separate = _IsSeparate ? static_cast<float>(_ListMaterials.size()) * _SeparateSpeed : 0;
    return _FillSpeed + kChargeWait + separate + _ShotSpeed + kFlashWait - kCallerLead;
}

void GrowthEffect::Play() {
    StopRunningStage(m_PlayRoutine);
    m_PlayRoutine = StartRoutine(PlayRoutine(), "GrowthEffect.Play");
}

void GrowthEffect::StopRunningStage(engine::RoutineHandle& handle) {
    if (IsRunning(handle)) StopRoutine(handle);
    handle = {};
}

void GrowthEffect::BlockInput(bool blocked) {
    inputBlocked_ = blocked;
    effects::SetInput(!blocked);
}

engine::Routine GrowthEffect::PlayRoutine() {
    BlockInput(true);

    // Kills the tween of an earlier fill, so that two don't write the same gauge.
    ResetFillAmount();
    effects::FillGauge(_ImageButtonFill, _AmountEffect, _FillSpeed);
    co_await engine::WaitForSeconds(_FillSpeed);

    // ScaleChangeRoutine also tweens the materials' scale and writes m_MatOriginScale, so it must
    // not go on beside Charge.
    StopRunningStage(m_ScaleChange);
    StopRunningStage(m_ParticleShot);
    m_ChargeRoutine = StartRoutine(Charge(), "GrowthEffect.Charge");
    co_await engine::WaitForSeconds(kChargeWait);

    // PlayRoutine ends here with touches still off; CleanUp at the end of ParticleShot turns them
    // on.
    m_ParticleShot = StartRoutine(ParticleShot(), "GrowthEffect.ParticleShot");
}

engine::Routine GrowthEffect::Charge() {
    // A copy, because _ListMaterials can be cleared or refilled during the waits in this loop.
    const std::vector<engine::RectTransform*> materials = _ListMaterials;
    for (engine::RectTransform* material : materials) {
        if (!material) continue;
        // One field serves all materials and keeps the last scale read, and ResetCharge gives it
        // to each, so they must share one scale.
        m_MatOriginScale = material->localScale();
        if (_ChargeEffect) {
            if (engine::GameObject* copy = _ChargeEffect(material)) {
                m_ListCharge.emplace_back(copy);
                copy->transform()->SetPosition(material->position());
                copy->SetActive(true);
                PlayParticles(copy, true);
            }
        }
        engine::tween::Scale(material, 0.0f, kChargeShrink);
        if (_IsSeparate) co_await engine::WaitForSeconds(_SeparateSpeed);
    }
}

engine::Routine GrowthEffect::ParticleShot() {
    // Read before the first particle lands, since each landing restarts the shake around this
    // point.
    if (_Goal) m_OriginIlluPos = _Goal->anchoredPosition();
    const std::vector<engine::RectTransform*> materials = _ListMaterials;
    for (size_t i = 0; i < materials.size(); ++i) {
        engine::RectTransform* material = materials[i];
        // Materials beyond the end of _SameList count as false: with three materials and {true},
        // the first gets _SameEffect and the others _GrowthEffect.
        const bool same = i < _SameList.size() && _SameList[i];
        const engine::TemplateBuilder& make = same ? _SameEffect : _GrowthEffect;
        engine::GameObject* copy = material && make ? make(nullptr) : nullptr;
        if (copy) {
            m_ListParticles.emplace_back(copy);
            engine::Transform* t = copy->transform();
            t->SetPosition(material->position());
            copy->SetActive(true);
            PlayParticles(copy, true);
            const engine::Vec3 goal = _Goal ? _Goal->position() : t->position();
            engine::tween::MoveX(t, goal.x, _ShotSpeed).SetEase(engine::Ease::InBack);
            engine::Handle<GrowthEffect> self(this);
            engine::Handle<engine::GameObject> particle(copy);
            // Only the Y tween carries the callback; both tweens last _ShotSpeed, so it runs once
            // per particle, at the landing.
            engine::tween::MoveY(t, goal.y, _ShotSpeed)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self, particle] {
                    GrowthEffect* effect = self.Get();
                    if (!effect) return;
                    // A landing cuts the shake of the one before; the goal doesn't drift, because
                    // ShakeIllust works from m_OriginIlluPos and not from the present position.
                    effect->StopRunningStage(effect->m_ShakeIllu);
                    if (effect->_Goal) {
                        effect->m_ShakeIllu = effect->StartRoutine(
                            effect->ShakeIllust(effect->_Goal, effect->_ShakeRadius, kShakeSeconds), "GrowthEffect.Shake");
                    }
                    if (engine::GameObject* p = particle.Get()) {
                        PlayParticles(p, false);
                        // Only hidden: m_ListParticles still holds it for CleanUp, and the size of
                        // that list decides below whether the bloom starts.
                        p->SetActive(false);
                    }
                    effects::PlaySound("material_move");
                });
        }
        if (_IsSeparate) co_await engine::WaitForSeconds(_SeparateSpeed);
    }
    // Waits out the last flight. With three materials, _SeparateSpeed 0.2 and _ShotSpeed 0.5,
    // launches fall at 0, 0.2 and 0.4, the last landing at 0.9 and the flash at 1.1.
    co_await engine::WaitForSeconds(_ShotSpeed);

    // One white copy of the target; every particle starts the same bloom on it at once.
    if (_Goal) {
        engine::RectTransform* white = engine::RectTransform::Create("WhiteFlash", _Goal);
        white->StretchToParent();
        white->SetLocalPosition({0, 0, 0});
        auto* raw = white->gameObject()->AddComponent<engine::RawImage>();
        if (auto* source = _Goal->gameObject()->GetComponent<engine::RawImage>()) raw->SetTexture(source->texture());
        raw->SetMaterialName(_WhiteMaterial);
        raw->SetRaycastTarget(false);
        raw->SetAlpha(0);
        white->SetLocalScale({1, 1, 1});
        flash_ = engine::Handle<engine::GameObject>(white->gameObject());
        const float magnification = _Magnification;
        for (size_t n = 0; n < m_ListParticles.size(); ++n) {
            engine::tween::Fade(raw, 1, kFlashIn).OnComplete([raw, white, magnification] {
                engine::tween::Fade(raw, 0, kFlashOut);
                engine::tween::Scale(white, magnification, kFlashGrow);
            });
        }
    }
    co_await engine::WaitForSeconds(kFlashWait);
    CleanUp();
}

void GrowthEffect::CleanUp() {
    if (engine::GameObject* flash = flash_.Get()) {
        flash->SetActive(false);
        engine::Destroy(flash);
    }
    flash_ = {};
    DestroyAll(m_ListParticles);
    DestroyAll(m_ListCharge);
    ResetFillAmount();
    // ResetCharge walks _ListMaterials, so it has to come before the clear.
    ResetCharge();
    _ListMaterials.clear();
    _SameList.clear();
    if (inputBlocked_) BlockInput(false);
}

engine::Routine GrowthEffect::ShakeIllust(engine::RectTransform* illust, float radius, float duration) {
    float remaining = duration;
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        illust->SetAnchoredPosition(m_OriginIlluPos + engine::Random::insideUnitCircle() * radius);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    // Reached only by a shake that runs its full time; one cut by the next landing leaves this to
    // its successor.
    illust->SetAnchoredPosition(m_OriginIlluPos);
}

void GrowthEffect::ResetFillAmount() {
    if (_ImageButtonFill) {
        engine::tween::Kill(_ImageButtonFill);
        _ImageButtonFill->SetFillAmount(0);
    }
    if (_AmountEffect) _AmountEffect->gameObject()->SetActive(false);
}

void GrowthEffect::ResetCharge() {
    for (engine::RectTransform* material : _ListMaterials) {
        if (!material) continue;
        engine::tween::Kill(material);
        material->SetLocalScale(m_MatOriginScale);
    }
}

// Call ResetScaleChange before starting again: a second start would read the doubled scale as the
// origin, going from 1 to 2 to 4, and add another CanvasGroup to the materials.
void GrowthEffect::ScaleChange() {
    StopRunningStage(m_ScaleChange);
    m_ScaleChange = StartRoutine(ScaleChangeRoutine(), "GrowthEffect.ScaleChange");
}

engine::Routine GrowthEffect::ScaleChangeRoutine() {
    const std::vector<engine::RectTransform*> materials = _ListMaterials;
    for (engine::RectTransform* material : materials) {
        if (!material) continue;
        m_MatOriginScale = material->localScale();
        engine::tween::Scale(material, m_MatOriginScale * 2.0f, 0.5f);
        engine::tween::LocalRotateZ(material, 360, 0.5f).SetRelative();
        if (_ImageBack) {
            if (engine::GameObject* back = _ImageBack(material)) {
                back->transform()->SetLocalPosition({0, 0, 0});
                back->transform()->SetAsLastSibling();
                if (auto* raw = back->GetComponent<engine::RawImage>()) raw->SetMaterialName(_WhiteMaterial);
                back->SetActive(true);
                m_ListWhiteImage.emplace_back(back);
            }
        }
        auto* group = material->gameObject()->AddComponent<engine::CanvasGroup>();
        m_ListCanvasGroup.emplace_back(group);
        group->SetAlpha(1);
        engine::tween::Fade(group, 0, 0.5f);
        if (_IsSeparate) co_await engine::WaitForSeconds(_SeparateSpeed);
    }
}

// Needs _ListMaterials still filled, so call it before CleanUp or OnDisable empties the list, or
// the materials keep their changed scale and rotation.
void GrowthEffect::ResetScaleChange() {
    // Stopped first, or with _IsSeparate the routine would go on adding groups and white copies
    // after the lists are cleared.
    StopRunningStage(m_ScaleChange);
    for (engine::RectTransform* material : _ListMaterials) {
        if (!material) continue;
        engine::tween::Kill(material);
        material->SetLocalScale(m_MatOriginScale);
        material->SetLocalRotation(engine::Quat::identity());
    }
    for (auto& group : m_ListCanvasGroup) {
        if (group) {
            group->SetAlpha(1);
            engine::Destroy(group.Get());
        }
    }
    m_ListCanvasGroup.clear();
    DestroyAll(m_ListWhiteImage);
}

void GrowthEffect::OnDisable() {
    // Hidden midway, the routines are gone with the object; finish their clean-up here.
    if (inputBlocked_ || flash_ || !m_ListParticles.empty() || !m_ListCharge.empty()) {
        CleanUp();
        return;
    }
    _ListMaterials.clear();
    _SameList.clear();
}

void GrowthEffect::OnDestroy() {
    if (inputBlocked_) BlockInput(false);
}
