#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Vantor::UI {

// Alpha of a UI graphic, keeping its red, green and blue.
class GraphicsAdvancedMethods {
public:
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    // A tween of the graphic's alpha from its current value, bound to the graphic.
    static engine::Tween Fade(engine::Graphic* graphic, float alpha, float time);
};

}  // namespace Vantor::UI
