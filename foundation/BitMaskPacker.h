#pragma once
// Packs a value into one bit field of a 32-bit word; positions are packed in hundredths.
#include <cstdint>

namespace Vantor::Extensions {

struct BitMaskPacker {
    uint32_t mask = 0;
    int offset = 0;

    BitMaskPacker() = default;
    // The offset is the position of the mask's lowest set bit.
    explicit BitMaskPacker(uint32_t mask);

    uint32_t PackVariable(uint32_t v) const;
    uint32_t UnpackVariable(uint32_t v) const;

    static uint32_t PackPositionVariable(float x, float y, const BitMaskPacker& posXBitMask,
                                         const BitMaskPacker& posYBitMask);
    static void UnpackPositionVariable(uint32_t variable, float& x, float& y, const BitMaskPacker& posXBitMask,
                                       const BitMaskPacker& posYBitMask);
};

}  // namespace Vantor::Extensions
