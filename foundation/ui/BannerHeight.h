#pragma once

#include "engine/ui/CanvasScaler.h"

namespace Vantor::UI {

// The bottom banner's height in canvas units: its pixels over the scale the canvas scaler gives the
// screen now (so it follows a resize and every match mode).
struct BannerHeight {
    // The bottom banner's height in screen pixels from the screen density.
    static float InPixels();
    static float InCanvasUnits(const engine::CanvasScaler* canvasScaler);
};

}  // namespace Vantor::UI
