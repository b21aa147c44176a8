/*
 * Turns linear progress into eased progress and converts ease kinds to and from text. Evaluate
 * picks a formula by kind, computing simple curves in place and passing bounces, elastics and
 * flashes to the helpers. The two extra parameters depend on the kind: amplitude and period for
 * elastic, overshoot for back (which ignores the second), flash count and decay for flash. The
 * code keeps no state, so a result depends only on the arguments.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
// The index in this table is the numeric value of the Ease, so the order must follow the
// enumerators.
constexpr const char* kNames[] = {
    "Unset",     "Linear",     "InSine",      "OutSine",    "InOutSine",  "InQuad",     "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",    "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",     "OutExpo",    "InOutExpo",  "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack", "InBounce",   "OutBounce",   "InOutBounce", "Flash",     "InFlash",    "OutFlash",
    "InOutFlash"};
constexpr int kCount = static_cast<int>(std::size(kNames));

// Four parabolas with the same steepness, each moved along t and raised so that neighbours meet at
// 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1; at 2/2.75 the second gives 0.25 + 0.75 =
// 1. The added constants are the lowest points of the later arcs.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool out)
{
    // The decaying wave does not reach its ends exactly, so both are pinned.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    float s;
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1. The shift is
    // then a quarter period, which is what the other branch gives for asin(1).
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / (2.0f * Mathf::PI) * std::asin(1.0f / amplitude);
    }
    if (out)
        return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * Mathf::PI / period) + 1.0f;
    // Moves t into -1..0 so the swing grows towards the end: at an original t of 0.5 its scale is
    // 2^-5, or 1/32.
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * Mathf::PI / period));
}

// Flashes: a triangle wave over `flashes` half-waves, shaped in/out, fading towards the plain
// progress by `decay` (0..1).
float Flash(float t, float flashes, float decay, int shape)
{
    // At least one half-wave is kept, and fractional counts are rounded, so 2.4 flashes act as 2.
    const float n = std::max(1.0f, std::round(flashes));
    const float x = t * n;
    const float step = std::floor(x);
    float f = x - step;
    if (shape == 1) f = f * f;
    else if (shape == 2) f = 1.0f - (1.0f - f) * (1.0f - f);
    else if (shape == 3) f = f < 0.5f ? 2.0f * f * f : 1.0f - std::pow(-2.0f * f + 2.0f, 2.0f) / 2.0f;
    // Odd half-waves run backwards to form the triangle. With 4 flashes and t = 0.3, x is 1.2, so
    // unshaped f is 0.2 and v is 0.8.
    float v = static_cast<int>(step) % 2 == 0 ? f : 1.0f - f;
    // An odd count ends at 1 and an even one at 0, before decay is applied.
    if (t >= 1.0f)
        v = static_cast<int>(n) % 2 == 1 ? 1.0f : 0.0f;
    const float d = Mathf::Clamp(decay, -1.0f, 1.0f);
    // The pull towards t grows with t. With 4 flashes and decay 0.5, the end value becomes 0 + (1
    // - 0) * 0.5 * 1 = 0.5. Zero or negative decay has no effect.
    if (d > 0.0f)
        v += (t - v) * d * t;
    return v;
}
} // namespace

const char* ToString(Ease ease)
{
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "Unset";
}

bool TryParse(std::string_view text, Ease& out)
{
    // Accepts the exact, case-sensitive name or the plain decimal index: "InQuad" and "5" give the
    // same ease, "05" fails. On failure the output is left unchanged.
    for (int i = 0; i < kCount; ++i)
        if (text == kNames[i] || text == std::to_string(i)) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

// Progress is not clamped here, so callers should expect Linear, for one, to return values outside
// 0..1 for such input.
float Easing::Evaluate(Ease ease, float t, float o, float p)
{
    const float pi = Mathf::PI;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine: return std::sin(t * pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The in-out kinds join two half-size curves at t = 0.5. Here 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    // The power alone would give 2^-10 at t = 0, so the start is forced to exactly 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // The max keeps the square root real when t lies slightly outside 0..1.
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                        : (std::sqrt(std::max(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) / 2.0f;
    case Ease::InElastic: return Elastic(t, o, p > 0.0f ? p : 0.3f, false);
    case Ease::OutElastic: return Elastic(t, o, p > 0.0f ? p : 0.3f, true);
    case Ease::InOutElastic: {
        const float period = p > 0.0f ? p : 0.45f;
        // Each half runs a full elastic curve at double speed and half height; the pinned ends
        // make both halves meet at 0.5.
        return t < 0.5f ? Elastic(2.0f * t, o, period, false) / 2.0f : 0.5f + Elastic(2.0f * t - 1.0f, o, period, true) / 2.0f;
    }
    // The subtracted square makes the curve dip below 0 first: with o = 1 and t = 0.25 it gives
    // 0.03125 - 0.0625 = -0.03125.
    case Ease::InBack: return (o + 1.0f) * t * t * t - o * t * t;
    case Ease::OutBack: {
        // Measured back from the end, so the curve passes 1 and returns: with o = 1 and t = 0.75
        // it gives 1.03125.
        const float u = t - 1.0f;
        return 1.0f + (o + 1.0f) * u * u * u + o * u * u;
    }
    case Ease::InOutBack: {
        const float s = o * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) + 2.0f) / 2.0f;
    }
    // Flipping both time and value turns the settling bounce into one that builds up at the start.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash: return Flash(t, o, p, 0);
    case Ease::InFlash: return Flash(t, o, p, 1);
    case Ease::OutFlash: return Flash(t, o, p, 2);
    case Ease::InOutFlash: return Flash(t, o, p, 3);
    }
    // Reached only for a value that matches no case, such as an out-of-range cast; it then acts as
    // Linear.
    return t;
}

} // namespace engine
