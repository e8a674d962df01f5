/*
 * Turns observers' positions and ranges into lit cells and decides from those cells which objects
 * are shown. Positions go from world to grid space through cached matrices, then to cell indices
 * through the cell size and the grid's centre. One of two fill methods lights cells, optionally
 * testing each against raised ground with a line walk. Init must run before lighting, since it
 * sets the cell size, the arrays and the lookup table. The dirty flag asks the manager for a
 * relight.
 */
#include "battle/fog/VisionSystem.h"

#include "battle/fog/Vision.h"
#include "battle/fog/VisionObstacle.h"
#include "battle/fog/VisionTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Fog::Vision {

CachedIntAbsoluteValues VisionSystem::absolute_;

// Size of one cell: the fog sprite's scale divided by the cell counts. The fallback of 1 avoids a
// division by zero.
engine::Vec2 VisionCamera::GetScale(int w, int h) const {
    if (!_fogSprite || w <= 0 || h <= 0) return {1, 1};
    const engine::Vec3 s = _fogSprite->localScale();
    return {s.x / static_cast<float>(w), s.y / static_cast<float>(h)};
}

engine::Vec2 FogMaterial::GetTextureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? engine::Vec2{} : it->second;
}

void FogMaterial::SetTextureOffset(const std::string& property, engine::Vec2 offset) { offsets_[property] = offset; }

void SetLayerRecursive(engine::GameObject* object, int layer) {
    if (object) engine::SetLayerRecursively(object, layer);
}

namespace {

// Halves go to the even neighbour; the value is clamped first so a point far outside the grid
// cannot overflow the conversion.
int RoundToCell(float v, int size) {
    // NaN is the one value that differs from itself; it goes to cell 0 instead of into an
    // undefined conversion.
    if (!(v == v)) return 0;
    const float clamped = std::clamp(v, -1.0f, static_cast<float>(size));
    // With size 128, 2.5 gives cell 2, and 500 is first cut to 128 and then to 127. A point
    // outside the grid thus lands in a border cell rather than being rejected.
    return std::clamp(static_cast<int>(std::nearbyint(clamped)), 0, size - 1);
}

// Rounds a range in cells; the limit of a million keeps the conversion within int.
int RoundEven(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e6f, 1e6f)));
}

}  // namespace

// ToGrid and FromGrid use these stored matrices, so a change of the transform has no effect on
// them until this runs again.
void VisionSystem::CacheGridSpace() {
    gridToWorld_ = transform()->localToWorldMatrix();
    worldToGrid_ = gridToWorld_.inverse();
}

engine::Vec2 VisionSystem::ToGrid(engine::Vec3 world) const {
    const engine::Vec3 p = worldToGrid_.MultiplyPoint(world);
    return {p.x, p.y};
}

engine::Vec3 VisionSystem::FromGrid(engine::Vec2 p) const { return gridToWorld_.MultiplyPoint({p.x, p.y, 0}); }

// The order matters: the size is corrected before the cell scale is derived from it, and the scale
// is known before the textures are created with it. The grid space is cached here because
// obstacles are registered before the first update.
void VisionSystem::Init() {
    CacheGridSpace();
    if (width <= 0 || height <= 0) {
        engine::Log::Error("the fog grid needs a positive size, not {} x {}", width, height);
        width = std::max(1, width);
        height = std::max(1, height);
    }
    if (_visionCamera) _localScale = _visionCamera->GetScale(width, height);
    if (_visionTexture) _visionTexture->Create(width, height, _localScale);
    if (_visionTerrain) _visionTerrain->Create(width, height, _localScale);
    _visionMatrix.Init(width, height, 0, 0);
    _layerVisible = engine::LayerMask::NameToLayer("Default");
    _layerHidden = engine::LayerMask::NameToLayer("Hidden");
    if (_layerHidden < 0) {
        engine::Log::Error("the fog has no drawing layer named Hidden: hidden objects stay on the default layer");
        _layerHidden = _layerVisible;
    }
    // One table serves every system, so it only ever grows.
    const int largest = std::max(width, height);
    if (absolute_.width() < largest) absolute_.Init(largest);
    dirty_ = true;
}

