/*
 * Operators return new values, except += and -=, which change the left side. Default values are
 * neutral: zero vectors, no rotation, opaque white and the identity matrix. Angles cross the
 * interface in degrees, while a Quat holds half-angle sines and cosines. Quat and Mat4 products
 * both apply the right operand first, so transforms chain from right to left.
 */
#pragma once
// Small value types for positions, rotations and colours.
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero; the division is unchecked.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, so results of different calculations may differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, without the cost of a root.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    // t is not clamped: from x = 0 to x = 10, a t of 1.5 gives 15. Pass it through Clamp01 to stay
    // between the ends.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is wanted. The way back is explicit because
    // it loses z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vec2() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float m = magnitude();
        // Too short a vector gives zero rather than a division by almost nothing. LookRotation and
        // FromToRotation test for that zero.
        return m > 1e-6f ? *this / m : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Swapping the arguments flips
    // the sign: x cross y is +z, y cross x is -z.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

// (x, y, z) is the turn axis times the sine of half the angle, and w is the cosine of that half. q
// and -q are the same rotation, yet == tells them apart.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    // Degrees, applied z, then x, then y (the usual game-engine order).
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    static Quat AngleAxis(float deg, Vec3 axis);
    // Turns +z onto `forward` with +y as close to `upwards` as it can; identity for a zero
    // forward, and any up when the two are parallel.
    static Quat LookRotation(Vec3 forward, Vec3 upwards = {0, 1, 0});
    // The shortest turn taking the direction `from` onto `to`.
    static Quat FromToRotation(Vec3 from, Vec3 to);
    // Angles may differ from those given to Euler while meaning the same turn: Euler(100, 0, 0)
    // reads back as about (80, 180, 180).
    Vec3 eulerAngles() const;  // degrees in [0, 360)
    // The conjugate, which undoes the rotation only while the quaternion has unit length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    // a * b turns by b first, then by a; swapping them generally gives another rotation.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
};

struct Color {
    // Channels are meant for 0 to 1, but nothing here clamps them.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; white leaves the other colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // 0xRRGGBB with full alpha, or 0xRRGGBBAA via FromRGBA.
    static constexpr Color FromHex(unsigned rgb) {
        // 0xFF8000 gives (1, 0.502, 0, 1). Bits above the low 24 are ignored.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    }
    // All eight digits count: 0xFF8000 passed here reads as 0x00FF8000, which is red 0, green 1,
    // blue 0.502 and alpha 0.
    static constexpr Color FromRGBA(unsigned rgba) {
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Column-major 4x4 affine matrix.
struct Mat4 {
    // Each group of four is a column, so the translation sits in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 inverse() const;
};

// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// t wrapped into [0, length): a value that keeps growing cycles through the range.
inline float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0)) return 0;
    // floor rounds down for negatives too, so Repeat(-1, 5) is 4.
    const float r = t - std::floor(t / length) * length;
    // A tiny negative t can round up to exactly `length`, which lies outside the range and so
    // becomes 0.
    return r < 0 || r >= length ? 0 : r;
}
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b))); }

}  // namespace engine
