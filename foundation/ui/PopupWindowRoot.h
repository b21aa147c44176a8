#pragma once
// The parts every popup window built in code shares: an inactive root with its own canvas (sorted
// above the scene, or a scene root with its own scaler), the faded group and the dimming backdrop;
// the card's pop in and out; and the wiring of those parts into the popup.
#include "engine/core/Color.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vantor::UI {

class IPopupScreen;
class ScreenTweener;

struct PopupWindowRoot {
    static constexpr engine::Color DefaultFade{0.08f, 0.05f, 0.12f, 0};

    engine::GameObject* root = nullptr;
    engine::GameObject* main = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* mainGroup = nullptr;
    engine::Image* fade = nullptr;

    static PopupWindowRoot Create(engine::Transform* parent, const char* name, int sortingOrder,
                                  engine::Color fadeColor = DefaultFade);
    // Only the inactive root with its canvas.
    static engine::GameObject* CanvasRoot(engine::Transform* parent, const char* name, int sortingOrder);
    // The card grows from 0.7 with a slight overshoot in 0.35 s and shrinks back in 0.25 s.
    ScreenTweener* AddPopTweener(engine::RectTransform* card) const;
    // Wires the parts into the popup (a null close button adds none) and hides the banner while it is
    // open; the builder wakes the root once the popup's own fields are set.
    void Wire(IPopupScreen* popup, ScreenTweener* tweener, engine::Button* close) const;
};

}  // namespace Vantor::UI
