#pragma once
// A canvas at the reference size drawn off screen after every step, and builders that place
// widgets by their screen rectangle.
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/testing/OffscreenFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace painttest {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBackground = engine::sdl::FrameRenderer::kBackground;

// `r` is in the parent's local frame from its lower-left corner (screen pixels under the canvas).
inline engine::RectTransform* Place(const char* name, engine::Transform* parent, engine::Rect r) {
    engine::RectTransform* t = engine::RectTransform::Create(name, parent);
    t->SetLayout({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    return t;
}

inline engine::Image* ImageAt(const char* name, engine::Transform* parent, engine::Rect r,
                              engine::Color c = kWhite) {
    engine::Image* i = Place(name, parent, r)->gameObject()->AddComponent<engine::Image>();
    i->SetColor(c);
    return i;
}

// A texture of w × h with the given colour per pixel (x, y from the bottom), sharp when scaled.
template <typename F>
std::shared_ptr<engine::Texture2D> Painted(int w, int h, F colorAt) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, colorAt(x, y));
    }
    t->filterMode = engine::FilterMode::Point;
    return t;
}

// Red, green, blue and white quadrants: lower-left, lower-right, upper-left, upper-right.
inline std::shared_ptr<engine::Sprite> QuadrantSprite() {
    return engine::Sprite::FromTexture(Painted(2, 2, [](int x, int y) {
        if (y == 0) return x == 0 ? kRed : kGreen;
        return x == 0 ? kBlue : kWhite;
    }));
}

class PaintTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::testing::OffscreenFrame frame;
    engine::RectTransform* root = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        root = engine::RectTransform::Create("Canvas");
        canvas = root->gameObject()->AddComponent<engine::Canvas>();
    }
    void Render() {
        h.Step();
        frame.Draw();
    }
    engine::Color At(float x, float y) const { return frame.At({x, y}); }
};

inline bool IsNear(engine::Color a, engine::Color b) { return engine::testing::Near(a, b, 6.0f / 255.0f); }

}  // namespace painttest
