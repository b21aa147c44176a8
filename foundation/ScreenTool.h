#pragma once
// The screen's current size in pixels.
#include "engine/core/Vector2Int.h"
#include "engine/platform/Screen.h"

namespace Vantor {

class ScreenTool {
public:
    static int width() { return engine::Screen::Width(); }
    static int height() { return engine::Screen::Height(); }
    static engine::Vector2Int size() { return {width(), height()}; }
};

}  // namespace Vantor
