/*
 * Builds, applies, combines and inverts transform matrices. TRS stores the scaled and rotated axes
 * in the first three columns and the translation in the fourth. The point and vector products and
 * the inverse take the bottom row to be 0, 0, 0, 1 and do not read it.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s)
{
    // Scale is applied before rotation, so it stretches along the object's own axes.
    const Vector3 cx = q * Vector3{s.x, 0, 0};
    const Vector3 cy = q * Vector3{0, s.y, 0};
    const Vector3 cz = q * Vector3{0, 0, s.z};
    Matrix4x4 r;
    r.m[0] = cx.x; r.m[1] = cx.y; r.m[2] = cx.z; r.m[3] = 0;
    r.m[4] = cy.x; r.m[5] = cy.y; r.m[6] = cy.z; r.m[7] = 0;
    r.m[8] = cz.x; r.m[9] = cz.y; r.m[10] = cz.z; r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out, which suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// In a * b, b acts on a point first and then a.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const
{
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // A zero scale on one axis makes the determinant 0, and a uniform scale below 0.0001 falls
    // under this limit too. The result is then all zeros, bottom right element included.
    if (std::fabs(det) < 1.0e-12f) {
        for (float& v : r.m) v = 0.0f;
        return r;
    }
    const float inv = 1.0f / det;
    // Each element is a cofactor of the transposed position divided by the determinant.
    r.At(0, 0) = (e * i - f * h) * inv;
    r.At(0, 1) = (c * h - b * i) * inv;
    r.At(0, 2) = (b * f - c * e) * inv;
    r.At(1, 0) = (f * g - d * i) * inv;
    r.At(1, 1) = (a * i - c * g) * inv;
    r.At(1, 2) = (c * d - a * f) * inv;
    r.At(2, 0) = (d * h - e * g) * inv;
    r.At(2, 1) = (b * g - a * h) * inv;
    r.At(2, 2) = (a * e - b * d) * inv;
    const Vector3 t{m[12], m[13], m[14]};
    // From q = M * p + t follows p = inverse(M) * q - inverse(M) * t, hence the negated product.
    const Vector3 it = r.MultiplyVector(t);
    r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
    return r;
}

} // namespace engine
