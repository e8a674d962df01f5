/*
 * Gives the effects access to the sound manager and the event system that does nothing when either
 * is absent, and a gauge tween that finishes itself through its completion callback.
 */
#include "ui/effects/EffectSupport.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"

namespace effects {

void PlaySound(const char* clip) {
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->PlaySE(B_SoundManager::SFX_Type::Effect, clip, "Bullet", 0);
}

// A plain switch, not a counter: the last call wins, so the effects keep their own flag of having
// blocked.
void SetInput(bool on) {
    PanelManager* panels = PanelManager::Instance;
    if (engine::GameObject* events = panels ? panels->EventSystem() : nullptr) events->SetActive(on);
}

void FillGauge(engine::Image* gauge, engine::ParticleSystem* amount, float seconds) {
    PlaySound("gauge_01");
    // Without a gauge only the first sound plays, and the amount particle is not shown.
    if (!gauge) return;
    engine::tween::Value(gauge, 0.0f, 1.0f, seconds, [gauge](float v) { gauge->SetFillAmount(v); })
        .SetEase(engine::Ease::Linear)
        .OnComplete([gauge, amount] {
            PlaySound("gauge_complete_01");
            if (amount) {
                // Left active after the fill; hiding it again is up to the caller.
                amount->gameObject()->SetActive(true);
                amount->Play();
            }
            gauge->SetFillAmount(0);
        });
}

}  // namespace effects
