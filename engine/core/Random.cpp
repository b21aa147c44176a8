/*
 * Forwards static calls to one process-wide generator, so all callers draw from, and advance, the
 * same sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

RandomGenerator& Random::Shared()
{
    static RandomGenerator generator;
    return generator;
}

void Random::InitState(int seed) { Shared().Seed(static_cast<std::uint32_t>(seed)); }
float Random::Value() { return static_cast<float>(Shared().NextDouble()); }
int Random::Range(int min, int maxExclusive) { return Shared().Next(min, maxExclusive); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }

Vector2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

} // namespace engine
