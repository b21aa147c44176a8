#pragma once
// The root of a full-screen overlay that lives above every scene: its own canvas, sorted above the
// scene canvases, scaled like them (AddScaler), kept across scene loads.
#include "engine/core/Color.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Vantor::UI {

class OverlayRoot {
public:
    // Sorting orders of the overlays, above the screens and popups of the scenes.
    static constexpr int MessageDialogOrder = 900;
    static constexpr int ActivityIndicatorOrder = 950;
    static constexpr int FadeScreenOrder = 1000;

    // A new inactive root with its canvas; activate it once its components are set up.
    static engine::GameObject* Create(const char* name, int sortingOrder);
    static engine::Canvas* CanvasOf(engine::GameObject* root);
    // The scaler of every screen canvas of the game: the 1080x1920 reference expanded, so the whole
    // reference shows in any window and the canvas grows along the window's longer side.
    static engine::CanvasScaler* AddScaler(engine::GameObject* canvasRoot);
    // A full-screen image under `parent` that catches every touch.
    static engine::Image* Cover(engine::Transform* parent, const char* name, engine::Color color);
};

}  // namespace Vantor::UI
