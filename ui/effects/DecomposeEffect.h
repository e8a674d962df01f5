#pragma once
// The decomposition animation of the decompose board: the try button's gauge fills while a white
// copy of the armory illustration fades in and the illustration shakes with a charge particle;
// then a burst plays and the white copy blows up and fades. The run ends _ShakeDuration + 0.3 s
// after Play whatever the gauge's time, cancelling a gauge still filling. Touches are off from
// Play to the end; hiding the board midway lets them through again and removes the copies.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class Circle_CA_Effect;
class Effect_Hexa;

class DecomposeEffect : public engine::Behaviour {
public:
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kEndAfterShake = 0.3f;

    engine::RectTransform* _Illust = nullptr;
    engine::ParticleSystem* _AmountEffect = nullptr;
    engine::TemplateBuilder _ChargeEffect;
    engine::TemplateBuilder _MasicEffect;
    std::string _WhiteMaterial = "white";
    engine::Button* _TryButton = nullptr;
    engine::Image* _ImageButtonFill = nullptr;
    Circle_CA_Effect* _CircleEff = nullptr;
    Effect_Hexa* _HexaEff = nullptr;
    float _FillSpeed = 1;
    float _ShakeDuration = 1;
    float _ShakeRadius = 10;
    float _Magnification = 1.5f;

    engine::Vec2 m_OriginIlluPos{};
    engine::RoutineHandle m_PlayRoutine, m_FillAmount, m_BrightIllu, m_ShakeIllu, m_MasicBurst;

    bool _IsEnd() const { return isEnd_; }
    void Ready(bool isReady);
    void Play();
    void ResetFillAmount();

    bool BlocksInput() const { return inputBlocked_; }
    // The copies a run makes, while they exist.
    engine::GameObject* WhiteCopy() const { return white_.Get(); }
    engine::GameObject* ChargeParticle() const { return charge_.Get(); }
    engine::GameObject* BurstParticle() const { return burst_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine FillAmount();
    engine::Routine BrightIllust();
    engine::Routine ShakeIllust(engine::RectTransform* illust, float radius, float duration);
    engine::Routine MasicBurst(engine::RectTransform* illust);
    void Restart(engine::RoutineHandle& handle, engine::Routine routine, const char* name);
    void Stop(engine::RoutineHandle& handle);
    void BlockInput(bool blocked);
    void Drop(engine::Handle<engine::GameObject>& copy);

    engine::Handle<engine::GameObject> white_, charge_, burst_;
    bool isEnd_ = false;
    bool inputBlocked_ = false;
};
