#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {
class Transform;
}

namespace Vantor::UI {

// The game's drawn shape: an image of a size, colour and outline at a place, letting taps through
// to what lies under it.
class UIShape {
public:
    static engine::Image* Add(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Color color, engine::Image::Shape shape = engine::Image::Shape::Rectangle,
                              float cornerRadius = 0, engine::Vector2 position = {0, 0});
};

}  // namespace Vantor::UI
