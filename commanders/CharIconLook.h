#pragma once
// The commander icon of the team displays (the team board's formation, the stage screen's team
// summary): portrait, level, grade and branch marks, and a cover over it for the reveal.
#include "ui/widgets/Char_Icon.h"

namespace engine {
class Transform;
}

namespace commanders {

// An icon `side` units square, centred in `parent`; the cover is a sibling of the icon body under
// `parent`, white and clear.
Char_Icon MakeCharIcon(engine::Transform* parent, float side = 100);

}  // namespace commanders
