#include "battle/fog/VisionTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fog::Vision {

namespace {

// A point-filtered, clamped texture of one pixel per cell on the renderer, scaled so the whole
// picture covers the grid.
std::shared_ptr<engine::Texture2D> MakeCellTexture(engine::SpriteRenderer* renderer, int w, int h, engine::Vec2 scale) {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->filterMode = engine::FilterMode::Point;
    texture->wrapMode = engine::WrapMode::Clamp;
    if (renderer) {
        renderer->sprite = engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 1);
        // z stays 1: a flat picture needs no depth, and a zero scale would leave its transform
        // without an inverse for picking.
        renderer->transform()->SetLocalScale({scale.x, scale.y, 1});
    }
    return texture;
}

// Pixels are written only where they change: the texture's revision moves only then, and a still
// grid uploads nothing.
void Put(engine::Texture2D& texture, int w, int k, engine::Color c) {
    texture.SetPixel(k % w, k / w, c);
}

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void VisionTexture::Create(int width, int height, engine::Vec2 scale) {
    _texture = MakeCellTexture(_spriteRenderer, width, height, scale);
    _colors.assign(static_cast<size_t>(width) * static_cast<size_t>(height), _startColor);
    for (int k = 0; k < width * height; ++k) Put(*_texture, width, k, _startColor);
    _dirty = true;
}

void VisionTexture::UpdateTexture(const VisionMatrix& matrix, int activePlayers) {
    _visionMatrix = matrix;
    _activePlayers = activePlayers;
    _dirty = true;
}

void VisionTexture::Update() {
    if (!_dirty && !fading_) return;
    if (_visionMatrix.empty() || !_texture) return;
    Redraw(engine::Time::deltaTime());
}

void VisionTexture::Redraw(float dt) {
    _dirty = false;
    fading_ = false;
    ++redraws_;
    const int n = std::min(_visionMatrix.size(), static_cast<int>(_colors.size()));
    const int w = _texture->width();
    const bool interpolate = _interpolateColorSpeed > std::numeric_limits<float>::denorm_min();
    for (int k = 0; k < n; ++k) {
        engine::Color target = _startColor;
        if (_visionMatrix.IsVisible(_activePlayers, k)) {
            target = _whiteColor;
        } else if (_previousVision && _visionMatrix.WasVisible(_activePlayers, k)) {
            target = _greyColor;
        }
        engine::Color c = target;
        if (interpolate) {
            // Only the red channel, which carries the state, fades; the rest jumps.
            const float red = _colors[static_cast<size_t>(k)].r;
            c.r = red + (target.r - red) * dt * _interpolateColorSpeed;
            // Within one step of 8 bits the fade is done.
            if (std::fabs(target.r - c.r) < 1.0f / 512.0f) {
                c.r = target.r;
            } else {
                fading_ = true;
            }
        }
        if (!Same(c, _colors[static_cast<size_t>(k)])) {
            _colors[static_cast<size_t>(k)] = c;
            Put(*_texture, w, k, c);
        }
    }
}

void VisionTerrainTexture::Create(int width, int height, engine::Vec2 scale) {
    _texture = MakeCellTexture(_spriteRenderer, width, height, scale);
    _colors.assign(static_cast<size_t>(width) * static_cast<size_t>(height), engine::Color::clear());
    _dirty = true;
}

void VisionTerrainTexture::UpdateTexture(const VisionMatrix& matrix) {
    _visionMatrix = matrix;
    _dirty = true;
}

void VisionTerrainTexture::Update() {
    if (!_dirty || _visionMatrix.empty() || !_texture) return;
    _dirty = false;
    const int n = std::min(_visionMatrix.size(), static_cast<int>(_colors.size()));
    const int w = _texture->width();
    for (int k = 0; k < n; ++k) {
        const int level = std::clamp<int>(_visionMatrix.GetGround(k), 0, static_cast<int>(_terrainColors.size()) - 1);
        const engine::Color c = _terrainColors[static_cast<size_t>(level)];
        if (!Same(c, _colors[static_cast<size_t>(k)])) {
            _colors[static_cast<size_t>(k)] = c;
            Put(*_texture, w, k, c);
        }
    }
}

}  // namespace Fog::Vision
