/*
 * Builds the ghost helper out of plain shapes and wires it to its manager. The root carries the
 * manager and a canvas group for the whole helper; below it one figure node holds the drawing, the
 * countdown panel and the start button. The manager receives the root, the figure and the timer
 * separately, so each can be moved, hidden or faded without the others being rebuilt. Sizes and
 * offsets in the figure derive from Size, apart from the heights of the timer, the font sizes and
 * the button's size.
 */
#include "gameplay/screen/TovinHintManagerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupWidgets.h"
#include "puzzle/TovinHintManager.h"
#include "foundation/ui/UIShape.h"

namespace Vantor::Words {

namespace {

using Palette = UI::Palette;

constexpr engine::Color Sheet{0.97f, 0.97f, 1.0f, 0.95f};
constexpr engine::Color Eye{0.2f, 0.16f, 0.3f, 1};

engine::Image* Shape(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                     engine::Image::Shape shape, engine::Color color) {
    // The corner radius is half the width, so the 120 wide body gets a radius of 60.
    return UI::UIShape::Add(parent, name, size, color, shape, size.x * 0.5f, position);
}

// A friendly sheet ghost: round head over a rounded body with a wavy hem, two eyes.
void DrawGhost(engine::Transform* figure) {
    // With Size 150 the body is 120 by 105 centred at y -18, and the head is a circle of 120
    // centred at y 15, so the two overlap and read as one outline.
    const float s = TovinHintManagerPrefab::Size;
    Shape(figure, "Body", {s * 0.8f, s * 0.7f}, {0, -s * 0.12f}, engine::Image::Shape::RoundedRectangle, Sheet);
    Shape(figure, "Head", {s * 0.8f, s * 0.8f}, {0, s * 0.1f}, engine::Image::Shape::Circle, Sheet);
    // Three circles of 40.5 sit at x -40.5, 0 and 40.5. Spacing equals diameter, so they just
    // touch and together span 121.5, about the body's 120. Their centres at y -67.5 lie near the
    // body's lower edge at -70.5, which leaves the lower halves showing as waves.
    for (int i = -1; i <= 1; ++i)
        Shape(figure, "Hem", {s * 0.27f, s * 0.27f}, {i * s * 0.27f, -s * 0.45f}, engine::Image::Shape::Circle, Sheet);
    // The eyes mirror each other at x -22.5 and 22.5, a little above the centre of the head.
    for (int side : {-1, 1})
        Shape(figure, "Eye", {s * 0.13f, s * 0.17f}, {side * s * 0.15f, s * 0.12f}, engine::Image::Shape::Circle, Eye);
}

}  // namespace

TovinHintManager* TovinHintManagerPrefab::Build(engine::Transform* parent, engine::Vector2 position,
                                                engine::Vector2 lowered) {
    engine::GameObject* root = PopupWidgets::Node(parent, "TovinHintManager", {Size, Size * 1.5f}, position);
    auto* group = root->AddComponent<engine::CanvasGroup>();

    // The timer and the button are children of the figure, not of the root, so they follow
    // whatever is done to the ghost.
    engine::GameObject* figure = PopupWidgets::Node(root->GetTransform(), "Tovin", {Size, Size * 1.5f});
    DrawGhost(figure->GetTransform());

    engine::GameObject* timer = PopupWidgets::Panel(figure->GetTransform(), "Timer", {Size * 0.9f, 56},
                                                    {0, -Size * 0.5f}, Palette::Backdrop, Palette::Gold);
    // A second group lets the countdown fade on its own; its alpha is separate from that of the
    // root's group.
    auto* timerGroup = timer->AddComponent<engine::CanvasGroup>();
    engine::Text* timerText = PopupWidgets::Label(timer->GetTransform(), "Seconds", "", 36, engine::Color::White(),
                                                  {Size * 0.85f, 52}, {0, 0}, true);
    engine::Button* start =
        PopupWidgets::RoundButton(figure->GetTransform(), "Activate", "▶", 64, {Size * 0.45f, -Size * 0.55f},
                                  Palette::Green);

    auto* manager = root->AddComponent<TovinHintManager>();
    manager->_mainRectTransform = root->GetRectTransform();
    manager->_mainCanvasGroup = group;
    manager->_timerText = timerText;
    manager->_timerCanvasGroup = timerGroup;
    manager->_activateButton = start;
    manager->_tovnItem = figure;
    // This must be the same point the root was placed at above, or the manager's idea of the
    // resting place would differ from where the ghost starts.
    manager->_defaultPosition = position;
    manager->_bottomPosition = lowered;
    return manager;
}

}  // namespace Vantor::Words
