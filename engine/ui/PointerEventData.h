#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class GameObject;
class Graphic;
class Canvas;
class Camera;

// What a raycast through the canvases hit.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Camera* eventCamera = nullptr;  // null for overlay canvases
    Vector2 screenPosition;
    Vector3 worldPosition;
    int depth = 0;  // draw order, higher is on top
    bool IsValid() const { return gameObject != nullptr; }
};

// One pointer (the mouse or a touch) as the event system tracks it, handed to every handler.
// Positions are screen pixels, origin at the bottom-left.
class PointerEventData
{
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;  // -1 the left mouse button, 0.. touches
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object under the pointer that got the enter
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> pointerClick;
    std::vector<Ref<GameObject>> hovered;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    // A handler that uses the event stops it from bubbling further where that applies.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }

private:
    bool used_ = false;
};

} // namespace engine