// Inverse of GetWorldPosition for points inside the grid, apart from rounding. With 128 cells of
// 5.625 units centred on 0, x = 56.25 is 10 cells right of the middle, so column 74;
// GetWorldPosition(74, j) gives x = 56.25 again.
VisionPosition VisionSystem::GetMatrixPosition(engine::Vec2 p) const {
    const float col = static_cast<float>(width) * 0.5f + (p.x - m_Povot.x) / _localScale.x;
    const float row = static_cast<float>(height) * 0.5f + (p.y - m_Povot.y) / _localScale.y;
    return {RoundToCell(col, width), RoundToCell(row, height)};
}

engine::Vec2 VisionSystem::GetWorldPosition(int i, int j) const {
    return {_localScale.x * (static_cast<float>(i) - static_cast<float>(width) * 0.5f) + m_Povot.x,
            _localScale.y * (static_cast<float>(j) - static_cast<float>(height) * 0.5f) + m_Povot.y};
}

int16_t VisionSystem::GetGroundLevel(engine::Vec3 position) const {
    if (_visionMatrix.empty()) return 0;
    const VisionPosition p = GetMatrixPosition(ToGrid(position));
    return _visionMatrix.GetGround(p.x, p.y);
}

// Samples the obstacle at one point per cell. Only cells still at level 0 are written, so where
// obstacles overlap the first registered one with a nonzero level keeps the cell.
void VisionSystem::RegisterObstacle(const VisionObstacle& obstacle) {
    if (_visionMatrix.empty()) return;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            if (_visionMatrix.GetGround(i, j) == 0) _visionMatrix.SetGround(i, j, obstacle.GetGroundLevel(static_cast<engine::Vec2>(FromGrid(GetWorldPosition(i, j)))));
        }
    }
    if (_visionTerrain) _visionTerrain->UpdateTexture(_visionMatrix);
    dirty_ = true;
}

void VisionSystem::UpdateVision(VisionPosition mp, float visionRange, int player, int16_t groundLevel) {
    if (_visionMatrix.empty()) return;
    // The marks hold for one observer's cell and level only; left over, they would let the next
    // observer see through raised ground.
    if (raycastEnabled && _cacheVisible) _visionMatrix.ClearTemporary();
    if (updateMethod) {
        UpdateVision2(mp, visionRange, player, groundLevel);
    } else {
        UpdateVision1(mp, visionRange, player, groundLevel);
    }
}

void VisionSystem::UpdateVision(Vision& vision) {
    vision.position = GetMatrixPosition(ToGrid(vision.worldPosition()));
    UpdateVision(vision.position, vision.range, vision.player, vision.groundLevel);
}

void VisionSystem::LightRingCell(VisionPosition mp, int i, int j, engine::Vec2 c, float r2, int player, int16_t g) {
    if (!_visionMatrix.IsInside(i, j)) return;
    // Both points come from GetWorldPosition, so the distance and the range are compared in the
    // grid's units, before the parent's transform.
    const engine::Vec2 d = GetWorldPosition(i, j) - c;
    if (d.x * d.x + d.y * d.y >= r2) return;
    if (raycastEnabled && IsBlocked(_visionMatrix, g, i, j, mp.x, mp.y)) return;
    _visionMatrix.SetVisible(player, i, j);
}

// The borders of growing squares around the observer, kept to the cells whose centres lie
// strictly within range; the squares stop one short of the range in cells.
void VisionSystem::UpdateVision1(VisionPosition mp, float r, int player, int16_t g) {
    const engine::Vec2 c = GetWorldPosition(mp);
    // With cells of 5.625 units, a range of 100 is 17.8 cells, rounded to 18; the loop then draws
    // rings 1 to 17 around the observer's cell. A range of half a cell or less rounds to 0 and
    // lights nothing.
    const int rx = RoundEven(r / _localScale.x);
    const int ry = RoundEven(r / _localScale.y);
    if (rx <= 0 || ry <= 0) return;
    const float r2 = r * r;
    const int rings = std::min(rx, ry);
    LightRingCell(mp, mp.x, mp.y, c, r2, player, g);
    for (int k = 1; k < rings; ++k) {
        // The four sides of ring k in turn. For k = 1 they visit 3, 2, 2 and 2 cells: the corner
        // at (-k, -k) comes up twice, which does no harm because flags are ORed in.
        for (int dx = -k; dx <= k; ++dx) LightRingCell(mp, mp.x + dx, mp.y - k, c, r2, player, g);
        for (int dy = -k + 1; dy <= k; ++dy) LightRingCell(mp, mp.x + k, mp.y + dy, c, r2, player, g);
        for (int dx = k - 1; dx >= -k; --dx) LightRingCell(mp, mp.x + dx, mp.y + k, c, r2, player, g);
        for (int dy = k - 1; dy >= -k; --dy) LightRingCell(mp, mp.x - k, mp.y + dy, c, r2, player, g);
    }
}

