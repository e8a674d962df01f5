#pragma once
// The battle's two pickers (commanders in the deployment panel, weapons in the unit bar) are
// carousels of the shared kind, on a strip of their own.
#include "ui/widgets/CarouselView.h"
#include "ui/widgets/FixedScrollPositionController.h"

namespace battle {

// A horizontal strip under parent, filling it and taking its drags, with its position controller;
// the caller adds its view to the strip's object.
FixedScrollPositionController* BuildPickerStrip(engine::Transform* parent, const char* name);

}  // namespace battle
