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

// One seeded generator of its own, for a part of the game that must replay exactly from its seed
// (a battle) while other draws go on through the shared source below.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 1);
    ~RandomGenerator();
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;
    void Seed(uint32_t seed);
    uint32_t seed() const { return seed_; }
    // The same ranges as Random's.
    int Range(int min, int max);
    float Range(float min, float max);
    float value();
    uint32_t NextRaw();

private:
    std::unique_ptr<RandomSource> source_;
    uint32_t seed_ = 1;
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
