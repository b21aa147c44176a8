#pragma once
#include <string>
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::LevelsMap {

// Small builders of the map's drawn widgets: placed rectangles, shapes, labels and buttons.
class MapUiFactory {
public:
    static engine::GameObject* Create(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size);
    // Fills the parent.
    static engine::GameObject* CreateStretched(engine::Transform* parent, const std::string& name);
    static engine::Image* Shape(engine::Transform* parent, const std::string& name, engine::Image::Shape shape,
                                engine::Vector2 position, engine::Vector2 size, engine::Color color, float radius = 0);
    static engine::Image* Circle(engine::Transform* parent, const std::string& name, engine::Vector2 position, float diameter,
                                 engine::Color color);
    static engine::Text* Label(engine::Transform* parent, const std::string& text, engine::Vector2 position,
                               engine::Vector2 size, int fontSize, engine::Color color, bool bold = true);
    // A round button with a drop shadow and a glyph; the circle darkens while pressed.
    static engine::Button* RoundButton(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                       float diameter, engine::Color color, const std::string& glyph, int glyphSize);
    static engine::Color Darker(engine::Color color, float factor);
    static engine::Color Lighter(engine::Color color, float factor);
};

}  // namespace Vantor::Screens::LevelsMap
