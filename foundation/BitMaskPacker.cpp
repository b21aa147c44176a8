/*
 * Stores numbers in bit fields of a 32-bit word, each described by a mask and a shift. Positions
 * become signed 16-bit hundredths before they enter their fields.
 */
#include "foundation/BitMaskPacker.h"

#include <cmath>

namespace Vantor::Extensions {

BitMaskPacker::BitMaskPacker(uint32_t m) : mask(m) {
    offset = 0;
    // A zero mask has no set bit for the loop to stop at.
    if (m == 0) return;
    while (((m >> offset) & 1u) == 0) ++offset;
}

// Bits that do not fit are cut: with mask 0xF0 the offset is 4, and 0x1A3 is stored as 0x30.
uint32_t BitMaskPacker::PackVariable(uint32_t v) const { return (v << (offset & 31)) & mask; }

uint32_t BitMaskPacker::UnpackVariable(uint32_t v) const { return (v & mask) >> (offset & 31); }

namespace {
uint32_t PackHundredths(float value, const BitMaskPacker& packer) {
    // Rounds up, so 1.234 becomes 124 and reads back as 1.24.
    const auto scaled = static_cast<int64_t>(std::ceil(static_cast<double>(value) * 100.0));
    const auto truncated = static_cast<int16_t>(static_cast<uint16_t>(scaled & 0xFFFF));
    return packer.PackVariable(static_cast<uint32_t>(static_cast<uint16_t>(truncated)));
}

float UnpackHundredths(uint32_t variable, const BitMaskPacker& packer) {
    // Restores the sign from bit 15: -1.5 is stored as 0xFF6A and read as -150.
    const auto field = static_cast<int16_t>(static_cast<uint16_t>(packer.UnpackVariable(variable) & 0xFFFF));
    return static_cast<float>(field) / 100.0f;
}
}  // namespace

// The two masks must not overlap, since the fields are joined with OR.
uint32_t BitMaskPacker::PackPositionVariable(float x, float y, const BitMaskPacker& px, const BitMaskPacker& py) {
    return PackHundredths(x, px) | PackHundredths(y, py);
}

void BitMaskPacker::UnpackPositionVariable(uint32_t variable, float& x, float& y, const BitMaskPacker& px,
                                           const BitMaskPacker& py) {
    x = UnpackHundredths(variable, px);
    y = UnpackHundredths(variable, py);
}

}  // namespace Vantor::Extensions
