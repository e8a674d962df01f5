#pragma once
// Draws what the cameras see, in depth order: each clears its part of the screen as its flags
// say, then draws its sprite renderers, lines and particles back to front.
#include "engine/core/Math.h"
#include "engine/sdl/Painter.h"

#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::sdl {

class TextCache;
class TextureCache;

// A camera's world-to-screen map, computed once per frame instead of once per point.
class CameraView {
public:
    explicit CameraView(const Camera& camera);
    Vec2 ToScreen(Vec3 world) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Rect& pixelRect() const { return pixel_; }

private:
    Mat4 worldToCamera_;
    float halfWidth_, halfHeight_;
    Rect pixel_;
    float pixelsPerUnit_;
};

class WorldPainter {
public:
    WorldPainter(Painter& painter, TextureCache& textures, TextCache& texts);
    ~WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    void SetOutputScale(float s) { outputScale_ = s; }
    // Takes this frame's cameras; true when the first one paints the whole screen (the caller then
    // needs no background of its own).
    bool Collect();
    // What the cameras collected see.
    void DrawAll();

private:
    void DrawSprite(const SpriteRenderer& r, const CameraView& view);
    void DrawLine(const LineRenderer& r, const CameraView& view);
    void DrawParticles(const ParticleSystem& r, const CameraView& view);

    Painter& painter_;
    TextureCache& textures_;
    TextCache& texts_;
    float outputScale_ = 1;
    TextureRef dot_;  // a soft round particle
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Vec2> points_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
