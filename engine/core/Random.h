#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

// A seeded source of 32-bit values; tests may inject their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t Next() = 0;
};

class Random {
public:
    static void InitState(uint32_t seed);
    static void SetSource(std::unique_ptr<RandomSource> source);  // null restores the seeded one
    // [min, max): max itself is never returned; an empty range returns min.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static uint32_t NextRaw();
};

}  // namespace engine
