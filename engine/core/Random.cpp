/*
 * Turns a seeded stream of 32-bit values into ranges, fractions and points. Random draws from one
 * shared source, which can be replaced, while each RandomGenerator owns its stream. Every draw
 * advances its source, so a replay needs the same seed and the same calls in the same order.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro128** — small, fast and the same on every platform, so a seed replays exactly.
class Xoshiro final : public RandomSource {
public:
    explicit Xoshiro(uint32_t seed) { Seed(seed); }
    void Seed(uint32_t seed) {
        // SplitMix64 stretches the seed over four words, so neighbouring seeds start from
        // unrelated states.
        uint64_t z = seed;
        for (auto& s : s_) {
            z += 0x9E3779B97F4A7C15ull;
            uint64_t x = z;
            x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
            x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
            s = static_cast<uint32_t>(x ^ (x >> 31));
        }
        // An all-zero state would produce zeros forever.
        if (!(s_[0] | s_[1] | s_[2] | s_[3])) s_[0] = 1;
    }
    uint32_t Next() override {
        const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
        // Must be taken before s_[1] changes below.
        const uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 11);
        return result;
    }

private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t s_[4];
};

// Starts from a fixed seed, so runs repeat until InitState is given another.
Xoshiro g_default(1);
std::unique_ptr<RandomSource> g_injected;
RandomSource& Src() { return g_injected ? *g_injected : static_cast<RandomSource&>(g_default); }

// The ranges, over any source, so the shared source and every own generator draw alike.
int RangeOf(RandomSource& src, int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t v;
    do {
        // With a span of 10 the limit is 4294967290; the six draws from there up would favour 0 to
        // 5, so they are drawn again.
        v = src.Next();
    } while (v >= limit);
    return static_cast<int>(min + static_cast<int64_t>(v % span));
}

// The divisor is the largest draw, so 1 can be returned.
float ValueOf(RandomSource& src) { return static_cast<float>(static_cast<double>(src.Next()) / 4294967295.0); }
}  // namespace

RandomGenerator::RandomGenerator(uint32_t seed) : source_(std::make_unique<Xoshiro>(seed)), seed_(seed) {}
RandomGenerator::~RandomGenerator() = default;
void RandomGenerator::Seed(uint32_t seed) {
    seed_ = seed;
    // The cast holds because the constructor stores a Xoshiro and nothing replaces it.
    static_cast<Xoshiro&>(*source_).Seed(seed);
}
int RandomGenerator::Range(int min, int max) { return RangeOf(*source_, min, max); }
float RandomGenerator::value() { return ValueOf(*source_); }
float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }
uint32_t RandomGenerator::NextRaw() { return source_->Next(); }

// Reseeds the built-in generator only; an injected source is unaffected.
void Random::InitState(uint32_t seed) { g_default.Seed(seed); }
void Random::SetSource(std::unique_ptr<RandomSource> source) { g_injected = std::move(source); }
uint32_t Random::NextRaw() { return Src().Next(); }

int Random::Range(int min, int max) { return RangeOf(Src(), min, max); }

float Random::value() { return ValueOf(Src()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

// Draws from the enclosing square until a point falls inside, which keeps the spread even. About
// 79% of tries succeed, so the number of values consumed varies.
Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

// The same in a cube, where about 52% of tries succeed.
Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
