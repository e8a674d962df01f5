#pragma once
// The fog's square grid: per cell, the players who see it now, those who ever saw it since the
// last full clear, its ground level, and a per-observer mark of the line-of-sight cache.
//
// Players are bit sets in a signed 32-bit integer (own side 1, enemy 2, revealed 3). Every test
// asks whether the bitwise AND is greater than 0, so bit 31 never tests true.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Fog::Vision {

struct VisionPosition {
    int x = 0;
    int y = 0;

    constexpr VisionPosition() = default;
    constexpr VisionPosition(int px, int py) : x(px), y(py) {}
    constexpr VisionPosition Move(int dx, int dy) const { return {x + dx, y + dy}; }
    constexpr bool operator==(const VisionPosition&) const = default;
    constexpr int GetHashCode() const { return (x * 397) ^ y; }
};

// A copy shares the cells with the original: the system, the textures and the tests all look at
// one grid.
struct VisionMatrix {
    // Line-of-sight cache marks of temporaryVisible.
    static constexpr int kUntested = 0;
    static constexpr int kTesting = 1;
    static constexpr int kFoundVisible = 2;

    int width = 0;
    int height = 0;
    std::shared_ptr<int[]> values;
    std::shared_ptr<int16_t[]> ground;
    std::shared_ptr<int[]> visited;
    std::shared_ptr<int[]> temporaryVisible;

    void Init(int w, int h, int value, int16_t groundLevel);
    bool empty() const { return !values; }
    int size() const { return width * height; }
    int Index(int i, int j) const { return i + j * width; }

    bool IsInside(int i, int j) const { return i >= 0 && j >= 0 && i < width && j < height; }
    void SetVisible(int playerFlags, int i, int j) {
        const int k = Index(i, j);
        visited[k] |= playerFlags;
        values[k] |= playerFlags;
    }
    bool IsVisible(int playerFlags, int i, int j, int currPlayer) const {
        return (playerFlags & currPlayer & values[Index(i, j)]) > 0;
    }
    bool IsVisible(int playerFlags, int i, int j) const { return (playerFlags & values[Index(i, j)]) > 0; }
    bool IsVisible(int playerFlags, int index) const { return (playerFlags & values[index]) > 0; }
    bool WasVisible(int playerFlags, int index) const { return (playerFlags & visited[index]) > 0; }
    int16_t GetGround(int i, int j) const { return ground[Index(i, j)]; }
    int16_t GetGround(int index) const { return ground[index]; }
    void SetGround(int i, int j, int16_t level) { ground[Index(i, j)] = level; }

    // Every cell: visited 0, ground groundLevel, values value; the cache marks are left alone.
    void Clear(int value, int16_t groundLevel);
    void ClearValues();
    // Forgets what is seen now and what was ever seen.
    void Clear();
    void ClearTemporary();
};

// |x| by table lookup for the line-of-sight walk, valid for -(width - 1) … width - 1.
class CachedIntAbsoluteValues {
public:
    void Init(int w);
    int Abs(int x) const { return cache_[static_cast<size_t>(x + width_)]; }
    int width() const { return width_; }

private:
    int width_ = 0;
    std::unique_ptr<int[]> cache_;
};

}  // namespace Fog::Vision
