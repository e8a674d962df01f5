#pragma once
// One line of text standing in the world, centred on its transform in the transform's xy plane
// (so it turns with a billboard): the labels of a scene seen by a perspective camera.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class WorldText : public Renderer {
public:
    std::string text;
    // Height of the line in local units.
    float characterSize = 1;
    Color color = Color::white();

protected:
    bool HasContent() const override { return !text.empty() && color.a > 0 && characterSize > 0; }
};

}  // namespace engine
