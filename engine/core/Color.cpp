/*
 * Converts colours to and from hex text, blends them and compares them. Parsing builds its result
 * through FromBytes, while writing clamps and rounds, so ToHtml keeps only 8 bits of each channel.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Clamped first, so a channel of 1.2 writes as FF instead of spilling into a third digit.
int ToByte(float v) { return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); }
} // namespace

bool Color::TryParseHtml(std::string_view text, Color& out)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return false;
    // Six digits leave the fourth byte at 255, which makes the colour opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i / 2] = hi * 16 + lo;
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Color::ToHtml() const
{
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

bool Color::operator==(Color o) const
{
    // Well below one 8-bit step (about 0.0039), so rounding noise is ignored but different byte
    // values still differ.
    constexpr float eps = 1.0e-5f;
    return std::fabs(r - o.r) < eps && std::fabs(g - o.g) < eps && std::fabs(b - o.b) < eps &&
           std::fabs(a - o.a) < eps;
}

} // namespace engine
