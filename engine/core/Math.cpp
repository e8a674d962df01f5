/*
 * Builds rotations as quaternions and affine transforms as matrices, and applies both to vectors.
 * Degrees become radians in AngleAxis, on which Euler and the half-turn case of FromToRotation
 * rest. TRS turns the unit axes with the quaternion to get matrix columns, and matrix products and
 * inverses then work on those columns alone.
 */
#include "engine/core/Math.h"

namespace engine {

// The axis may have any length above 1e-6; a shorter one normalises to zero and leaves no axis to
// turn about. 90 degrees about y gives (0, 0.7071, 0, 0.7071).
Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 upwards) {
    const Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vec3 r = Vec3::Cross(upwards, f).normalized();
    if (r.sqrMagnitude() == 0) {
        // Up along forward: any side will do, take one that is not parallel.
        r = Vec3::Cross(std::fabs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}, f).normalized();
    }
    // f and r are perpendicular unit vectors, so u needs no normalising. The order matters: z
    // cross x is +y, which keeps the basis right-handed.
    const Vec3 u = Vec3::Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for a component that is large enough to divide by, since s is
    // four times it. Looking along -z gives the diagonal (-1, 1, -1) and trace -1, so the m11
    // branch runs with s = 4 and yields (0, 1, 0, 0), half a turn about y.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    const float d = Vec3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis across `from`.
        Vec3 axis = Vec3::Cross({1, 0, 0}, a);
        // `from` lies along x, so that cross product vanishes and y serves instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross({0, 1, 0}, a);
        return AngleAxis(180, axis);
    }
    const Vec3 c = Vec3::Cross(a, b);
    // This points along the half-angle quaternion, so normalising is enough and no trigonometry is
    // needed. From x to y it is (0, 0, 1, 1), which becomes (0, 0, 0.7071, 0.7071), 90 degrees
    // about z.
    Quat q{c.x, c.y, c.z, 1 + d};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    // The short form of q * v * inverse(q), valid for unit quaternions only.
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::eulerAngles() const {
    // Inverse of Euler(): rotation order y * x * z.
    float sinx = 2.0f * (w * x - y * z);
    float ex;
    // Rounding can push the sine just past 1, where asin would return NaN.
    if (std::fabs(sinx) >= 1.0f) {
        ex = std::copysign(kPi / 2, sinx);
    } else {
        ex = std::asin(sinx);
    }
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    auto wrap = [](float rad) {
        float d = rad * kRad2Deg;
        d = std::fmod(d, 360.0f);
        // fmod keeps the sign, so -90 becomes 270 here. The next step folds values just under 360
        // to 0, so noise around zero doesn't read as a full turn.
        if (d < 0) d += 360.0f;
        if (d >= 359.9995f) d = 0;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// A point is scaled first, then rotated, then moved: the columns are the turned axes times their
// scale, and t fills the last one.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r * Vec3{1, 0, 0} * s.x;
    Vec3 cy = r * Vec3{0, 1, 0} * s.y;
    Vec3 cz = r * Vec3{0, 0, 1} * s.z;
    float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    for (int i = 0; i < 16; ++i) out.m[i] = v[i];
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            // Element (row r, column k) sits at k * 4 + r. The product applies `o` first, then
            // this matrix.
            for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = s;
        }
    }
    return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out, so it suits directions and offsets, not positions.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 out;
    // A flattened matrix has no inverse, so the caller gets identity. A uniform scale of 0.00005
    // already lands here, with a determinant of 1.25e-13.
    if (std::fabs(det) < 1e-12f) return out;
    float inv = 1.0f / det;
    float r[9] = {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                  (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                  (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    // r is row-major; store column-major.
    out.m[0] = r[0]; out.m[4] = r[1]; out.m[8] = r[2];
    out.m[1] = r[3]; out.m[5] = r[4]; out.m[9] = r[5];
    out.m[2] = r[6]; out.m[6] = r[7]; out.m[10] = r[8];
    Vec3 t{m[12], m[13], m[14]};
    // Undoing p' = A * p + t gives p = inv(A) * p' - inv(A) * t, so the new 3x3 part must be
    // filled in before this.
    out.m[12] = -(out.m[0] * t.x + out.m[4] * t.y + out.m[8] * t.z);
    out.m[13] = -(out.m[1] * t.x + out.m[5] * t.y + out.m[9] * t.z);
    out.m[14] = -(out.m[2] * t.x + out.m[6] * t.y + out.m[10] * t.z);
    return out;
}

}  // namespace engine
