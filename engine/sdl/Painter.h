#pragma once
// Quads and fans onto an SDL renderer, in the engine's screen coordinates (pixels of the logical
// canvas, lower-left origin, y up). Rectangles of one colour (turned or mirrored any way) go
// through the renderer's copy calls, which the software renderer blits; sheared quads, quads
// shaded per corner and fans go through its triangle call.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL_render.h>

#include <vector>

namespace engine::sdl {

// A texture and what the painter needs to know of it.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel has full alpha: drawn without blending when the tint is opaque
};

// A map from a local plane to the screen: origin plus the images of the local x and y units.
struct Affine {
    Vec2 origin, x, y;
    Vec2 Map(Vec2 p) const { return origin + x * p.x + y * p.y; }
    // Corners of a local rectangle: lower-left, upper-left, upper-right, lower-right.
    void Corners(Rect r, Vec2 (&out)[4]) const {
        out[0] = Map({r.x, r.y});
        out[1] = Map({r.x, r.y + r.height});
        out[2] = Map({r.x + r.width, r.y + r.height});
        out[3] = Map({r.x + r.width, r.y});
    }
};

// Normalised texture coordinates, y up (0 is the bottom row), lower-left and upper-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Everything after is cut to `r` (screen coordinates); null: the whole canvas.
    void SetClip(const Rect* r);
    const Rect& clip() const { return clip_; }

    // Corners lower-left, upper-left, upper-right, lower-right (as RectTransform reports them).
    void Quad(const Vec2 (&p)[4], const TextureRef& tex, UvRect uv, Color color);
    void Quad(const Vec2 (&p)[4], const TextureRef& tex, UvRect uv, const Color (&colors)[4]);
    void Fill(const Vec2 (&p)[4], Color color);
    void FillRect(Rect r, Color color);
    // A convex polygon given as a fan around points[0], with its texture coordinates.
    void Fan(const Vec2* points, const Vec2* uvs, int count, const TextureRef* tex, Color color);
    // Raw triangles (screen positions, y up; uv y up), for batches such as particles.
    void Triangles(const TextureRef* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // A vertex in the renderer's own terms (y flipped), for building a batch.
    SDL_Vertex Vertex(Vec2 p, Vec2 uv, Color c) const;

    // Draw calls issued since the last reset, by kind (for tests and benchmarks).
    struct Counts {
        long blits = 0, fills = 0, geometry = 0;
    };
    const Counts& counts() const { return counts_; }
    void ResetCounts() { counts_ = {}; }

private:
    void Geometry(SDL_Texture* tex, int vertexCount, const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    int width_, height_;
    Rect clip_;
    bool clipped_ = false;
    std::vector<SDL_Vertex> vertices_;
    Counts counts_;
};

}  // namespace engine::sdl
