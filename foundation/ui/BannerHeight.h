#pragma once

#include "engine/ui/CanvasScaler.h"

namespace Vantor::UI {

// The bottom banner's height in canvas units: pixels x reference width / screen width.
struct BannerHeight {
    static float InCanvasUnits(const engine::CanvasScaler* canvasScaler);
};

}  // namespace Vantor::UI
