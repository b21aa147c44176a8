#pragma once
// Small drawing helpers of the wheel and daily reward windows: shapes that let taps through,
// shaded colours and white signs.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelDrawing {
public:
    static engine::Image* Shape(engine::Transform* parent, const char* name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color, engine::Image::Shape shape, float radius = 0);
    // The colour scaled by `factor` (capped at 1), opaque.
    static engine::Color Shade(engine::Color color, float factor);
    // A centred white label of `size` points in a box.
    static engine::Text* Glyph(engine::Transform* parent, const std::string& text, engine::Vector2 box, int size);
};

}  // namespace Vantor::Screens::LuckyWheel