// The midpoint circle, filled span by span; spans overlap, so a cell may be drawn twice.
void VisionSystem::UpdateVision2(VisionPosition mp, float r, int player, int16_t g) {
    // Only the horizontal cell size counts here, and the range is rounded up: 100 units at 5.625
    // give a radius of 18. Range 0 still tries the observer's own cell.
    const float cells = std::ceil(r / _localScale.x);
    if (!(cells >= 0)) return;
    // Twice the longer side reaches past the far corner from any cell, so the cap loses no light
    // while it bounds the loops and the integer conversion.
    const int radius = static_cast<int>(std::min(cells, static_cast<float>(2 * std::max(width, height))));
    int x = radius;
    int y = 0;
    int xChange = 1 - 2 * radius;
    int yChange = 0;
    int radiusError = 0;
    // Radius 2 fills rows -1 to 1 five cells wide and rows -2 and 2 three cells wide, then x drops
    // to 1 while y is 2 and the loop ends.
    while (x >= y) {
        for (int i = mp.x - x; i <= mp.x + x; ++i) {
            DrawPixel(_visionMatrix, player, mp.x, mp.y, i, mp.y + y, g);
            DrawPixel(_visionMatrix, player, mp.x, mp.y, i, mp.y - y, g);
        }
        for (int i = mp.x - y; i <= mp.x + y; ++i) {
            DrawPixel(_visionMatrix, player, mp.x, mp.y, i, mp.y + x, g);
            DrawPixel(_visionMatrix, player, mp.x, mp.y, i, mp.y - x, g);
        }
        ++y;
        radiusError += yChange;
        yChange += 2;
        if (2 * radiusError + xChange > 0) {
            --x;
            radiusError += xChange;
            xChange += 2;
        }
    }
}

void VisionSystem::DrawPixel(VisionMatrix& matrix, int player, int x0, int y0, int x, int y, int16_t groundLevel) const {
    if (x < 0 || y < 0 || x >= matrix.width || y >= matrix.height) return;
    if (raycastEnabled) {
        // A cell that already carries one of these players' flags skips the costly line walk,
        // unless recalculation is asked for.
        if (!_recalculatePreviousVisible && matrix.IsVisible(player, x, y)) return;
        const int k = matrix.Index(x, y);
        // Replaces an earlier found mark, at which the walk starting on this very cell would stop
        // at once. A blocked cell keeps this mark, which gives no shortcut to later walks.
        if (_cacheVisible) matrix.temporaryVisible[k] = VisionMatrix::kTesting;
        if (IsBlocked(matrix, groundLevel, x, y, x0, y0)) return;
        if (_cacheVisible) matrix.temporaryVisible[k] = VisionMatrix::kFoundVisible;
    }
    matrix.SetVisible(player, x, y);
}

// Bresenham from the tested cell to the observer; both end cells count, so a cell above the
// observer's level is never lit and an observer on ground above its own level sees nothing.
bool VisionSystem::IsBlocked(const VisionMatrix& matrix, int16_t groundLevel, int x0, int y0, int x1, int y1) const {
    // The table covers differences within the grid only, so both cells must lie inside it; the
    // callers reject outside cells first.
    const int dx = absolute_.Abs(x1 - x0);
    const int dy = absolute_.Abs(y1 - y0);
    const int sx = x1 > x0 ? 1 : -1;
    const int sy = y1 > y0 ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is 1 and err starts at 1; the walk visits (0, 0), (1, 0),
    // (2, 1) and (3, 1).
    int err = (dx > dy ? dx : -dy) / 2;
    int x = x0;
    int y = y0;
    for (;;) {
        const int k = matrix.Index(x, y);
        // This cell was already found clear from the same observer, so the rest of the line is
        // taken as clear without walking it.
        if (_cacheVisible && matrix.temporaryVisible[k] == VisionMatrix::kFoundVisible) return false;
        // Ground at exactly the observer's level does not block.
        if (matrix.GetGround(k) > groundLevel) return true;
        if (x == x1 && y == y1) return false;
        const int e2 = err;
        if (e2 > -dx) {
            err -= dy;
            x += sx;
        }
        if (e2 < dy) {
            err += dx;
            y += sy;
        }
    }
}

