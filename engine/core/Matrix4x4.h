/*
 * Declares the matrix type that carries translation, rotation and scale as one value, identity by
 * default.
 */
#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Column-major 4x4 affine matrix: m[col * 4 + row].
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    // At(0, 3) reads m[12], the x of the translation.
    float At(int row, int col) const { return m[col * 4 + row]; }
    float& At(int row, int col) { return m[col * 4 + row]; }
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Points take the translation along; MultiplyVector applies only rotation and scale.
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
};

} // namespace engine
