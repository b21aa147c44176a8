/*
 * Implements the scalar helpers that step, compare with a tolerance, wrap, ease and round.
 */
#include "engine/core/Mathf.h"

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b)
{
    // The tolerance grows with the larger value: about 0.0001 near 100, but not below 0.000008
    // near zero.
    return std::fabs(b - a) < std::max(1.0e-6f * std::max(std::fabs(a), std::fabs(b)), 1.0e-6f * 8.0f);
}

float Mathf::Repeat(float t, float length)
{
    // Flooring wraps negatives upwards: t = -1 with length 3 gives 2.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    // With t = 5 and length 3 the wrapped value stays 5, and 3 - |5 - 3| gives 1.
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

int Mathf::RoundToInt(float v)
{
    // Halves go to the even neighbour, as the game's number formatting expects.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace engine
