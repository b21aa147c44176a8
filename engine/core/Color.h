/*
 * A float colour value whose arithmetic covers all four channels, alpha included, and does not
 * clamp, so sums and scaled results may leave the 0 to 1 range. Blending is built on these
 * operators, and parsed hex text enters through FromBytes.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Linear RGBA colour, each channel in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is therefore opaque black, unlike Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: it does not compare equal to Color(1, 1, 0).
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // From 8-bit channels, e.g. FromBytes(255, 128, 0).
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255)
    {
        // 255 gives exactly 1 and 128 about 0.502; values outside 0 to 255 are not clamped.
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false on anything else.
    static bool TryParseHtml(std::string_view text, Color& out);
    std::string ToHtml() const; // "RRGGBBAA"

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t);
    static Color LerpUnclamped(Color x, Color y, float t);

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints channel by channel: White() changes nothing, and two alphas of 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }
};

} // namespace engine
