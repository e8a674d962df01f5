/*
 * Turns shapes given in y-up canvas coordinates into SDL copy, fill and geometry calls, flipping y
 * on the way. A one-colour quad is tried as a copy first and otherwise handed to the per-corner
 * overload, while Fill passes upright rectangles to FillRect and sends other shapes to Geometry.
 * Shapes sent to Geometry are first built in vertices_, a scratch buffer their callers clear and
 * refill. Modulation and blend mode stay behind on the texture or renderer after a draw, so the
 * drawing code sets what it relies on before each call.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kEps = 0.01f;

// Rounds to the nearest step rather than truncating: 0.5 gives 127.5 + 0.5, so 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool Near(float a, float b) { return std::fabs(a - b) < kEps; }
bool Whole(float v) { return std::fabs(v - std::round(v)) < kEps; }

// Lower-left, upper-left, upper-right, lower-right on a rectangle's edges, either way round.
bool AxisAligned(const Vec2 (&p)[4]) {
    // A rectangle given a quarter turn fails this test, since p[0] and p[1] then differ in x.
    return Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) && Near(p[1].y, p[2].y);
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// bounds() reads width_ and height_, so both must stay declared ahead of clip_ in the class.
Painter::Painter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), clip_(bounds()) {
    // The largest shape built here is a fan of 16 points, so this buffer does not have to grow
    // while drawing.
    vertices_.reserve(64);
}

Painter::~Painter() = default;

SDL_Vertex Painter::Vertex(Vec2 p, Vec2 uv, Color c) const {
    SDL_Vertex v;
    // With a height of 600, a point at y 100 lands on SDL row 500. The v coordinate is turned over
    // for the same reason.
    v.position = {p.x, static_cast<float>(height_) - p.y};
    v.color = ToSdl(c);
    v.tex_coord = {uv.x, 1.0f - uv.y};
    return v;
}

void Painter::SetClip(const Rect* r) {
    if (!r) {
        if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        clip_ = bounds();
        return;
    }
    // The comparison is with the last rectangle set through here, so a clip changed directly on
    // the renderer would go unnoticed.
    if (clipped_ && *r == clip_) return;
    clip_ = *r;
    clipped_ = true;
    // Edges are rounded, not sizes, so neighbouring clips meet without a gap: x 0.4 and width 10.2
    // give edges 0 and 11.
    const int x0 = static_cast<int>(std::lround(r->x));
    const int x1 = static_cast<int>(std::lround(r->x + r->width));
    const int top = static_cast<int>(std::lround(height_ - (r->y + r->height)));
    const int bottom = static_cast<int>(std::lround(height_ - r->y));
    // An empty clip would read as "no clip" to SDL; one pixel off the canvas cuts everything.
    SDL_Rect sr = x1 > x0 && bottom > top ? SDL_Rect{x0, top, x1 - x0, bottom - top} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void Painter::Quad(const Vec2 (&p)[4], const TextureRef& tex, UvRect uv, Color color) {
    if (!tex.texture || color.a <= 0) return;
    // A rectangle, turned and mirrored any way, is a blit when its source is whole pixels.
    const Vec2 ex = p[3] - p[0], ey = p[1] - p[0];
    const float w = std::sqrt(ex.sqrMagnitude()), h = std::sqrt(ey.sqrMagnitude());
    // The dot product is compared with the side lengths, which makes the limit an angle
    // independent of size. Only the sides at p[0] are tested; p[2] is taken to complete the
    // parallelogram.
    const bool rigid = w > 0 && h > 0 && std::fabs(ex.x * ey.x + ex.y * ey.y) <= 1e-3f * w * h;
    // Source rows count from the top, so v1 gives the first row: v 0.25 to 0.75 of a 64-pixel
    // texture covers rows 16 to 48.
    float sx0 = uv.u0 * tex.width, sx1 = uv.u1 * tex.width;
    float sy0 = (1 - uv.v1) * tex.height, sy1 = (1 - uv.v0) * tex.height;
    if (rigid && Whole(sx0) && Whole(sx1) && Whole(sy0) && Whole(sy1)) {
        // Reversed texture coordinates become flips because SDL needs a source of positive size.
        // The mirror test further down toggles the vertical bit, so two vertical reversals cancel
        // out.
        int flip = SDL_FLIP_NONE;
        if (sx1 < sx0) {
            std::swap(sx0, sx1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (sy1 < sy0) {
            std::swap(sy0, sy1);
            flip |= SDL_FLIP_VERTICAL;
        }
        // Local y running clockwise from local x is a mirror image.
        if (ex.x * ey.y - ex.y * ey.x < 0) flip ^= SDL_FLIP_VERTICAL;
        const SDL_Rect src{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                           static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
        if (src.w <= 0 || src.h <= 0) return;
        const SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex.texture, c.a);
        // Blending can be skipped only if both the picture and the tint are opaque.
        SDL_SetTextureBlendMode(tex.texture, tex.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const Vec2 center = (p[0] + p[2]) * 0.5f;
        // SDL turns the picture about the middle of dst, so this is the unturned rectangle placed
        // around the quad's centre.
        const SDL_FRect dst{center.x - w / 2, height_ - center.y - h / 2, w, h};
        // Screen angles run anticlockwise with y up; SDL's run clockwise with y down.
        double angle = -std::atan2(ex.y, ex.x) * kRad2Deg;
        // Rounding noise in the corners must not push an upright picture onto the rotating call.
        if (std::fabs(angle) < 1e-3) angle = 0;
        if (angle == 0 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, tex.texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, tex.texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        ++counts_.blits;
        return;
    }
    const Color colors[4] = {color, color, color, color};
    Quad(p, tex, uv, colors);
}

void Painter::Quad(const Vec2 (&p)[4], const TextureRef& tex, UvRect uv, const Color (&colors)[4]) {
    if (!tex.texture) return;
    // The tint travels in the vertices on this path, so the texture's own modulation is made
    // neutral.
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    // An earlier opaque blit may have left this texture with blending off.
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    vertices_.clear();
    vertices_.push_back(Vertex(p[0], {uv.u0, uv.v0}, colors[0]));
    vertices_.push_back(Vertex(p[1], {uv.u0, uv.v1}, colors[1]));
    vertices_.push_back(Vertex(p[2], {uv.u1, uv.v1}, colors[2]));
    vertices_.push_back(Vertex(p[3], {uv.u1, uv.v0}, colors[3]));
    // Four triangles about the centre: SDL's software renderer reads two triangles that make a
    // rectangle as a blit, and loses a quarter turn of the picture when it does.
    Color mid{0, 0, 0, 0};
    // The centre takes the mean of the four corners, so each of them weighs equally in the
    // shading.
    for (const Color& c : colors) mid = {mid.r + c.r / 4, mid.g + c.g / 4, mid.b + c.b / 4, mid.a + c.a / 4};
    vertices_.push_back(Vertex((p[0] + p[2]) * 0.5f, {(uv.u0 + uv.u1) / 2, (uv.v0 + uv.v1) / 2}, mid));
    // Index 4 is the centre vertex, and each triple joins it to one side of the quad.
    static constexpr int kAboutCenter[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    Geometry(tex.texture, 5, kAboutCenter, 12);
}

void Painter::Fill(const Vec2 (&p)[4], Color color) {
    if (color.a <= 0) return;
    if (AxisAligned(p)) {
        // A mirrored rectangle can have p[0] on the right or at the top, hence the sorting.
        const float left = std::min(p[0].x, p[3].x), right = std::max(p[0].x, p[3].x);
        const float bottom = std::min(p[0].y, p[1].y), top = std::max(p[0].y, p[1].y);
        FillRect({left, bottom, right - left, top - bottom}, color);
        return;
    }
    vertices_.clear();
    for (const Vec2& v : p) vertices_.push_back(Vertex(v, {0, 0}, color));
    Geometry(nullptr, 4, kQuadIndices, 6);
}

void Painter::FillRect(Rect r, Color color) {
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    const SDL_Color c = ToSdl(color);
    // The test uses the rounded byte, so an alpha of 0.999 already counts as opaque.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect dst{r.x, height_ - (r.y + r.height), r.width, r.height};
    SDL_RenderFillRectF(renderer_, &dst);
    ++counts_.fills;
}

void Painter::Fan(const Vec2* points, const Vec2* uvs, int count, const TextureRef* tex, Color color) {
    // The upper limit matches the size of the index array below; larger fans are not drawn.
    if (count < 3 || count > 16 || color.a <= 0) return;
    if (tex) {
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    }
    vertices_.clear();
    for (int i = 0; i < count; ++i) vertices_.push_back(Vertex(points[i], uvs ? uvs[i] : Vec2{}, color));
    // A plain fan of n points needs 3(n - 2) indices, 42 at most, and the four-point case needs
    // 12.
    int indices[3 * 16];
    int n = 0;
    if (count == 4) {
        // Two triangles may make a rectangle, which SDL's software renderer would blit without
        // its turn; four about the middle never do (a four-point fan is convex).
        const Vec2 c = (points[0] + points[2]) * 0.5f;
        const Vec2 cuv = uvs ? (uvs[0] + uvs[2]) * 0.5f : Vec2{};
        vertices_.push_back(Vertex(c, cuv, color));
        for (int i = 0; i < 4; ++i) {
            indices[n++] = 4;
            indices[n++] = i;
            indices[n++] = (i + 1) % 4;
        }
    } else {
        // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
        for (int i = 1; i + 1 < count; ++i) {
            indices[n++] = 0;
            indices[n++] = i;
            indices[n++] = i + 1;
        }
    }
    Geometry(tex ? tex->texture : nullptr, static_cast<int>(vertices_.size()), indices, n);
}

// The vertices go to SDL as they are, with no flip here, so they must already be in the form
// Vertex() returns.
void Painter::Triangles(const TextureRef* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (tex) {
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++counts_.geometry;
}

void Painter::Geometry(SDL_Texture* tex, int vertexCount, const int* indices, int indexCount) {
    // Untextured triangles take their blend mode from the renderer, where FillRect may have turned
    // blending off.
    if (!tex) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), vertexCount, indices, indexCount);
    ++counts_.geometry;
}

}  // namespace engine::sdl
