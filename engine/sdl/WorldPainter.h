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
class WorldText;
}  // namespace engine

namespace engine::sdl {

class TextCache;
class TextureCache;

// A camera's world-to-screen map, computed once per frame instead of once per point.
class CameraView {
public:
    explicit CameraView(const Camera& camera);
    Vec2 ToScreen(Vec3 world) const;
    // The screen point with its distance in front of the camera in z.
    Vec3 ToScreenDepth(Vec3 world) const;
    // Screen pixels per world unit (orthographic: everywhere; perspective: at distance 1).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Screen pixels per world unit at a distance in front of the camera.
    float PixelsPerUnitAt(float depth) const;
    const Rect& pixelRect() const { return pixel_; }
    bool perspective() const { return perspective_; }
    // Nearest distance drawn with perspective.
    float nearPlane() const { return near_; }

private:
    Mat4 worldToCamera_;
    float halfWidth_, halfHeight_;  // orthographic: world units; perspective: at distance 1
    Rect pixel_;
    float pixelsPerUnit_;
    bool perspective_;
    float near_;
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
    // One camera into its part of the screen, cut to `clip` too when given (a camera image in the
    // UI draws its camera through this).
    void DrawCamera(const Camera& camera, const Rect* clip);

private:
    void DrawSprite(const SpriteRenderer& r, const CameraView& view);
    void DrawText(const WorldText& r, const CameraView& view);
    // A local rectangle of a transform's plane on the screen; false when a corner lies behind the
    // near plane.
    bool Project(const Mat4& localToWorld, Rect local, const CameraView& view, Vec2 (&out)[4]) const;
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
    std::vector<float> depths_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
