/*
 * Builds simple pieces of UI in code. Shape and Glyph create an object under the given parent and
 * return its component, while Shade only computes a colour.
 */
#include "meta/luckywheel/LuckyWheelDrawing.h"

#include <algorithm>

#include "foundation/ui/UITextLabel.h"
#include "foundation/ui/UIShape.h"

namespace Vantor::Screens::LuckyWheel {

engine::Image* LuckyWheelDrawing::Shape(engine::Transform* parent, const char* name, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color color, engine::Image::Shape shape,
                                        float radius) {
    return UI::UIShape::Add(parent, name, size, color, shape, radius, position);
}

engine::Color LuckyWheelDrawing::Shade(engine::Color color, float factor) {
    // The cap is on the upper side only: 0.8 by 1.5 gives 1.2, kept at 1, and 0.8 by 0.5 gives
    // 0.4. The incoming alpha is dropped.
    return engine::Color(std::min(1.0f, color.r * factor), std::min(1.0f, color.g * factor),
                         std::min(1.0f, color.b * factor), 1);
}

engine::Text* LuckyWheelDrawing::Glyph(engine::Transform* parent, const std::string& text, engine::Vector2 box, int size) {
    auto* go = engine::GameObject::CreateUI("Glyph", parent);
    go->GetRectTransform()->SetSizeDelta(box);
    return UI::UITextLabel::Add(go, text, size, engine::Color::White(), true);
}

}  // namespace Vantor::Screens::LuckyWheel
