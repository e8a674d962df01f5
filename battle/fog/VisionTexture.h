#pragma once
// The two pictures of the fog grid, one pixel per cell, without filtering: the fog itself (seen
// now, seen before, never seen) and the ground levels.
#include "battle/fog/VisionMatrix.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace Fog::Vision {

class VisionTexture : public engine::Behaviour {
public:
    static constexpr float _defaultInterpolationColorSpeed = 6;

    engine::SpriteRenderer* _spriteRenderer = nullptr;
    std::shared_ptr<engine::Texture2D> _texture;
    std::vector<engine::Color> _colors;
    engine::Color _whiteColor{1, 1, 1, 1};
    engine::Color _greyColor{0.5f, 0, 0, 1};
    engine::Color _startColor{0, 0, 0, 1};
    float _interpolateColorSpeed = 0;
    bool _previousVision = true;
    VisionMatrix _visionMatrix;
    int _activePlayers = 0;
    bool _dirty = true;

    bool PreviousVision() const { return _previousVision; }
    void SetPreviousVision(bool on) {
        _previousVision = on;
        _dirty = true;
    }
    bool ColorInterpolation() const { return _interpolateColorSpeed > 0; }
    void SetColorInterpolation(bool on) { _interpolateColorSpeed = on ? _defaultInterpolationColorSpeed : 0; }
    void SetGreyColor(engine::Color c) {
        _greyColor = c;
        _dirty = true;
    }
    void SetStartColor(engine::Color c) {
        _startColor = c;
        _dirty = true;
    }

    // A width × height texture shown by the sprite renderer, scaled so one pixel covers one cell.
    void Create(int width, int height, engine::Vec2 scale);
    void UpdateTexture(const VisionMatrix& matrix, int activePlayers);
    // Number of redraws so far.
    int redrawCount() const { return redraws_; }

    void Update() override;

private:
    void Redraw(float dt);
    bool fading_ = false;
    int redraws_ = 0;
};

class VisionTerrainTexture : public engine::Behaviour {
public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    std::shared_ptr<engine::Texture2D> _texture;
    std::vector<engine::Color> _colors;
    // Ground levels 0, 1 and 2; higher levels take the last.
    std::array<engine::Color, 3> _terrainColors{{{0, 0, 0.2f, 1}, {0, 0, 0.6f, 1}, {0, 0, 0.8f, 1}}};
    VisionMatrix _visionMatrix;
    bool _dirty = true;

    void Create(int width, int height, engine::Vec2 scale);
    void UpdateTexture(const VisionMatrix& matrix);

    void Update() override;
};

}  // namespace Fog::Vision
