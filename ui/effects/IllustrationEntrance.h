#pragma once
// The entrance of a newly shown commander's illustration, shared by the screens that show one: the
// back picture dips to half and back, the illustration fades in and slides a little left while the
// back dips out and returns, then the illustration breathes for as long as it is shown. The caller
// sets both pictures first; the routine ends once the breathing has begun. A screen that lets the
// back picture's running dips play out beside the new ones passes stopBack false.
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
class RawImage;
}  // namespace engine

namespace ui::effects {

engine::Routine IllustrationEntrance(engine::Graphic* illu, engine::RawImage* back, bool stopBack = true);

}  // namespace ui::effects
