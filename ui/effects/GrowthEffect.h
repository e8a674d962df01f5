#pragma once
// The shared animation of the screens that feed material units into a target (commander growth,
// armory level growth). While the screen is ready, the hexagons and the circle flip-book run
// behind the target and the try button is enabled. Play fills the try button's gauge, charges and
// shrinks every material, flies a particle from each material into the target, shakes the target
// at each arrival and blooms a white flash over it; the caller waits GetToTalTime seconds and then
// shows its result.
//
// Touches are blocked for the whole sequence by switching the panel switcher's event system off.
// Whatever ends the sequence early (the screen hidden, the effect destroyed) switches it on again
// and removes the copies the run made, so input never stays off.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class Circle_CA_Effect;
class Effect_Hexa;

class GrowthEffect : public engine::Behaviour {
public:
    static constexpr float kChargeWait = 0.8f;
    static constexpr float kChargeShrink = 0.3f;
    static constexpr float kFlashIn = 0.3f;
    static constexpr float kFlashOut = 0.3f;
    static constexpr float kFlashGrow = 0.4f;
    static constexpr float kFlashWait = 0.7f;
    static constexpr float kShakeSeconds = 0.05f;
    static constexpr float kCallerLead = 0.1f;  // the caller's result opens this much before the clean-up

    // ---- set with the screen ----
    engine::RectTransform* _Goal = nullptr;
    engine::ParticleSystem* _AmountEffect = nullptr;
    // Templates of the per-material copies; each builds an object carrying a particle system.
    engine::TemplateBuilder _ChargeEffect;
    engine::TemplateBuilder _GrowthEffect;
    engine::TemplateBuilder _SameEffect;
    // The renderer's white-out material for the flash copies.
    std::string _WhiteMaterial = "white";
    engine::TemplateBuilder _ImageBack;
    engine::Button* _TryButton = nullptr;
    engine::Image* _ImageButtonFill = nullptr;
    Circle_CA_Effect* _CircleEff = nullptr;
    Effect_Hexa* _HexaEff = nullptr;
    float _FillSpeed = 1;
    float _ShotSpeed = 0.5f;
    bool _IsSeparate = false;
    float _SeparateSpeed = 0.1f;
    float _ShakeRadius = 10;
    float _Magnification = 1.5f;

    // ---- filled by the caller before Play, in the same order ----
    std::vector<engine::RectTransform*> _ListMaterials;
    std::vector<bool> _SameList;

    // ---- working state ----
    std::vector<engine::Handle<engine::GameObject>> m_ListCharge;
    std::vector<engine::Handle<engine::GameObject>> m_ListParticles;
    std::vector<engine::Handle<engine::CanvasGroup>> m_ListCanvasGroup;
    std::vector<engine::Handle<engine::GameObject>> m_ListWhiteImage;
    engine::Vec3 m_MatOriginScale{1, 1, 1};
    engine::Vec2 m_OriginIlluPos{};
    engine::RoutineHandle m_PlayRoutine, m_ChargeRoutine, m_ParticleShot, m_ShakeIllu, m_ScaleChange;

    void Ready(bool isReady);
    void Play();
    float GetToTalTime() const;
    void ResetFillAmount();
    void ResetCharge();
    void ScaleChange();
    void ResetScaleChange();
    engine::Routine ShakeIllust(engine::RectTransform* illust, float radius, float duration);

    // The sequence has switched touches off and not yet on again.
    bool BlocksInput() const { return inputBlocked_; }
    // The white copy of the target while the flash shows.
    engine::GameObject* Flash() const { return flash_.Get(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine Charge();
    engine::Routine ParticleShot();
    engine::Routine ScaleChangeRoutine();
    void BlockInput(bool blocked);
    // Removes every copy of the run, resets the gauge and the materials, clears the lists and
    // lets touches through again.
    void CleanUp();
    void StopRunningStage(engine::RoutineHandle& handle);

    engine::Handle<engine::GameObject> flash_;
    bool inputBlocked_ = false;
};
