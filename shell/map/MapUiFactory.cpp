/*
 * Builds the map's simple widgets on top of the shared shell and shape helpers. Circle goes
 * through Shape, and RoundButton stacks circles and a label under one root to form a complete
 * button. The colour helpers compute shades and touch no objects.
 */
#include "shell/map/MapUiFactory.h"
#include "engine/core/RectTransform.h"
#include "shell/ShellUI.h"
#include "foundation/ui/UIShape.h"

namespace Vantor::Screens::LevelsMap {

// Creates the object under its parent first and then places it, returning the same chain's result
// so calls can be nested.
engine::GameObject* MapUiFactory::Create(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
    return ShellUI::Place(engine::GameObject::CreateUI(name, parent), position, size);
}

engine::GameObject* MapUiFactory::CreateStretched(engine::Transform* parent, const std::string& name) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->Stretch();
    return go;
}

engine::Image* MapUiFactory::Shape(engine::Transform* parent, const std::string& name, engine::Image::Shape shape,
                                   engine::Vector2 position, engine::Vector2 size, engine::Color color, float radius) {
    // UIShape takes its arguments in another order, with the position last; keep that in mind when
    // changing either signature.
    return UI::UIShape::Add(parent, name, size, color, shape, radius, position);
}

engine::Image* MapUiFactory::Circle(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                    float diameter, engine::Color color) {
    // Equal sides keep the shape round, and the corner radius stays at its default of 0.
    return Shape(parent, name, engine::Image::Shape::Circle, position, {diameter, diameter}, color);
}

engine::Text* MapUiFactory::Label(engine::Transform* parent, const std::string& text, engine::Vector2 position,
                                  engine::Vector2 size, int fontSize, engine::Color color, bool bold) {
    // Each label gets the object name "Label", so siblings made here can't be told apart by name.
    return ShellUI::Label(parent, "Label", text, position, size, fontSize, color, bold);
}

// The layers are added from back to front: shadow, rim, face, glyph. The Button sits on the root,
// while the face catches the touches and shows the pressed state.
engine::Button* MapUiFactory::RoundButton(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                          float diameter, engine::Color color, const std::string& glyph, int glyphSize) {
    auto* root = Create(parent, name, position, {diameter, diameter});
    // Same size as the button but 8 units lower, so only a thin dark crescent shows beneath the
    // rim.
    Circle(root->GetTransform(), "Shadow", {0, -8}, diameter, engine::Color(0, 0, 0, 0.22f));
    Circle(root->GetTransform(), "Rim", {0, 0}, diameter, engine::Color::White());
    // The face is 16 units smaller than the rim, leaving a white ring 8 units wide: a diameter of
    // 100 gives a face of 84. The diameter must therefore be above 16.
    auto* face = Circle(root->GetTransform(), "Face", {0, 0}, diameter - 16, color);
    face->SetRaycastTarget(true);
    // Hits are tested against the circle, so the corners of its square don't react.
    face->SetUseShapeForRaycast(true);
    Label(root->GetTransform(), glyph, {0, 2}, {diameter, diameter}, glyphSize, engine::Color::White());
    auto* button = root->AddComponent<engine::Button>();
    // Only the face changes with the button state; rim and shadow keep their colours.
    button->SetTargetGraphic(face);
    return button;
}

// Scales each channel toward black and keeps alpha. A factor of 0 changes nothing and 1 gives
// black; 0.8 with factor 0.25 becomes 0.6. The factor is not clamped, so keep it within 0 to 1.
engine::Color MapUiFactory::Darker(engine::Color color, float factor) {
    return {color.r * (1 - factor), color.g * (1 - factor), color.b * (1 - factor), color.a};
}

// Moves each channel toward white by a share of the remaining distance, keeping alpha: 0.6 with
// factor 0.5 becomes 0.8. The factor is expected within 0 to 1 here too.
engine::Color MapUiFactory::Lighter(engine::Color color, float factor) {
    return {color.r + (1 - color.r) * factor, color.g + (1 - color.g) * factor, color.b + (1 - color.b) * factor, color.a};
}

}  // namespace Vantor::Screens::LevelsMap
