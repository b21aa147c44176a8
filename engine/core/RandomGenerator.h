#pragma once
#include <cstdint>

namespace engine {

// An independent seeded generator (xoshiro128**): the same seed gives the same sequence on
// every machine.
class RandomGenerator {
public:
    RandomGenerator();                      // seeded from the clock
    explicit RandomGenerator(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // In [0, 2^31).
    int Next();
    // In [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // In [min, maxExclusive); min when maxExclusive <= min.
    int Next(int min, int maxExclusive);
    // In [0, 1).
    double NextDouble();
    float NextFloat() { return static_cast<float>(NextDouble()); }
    // In [min, max].
    float Range(float min, float max);

private:
    std::uint32_t s_[4] = {1, 2, 3, 4};
};

} // namespace engine
