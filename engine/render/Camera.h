#pragma once
// A camera looking along its local +z: orthographic (the menus and the battle field), or with
// perspective (a small scene of its own, like a stage map).
//
// Screen points are in pixels from the bottom-left corner of the screen, y up; viewport points
// are 0..1 across the camera's own rectangle. z of a screen or viewport point is the distance in
// front of the camera. The camera's scale does not affect what it sees.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    // Half the height of the view in world units; the game's reference canvas is 1280 high.
    float orthographicSize = 640;
    bool orthographic = true;
    // Vertical angle of view in degrees, with perspective.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Normalised part of the screen drawn into.
    Rect rect{0, 0, 1, 1};
    // Cameras draw in increasing depth.
    float depth = 0;
    int cullingMask = -1;
    // Depth clears only the depth buffer, so what earlier cameras drew stays visible.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromHex(0x1B2430);
    // Drawn only where a UI camera image shows it, not straight onto the screen.
    bool drawnByImage = false;
    // Camera::main() is the first enabled camera with this set.
    bool isMainCamera = false;

    ~Camera() override;

    static Camera* main();
    // Enabled cameras on active objects, by depth (ties in enabling order).
    static void GetAllCameras(std::vector<Camera*>& out);

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // pixel width over pixel height
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
    // The world rectangle the camera sees (at any distance; orthographic only).
    Rect visibleWorldRect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Starts on the near plane: straight ahead when orthographic, out from the eye with perspective.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 cameraToWorld() const;
    float halfHeightAt(float distance) const;
    bool listed_ = false;
};

}  // namespace engine
