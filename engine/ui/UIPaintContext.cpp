/*
 * Packs a float colour into bytes, applying the group alpha.
 */
#include "engine/ui/UIPaintContext.h"

#include "engine/core/Mathf.h"

namespace engine {

Rgba8 UIPaintContext::Shade(Color c) const
{
    // Clamping keeps the cast in range, and the added half rounds: 0.5 gives 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * groupAlpha)};
}

} // namespace engine
