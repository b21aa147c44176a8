#pragma once
#include "engine/core/RandomGenerator.h"
#include "engine/core/Vector2.h"

namespace engine {

// The engine's shared seeded generator.
class Random {
public:
    static void InitState(int seed);
    // In [0, 1).
    static float Value();
    // Integers: min inclusive, max exclusive (min when max <= min).
    static int Range(int min, int maxExclusive);
    // Floats: both ends inclusive.
    static float Range(float min, float max);
    static Vector2 InsideUnitCircle();
    static RandomGenerator& Shared();
};

} // namespace engine
