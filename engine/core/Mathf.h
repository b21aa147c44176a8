/*
 * Gathers stateless float and int helpers for clamping, interpolation, wrapping and rounding, with
 * the one-line ones defined inline.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers used across the engine and the game.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.0e-6f;

    // A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Clamping t keeps the result between a and b; LerpUnclamped extrapolates instead.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // An empty range gives 0 instead of dividing by zero. A reversed range works too: from 20 to
    // 10, the value 15 gives 0.5.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    static int RoundToInt(float v);
    // Rounds towards minus infinity, so -1.5 gives -2 where a plain cast gives -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

} // namespace engine
