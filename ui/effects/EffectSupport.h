#pragma once
// What the screens' presentations share: their sounds in the "Bullet" group, the switch of the
// panel switcher's event system that keeps touches off while they play, and the try button's
// gauge that fills and, once full, shows the amount particle and empties again.
namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace effects {

void PlaySound(const char* clip);
// Touches through the panel switcher's event system; nothing without one.
void SetInput(bool on);
// "gauge_01", then the gauge from 0 to full over `seconds`; when full "gauge_complete_01", the
// amount particle shown and the gauge empty. Killing the gauge's tweens cuts all of it short.
void FillGauge(engine::Image* gauge, engine::ParticleSystem* amount, float seconds);

}  // namespace effects
