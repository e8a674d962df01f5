#pragma once
// The battle scene's fog objects, made hidden: the battle UI shows them for the fog and night
// weathers, and the fog is in force exactly while they are shown.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Fog::Vision {

class VisionSystem;

struct FogOfWarSettings {
    int width = 128;
    int height = 128;
    // Size and centre of the area the grid covers, in the parent's units.
    engine::Vec2 size{720, 720};
    engine::Vec2 centre{};
};

// The drawing layer of objects the fog hides; named on first use when no layer has the name.
int HiddenLayer();

// The system object "VisionSystem" with its manager, camera, fog texture, fog plane and night
// overlay under `parent`, inactive. The grid lies in the parent's plane and units.
VisionSystem* BuildFogOfWar(engine::Transform* parent, const FogOfWarSettings& settings = {});

}  // namespace Fog::Vision