// Keeps the record of cells once seen, which Clear also wipes.
void VisionSystem::ClearVision() {
    _visionMatrix.ClearValues();
    dirty_ = true;
}

void VisionSystem::Clear() {
    _visionMatrix.Clear();
    dirty_ = true;
}

void VisionSystem::UpdateVisible(Visible& v) {
    if (_visionMatrix.empty()) return;
    // Half the footprint, rounded up to whole cells on either side of the centre: a width of 1
    // with cells of 5.625 units gives a = 1, so three columns are tested.
    const int a = static_cast<int>(std::ceil(v.bounds.x * 0.5f / _localScale.x));
    const int b = static_cast<int>(std::ceil(v.bounds.y * 0.5f / _localScale.y));
    // The pivot is in the grid's units, like the footprint, so it means the same at any scale.
    const engine::Vec2 centre = ToGrid(v.transform()->position()) + engine::Vec2{v._Pivot.x, v._Pivot.y};
    v.matrixPosition = GetMatrixPosition(centre);
    // Cuts the footprint to the grid, because IsVisible does not check its indices.
    const int i0 = std::max(v.matrixPosition.x - a, 0);
    const int i1 = std::min(v.matrixPosition.x + a, width - 1);
    const int j0 = std::max(v.matrixPosition.y - b, 0);
    const int j1 = std::min(v.matrixPosition.y + b, height - 1);
    bool found = false;
    for (int i = i0; i <= i1 && !found; ++i) {
        for (int j = j0; j <= j1; ++j) {
            // One player bit must be shared by the active players, the object's players and the
            // cell. An object whose player is 0 is therefore never shown.
            if (_visionMatrix.IsVisible(_activePlayers, i, j, v.player)) {
                found = true;
                break;
            }
        }
    }
    v.visible = found;
    // The graphics and the layers change only with the result, so a still frame costs no walk
    // of the object tree.
    const int layer = found ? _layerVisible : _layerHidden;
    // The first test always applies its result, even when it equals the initial shown state.
    if (!v.applied_ || v.shown_ != found) v.SetVisible(found);
    if (v.appliedLayer_ != layer) {
        SetLayerRecursive(v.gameObject(), layer);
        v.appliedLayer_ = layer;
    }
}

void VisionSystem::UpdateTextures() {
    // Compares the arrays' addresses, not their contents: the terrain is refreshed here only while
    // it does not share this grid's cells. Changed ground levels reach it through
    // RegisterObstacle.
    if (_visionTerrain && _visionTerrain->_visionMatrix.values != _visionMatrix.values) _visionTerrain->UpdateTexture(_visionMatrix);
    if (_visionTexture) _visionTexture->UpdateTexture(_visionMatrix, _activePlayers);
}

void VisionSystem::SetFog() {
    if (m_FogRenderer) m_FogRenderer->gameObject()->SetActive(true);
    if (m_NightRenderer) m_NightRenderer->gameObject()->SetActive(false);
    if (_visionTexture) _visionTexture->SetStartColor(engine::Color{0, 0, 0, 1});
    // The drift loops without end, so the old one is stopped before another starts; otherwise
    // repeated calls would leave several writing the same offset.
    fogDrift_.Kill();
    if (!m_FogRenderer) return;
    // The material lives on the renderer's object, which the tween dies with.
    FogMaterial* material = m_FogRenderer->GetComponent<FogMaterial>();
    // Moves the texture offset from 0 to 1 on both axes at constant speed, then starts again from
    // 0.
    fogDrift_ = engine::tween::Value(m_FogRenderer->gameObject(), 0.0f, 1.0f, kFogDriftSeconds, [material](float v) {
                    if (material) material->SetTextureOffset(kFogTexProperty, {v, v});
                })
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
}

// Only swaps the two overlays; the start colour and the drift set by SetFog are not touched.
void VisionSystem::SetNight() {
    if (m_NightRenderer) m_NightRenderer->gameObject()->SetActive(true);
    if (m_FogRenderer) m_FogRenderer->gameObject()->SetActive(false);
}

void VisionSystem::OnDestroy() { fogDrift_.Kill(); }

}  // namespace Fog::Vision
