/*
 * Implements rotation arithmetic on quaternions: building them from angles, blending, comparing,
 * combining and reading angles back. Euler and EulerAngles are a pair and must keep the same axis
 * order. The formulas expect unit length, and since q and -q are the same rotation, Slerp, Angle
 * and the equality test all disregard that sign.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(Vector3 d)
{
    const float hx = d.x * Mathf::Deg2Rad * 0.5f;
    const float hy = d.y * Mathf::Deg2Rad * 0.5f;
    const float hz = d.z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first on a vector, which gives the z, x, y order.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.Normalized();
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Normalized() const
{
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero quaternion has no direction, so it becomes the identity instead of dividing by zero.
    return m > 0.0f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating one end keeps its rotation but makes the blend take the shorter arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal ends make sin(theta) approach zero, so a normalised linear blend replaces the
    // division below.
    if (dot > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // The cutoff reads differences below about 0.16 degrees as zero; min keeps acos within its
    // domain.
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of Euler(): q = qy * qx * qz.
    const float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
    // carries both: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(Mathf::PI / 2.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    auto wrap = [](float rad) {
        float deg = rad * Mathf::Rad2Deg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // Rounding can leave a tiny negative angle just under 360; it is reported as 0.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // Equals q * v * inverse(q) for a unit q, with fewer multiplications.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(Quaternion o) const
{
    return std::fabs(x * o.x + y * o.y + z * o.z + w * o.w) > 0.999999f;
}

} // namespace engine
