#pragma once
// The fog of war's system object: the grid over the battle field, the mapping between world
// points and cells, the lighting of the cells around one observer with its line of sight over
// raised ground, the footprint test of observed objects, and the two looks of the fogged battle
// (a drifting fog, or night).
//
// The grid lies in the xy plane of the system object's own space (the battle canvas's units, which
// do not change with the screen size): columns follow x, rows y (row 0 at the bottom). Ranges,
// footprints and the pivot are in those units; with the object at the origin, unscaled, they
// are world units.
#include "battle/fog/VisionMatrix.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Fog::Vision {

class Vision;
class Visible;
class VisionObstacle;
class VisionTexture;
class VisionTerrainTexture;

// The fog sprite's scale is the world size of the whole grid.
class VisionCamera : public engine::Behaviour {
public:
    engine::Transform* _fogSprite = nullptr;
    // World size of one cell of a width × height grid.
    engine::Vec2 GetScale(int width, int height) const;
};

// Texture offsets of a renderer's material, by property name.
class FogMaterial : public engine::Behaviour {
public:
    engine::Vec2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, engine::Vec2 offset);

private:
    std::map<std::string, engine::Vec2, std::less<>> offsets_;
};

// The object, and everything below it, on one drawing layer.
void SetLayerRecursive(engine::GameObject* object, int layer);

class VisionSystem : public engine::Behaviour {
public:
    static constexpr const char* kFogTexProperty = "_FogTex";
    // Seconds for the fog pattern to drift one texture width.
    static constexpr float kFogDriftSeconds = 5;

    // ---- grid settings ----
    int width = 128;
    int height = 128;
    int _activePlayers = 1;
    bool raycastEnabled = true;
    bool _cacheVisible = true;
    // false: the ring walk; true: the filled midpoint circle.
    bool updateMethod = false;
    bool _recalculatePreviousVisible = true;
    engine::Vec2 _localScale{1, 1};
    engine::Vec2 m_Povot{};
    VisionMatrix _visionMatrix;

    // ---- rendering ----
    VisionTexture* _visionTexture = nullptr;
    VisionTerrainTexture* _visionTerrain = nullptr;
    VisionCamera* _visionCamera = nullptr;
    int _layerVisible = 0;
    int _layerHidden = 0;
    // The fog plane; a FogMaterial on its object holds the pattern's offset.
    engine::SpriteRenderer* m_FogRenderer = nullptr;
    engine::SpriteRenderer* m_NightRenderer = nullptr;

    // Once, before the first update: the cell size, the textures, the grid, the layers.
    void Init();
    bool initialised() const { return !_visionMatrix.empty(); }

    // Between world points and the grid's plane; the grid space is read when the fog starts
    // and at every update of the manager.
    void CacheGridSpace();
    engine::Vec2 ToGrid(engine::Vec3 world) const;
    engine::Vec3 FromGrid(engine::Vec2 p) const;

    // p in the grid's plane.
    VisionPosition GetMatrixPosition(engine::Vec2 p) const;
    // The centre of a cell; the inverse of GetMatrixPosition, pivot included.
    engine::Vec2 GetWorldPosition(int i, int j) const;
    engine::Vec2 GetWorldPosition(VisionPosition p) const { return GetWorldPosition(p.x, p.y); }
    // A world point's ground.
    int16_t GetGroundLevel(engine::Vec3 position) const;
    // Gives the cells still at level 0 the obstacle's level, so of overlapping obstacles the
    // first one registered wins.
    void RegisterObstacle(const VisionObstacle& obstacle);

    // Lights the cells one observer at mp sees.
    void UpdateVision(VisionPosition mp, float visionRange, int player, int16_t groundLevel);
    void UpdateVision(Vision& vision);
    void UpdateVisible(Visible& visible);
    void UpdateTextures();
    // What is seen now; Clear also forgets what was ever seen.
    void ClearVision();
    void Clear();

    // Set by anything that changes what the grid must show (a full clear, new ground), and found
    // by the manager when a switch or the active players changed; it recomputes and takes it back.
    void SetDirty() { dirty_ = true; }
    bool TakeDirty() {
        const Switches now = switches();
        const bool d = dirty_ || now != litWith_;
        dirty_ = false;
        litWith_ = now;
        return d;
    }

    bool IsBlocked(const VisionMatrix& matrix, int16_t groundLevel, int x0, int y0, int x1, int y1) const;
    void DrawPixel(VisionMatrix& matrix, int player, int x0, int y0, int x, int y, int16_t groundLevel) const;

    void SetFog();
    void SetNight();

    void OnDestroy() override;

    static const CachedIntAbsoluteValues& absoluteValues() { return absolute_; }

private:
    void UpdateVision1(VisionPosition mp, float r, int player, int16_t g);
    void UpdateVision2(VisionPosition mp, float r, int player, int16_t g);
    void LightRingCell(VisionPosition mp, int i, int j, engine::Vec2 c, float r2, int player, int16_t g);

    struct Switches {
        int activePlayers;
        bool raycast, cache, method, recalculate;
        bool operator==(const Switches&) const = default;
    };
    Switches switches() const {
        return {_activePlayers, raycastEnabled, _cacheVisible, updateMethod, _recalculatePreviousVisible};
    }

    static CachedIntAbsoluteValues absolute_;
    Switches litWith_{};
    engine::Mat4 worldToGrid_;
    engine::Mat4 gridToWorld_;
    engine::Tween fogDrift_;
    bool dirty_ = true;
};

}  // namespace Fog::Vision
