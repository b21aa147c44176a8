#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasDrawer.h"

#include <cstdint>
#include <vector>

namespace engine::testing {

// Pixels where the picture on the renderer's screen differs from the frame drawn afresh (-1 when
// their sizes differ). The fresh frame stays on the screen.
inline int PixelsDifferingFromAFullRedraw(Renderer& renderer)
{
    const std::vector<std::uint8_t> shown = renderer.ReadPixelsRgb(nullptr);
    CanvasDrawer::DrawFrame(renderer);
    const std::vector<std::uint8_t> full = renderer.ReadPixelsRgb(nullptr);
    if (shown.size() != full.size())
        return -1;
    int differences = 0;
    for (std::size_t i = 0; i + 2 < shown.size(); i += 3)
        differences += shown[i] != full[i] || shown[i + 1] != full[i + 1] || shown[i + 2] != full[i + 2];
    return differences;
}

} // namespace engine::testing
