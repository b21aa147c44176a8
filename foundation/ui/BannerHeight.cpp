/*
 * Turns the screen density into a banner height in pixels, then divides that by the canvas
 * scaler's factor to get canvas units.
 */
#include "foundation/ui/BannerHeight.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Vantor::UI {

// At 320 dpi this gives 320 * 50 / 160 = 100, plus 3, so 103 pixels.
float BannerHeight::InPixels() {
    // Halves round to even, as the platform's rounding does.
    return std::nearbyint(engine::Screen::Dpi() * 50.0f / 160.0f) + 3.0f;
}

float BannerHeight::InCanvasUnits(const engine::CanvasScaler* canvasScaler) {
    const float pixels = InPixels();
    if (!canvasScaler) return pixels;
    const float scale = canvasScaler->ComputeScaleFactor(static_cast<float>(engine::Screen::Width()),
                                                         static_cast<float>(engine::Screen::Height()));
    // A scale of 0 or less can't be divided by, so the plain pixel height is returned.
    return scale > 0 ? pixels / scale : pixels;
}

}  // namespace Vantor::UI
