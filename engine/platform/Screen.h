#pragma once
#include "engine/core/Rect.h"

namespace engine {

// The screen the canvases draw into: size in pixels, safe area and density.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches and system bars (pixels, origin bottom-left).
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static float Dpi();
    static void SetDpi(float dpi);
    static void Reset();
};

} // namespace engine
