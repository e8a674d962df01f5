/*
 * Allocates and resets the fog grid's cell arrays and fills the absolute-value table used by the
 * line-of-sight walk.
 */
#include "battle/fog/VisionMatrix.h"

#include <algorithm>

namespace Fog::Vision {

// Makes new arrays, so copies taken earlier keep the old cells. The new cache marks start at 0,
// which is kUntested.
void VisionMatrix::Init(int w, int h, int value, int16_t groundLevel) {
    width = std::max(0, w);
    height = std::max(0, h);
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    values = std::make_shared<int[]>(n);
    ground = std::make_shared<int16_t[]>(n);
    visited = std::make_shared<int[]>(n);
    temporaryVisible = std::make_shared<int[]>(n);
    Clear(value, groundLevel);
}

void VisionMatrix::Clear(int value, int16_t groundLevel) {
    const int n = size();
    std::fill_n(visited.get(), n, 0);
    std::fill_n(ground.get(), n, groundLevel);
    std::fill_n(values.get(), n, value);
}

void VisionMatrix::ClearValues() {
    if (values) std::fill_n(values.get(), size(), 0);
}

void VisionMatrix::Clear() {
    if (!values) return;
    std::fill_n(values.get(), size(), 0);
    std::fill_n(visited.get(), size(), 0);
}

void VisionMatrix::ClearTemporary() {
    if (temporaryVisible) std::fill_n(temporaryVisible.get(), size(), 0);
}

// Slot x + width holds |x|: with width 3, Abs(-2) reads slot 1 and gets 2. Slot 0 stays unused.
void CachedIntAbsoluteValues::Init(int w) {
    width_ = std::max(1, w);
    cache_ = std::make_unique<int[]>(static_cast<size_t>(2 * width_));
    for (int x = -(width_ - 1); x <= width_ - 1; ++x) cache_[static_cast<size_t>(x + width_)] = x < 0 ? -x : x;
}

}  // namespace Fog::Vision
