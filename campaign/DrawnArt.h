#pragma once
// Small pictures drawn in code from a coverage test (marks, stars, discs), for the campaign's
// boards and maps: they need no bundle and look the same in every build.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace campaign {

// A `side`-pixel picture in which a point counts when `inside` holds for it (in units of the
// picture's side, y up); `pixelsPerUnit` sizes it in a world scene.
template <class Inside>
std::shared_ptr<engine::Sprite> Drawn(const char* name, engine::Color color, Inside inside, int side = 48,
                                      float pixelsPerUnit = 100.0f) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    texture->SetName(name);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const engine::Vec2 p{(x + 0.5f) / side, (y + 0.5f) / side};
            if (inside(p)) texture->SetPixel(x, y, color);
        }
    }
    auto sprite = engine::Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0.5f, 0.5f},
                                         pixelsPerUnit);
    sprite->SetName(name);
    return sprite;
}

// Whether p lies inside the five-pointed star that fills the unit square.
inline bool InStar(engine::Vec2 p) {
    std::array<engine::Vec2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        corners[static_cast<size_t>(i)] = {0.5f + r * std::cos(a), 0.5f + r * std::sin(a)};
    }
    bool in = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const engine::Vec2 a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

inline std::shared_ptr<engine::Sprite> StarSprite(const char* name, engine::Color color, int side = 48,
                                                  float pixelsPerUnit = 100.0f) {
    return Drawn(name, color, InStar, side, pixelsPerUnit);
}

}  // namespace campaign
