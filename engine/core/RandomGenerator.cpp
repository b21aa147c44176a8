/*
 * Produces repeatable pseudo-random numbers from four 32-bit words of state. Seed fills the state,
 * NextUInt returns a number and advances it, and the other draws reshape that output. Next with
 * bounds may consume several outputs, so the position in the sequence depends on the calls made.
 */
#include "engine/core/RandomGenerator.h"

#include <chrono>

namespace engine {

namespace {
// k must be 1 to 31; a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
} // namespace

RandomGenerator::RandomGenerator()
    : RandomGenerator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

RandomGenerator::RandomGenerator(std::uint32_t seed) { Seed(seed); }

void RandomGenerator::Seed(std::uint32_t seed)
{
    // x advances with each SplitMix call, so one seed yields four different words.
    std::uint64_t x = seed;
    for (auto& s : s_)
        s = SplitMix(x);
}

std::uint32_t RandomGenerator::NextUInt()
{
    // The result comes from the state before this step changes it.
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomGenerator::Next() { return static_cast<int>(NextUInt() >> 1); }

int RandomGenerator::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : Next(0, maxExclusive); }

int RandomGenerator::Next(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Widened before subtracting, since the full int span overflows int. For a range of 6, limit
    // is 4294967292, so the top 4 outputs are redrawn.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Unbiased: reject the top sliver that does not divide evenly.
    const std::uint64_t limit = (0x100000000ULL / range) * range;
    std::uint64_t v;
    do {
        v = NextUInt();
    } while (v >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(v % range));
}

// 24 bits fit a float exactly, so NextFloat cannot round up to 1.
double RandomGenerator::NextDouble() { return (NextUInt() >> 8) * (1.0 / 16777216.0); }

float RandomGenerator::Range(float min, float max)
{
    // The largest outputs and the divisor both round to 2^32 as floats, so t can reach exactly 1.
    const float t = static_cast<float>(NextUInt()) / 4294967295.0f;
    return min + (max - min) * t;
}

} // namespace engine
