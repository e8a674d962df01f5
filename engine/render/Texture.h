#pragma once
// Pictures: pixel data that the window back end uploads, and sprites cut from them.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture2D {
public:
    // Blank RGBA texture (transparent black).
    Texture2D(int width, int height);
    // Decodes PNG or JPG bytes; null (and logged) when they are not a picture.
    static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // RGBA8, rows top to bottom.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color GetPixel(int x, int y) const;  // y counted from the bottom row, like UV space
    void SetPixel(int x, int y, Color c);
    void SetPixels(std::vector<uint8_t> rgba);
    float AlphaAt(float u, float v) const;  // u, v in [0, 1]

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    // Bumped by every pixel change so back ends know to upload again.
    uint64_t revision() const { return revision_; }

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 1;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Nine-slice insets of a sprite, in pixels of its rect: a sliced image keeps them at their size
// and stretches only what lies between.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture with a pivot; sizes in pixels.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const SpriteBorder& border() const { return border_; }
    void SetBorder(SpriteBorder b) { border_ = b; }
    // Alpha at a point of the sprite's own rect, normalised to [0, 1] on both axes.
    float AlphaAt(Vec2 normalized) const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
    SpriteBorder border_;
};

}  // namespace engine
