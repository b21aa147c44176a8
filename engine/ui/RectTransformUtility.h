#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom-left), world space and rects. The camera is
// the one that shows the rect's canvas; null means an overlay canvas (world = screen pixels).
class RectTransformUtility
{
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector3 ScreenToWorld(const Camera* camera, Vector2 screen);
    // A screen point in the rect's local space (on the rect's plane); false when it cannot map.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
    // A rect's centre on the screen, through the camera of its canvas.
    static Vector2 ScreenCenter(const RectTransform* rect);
};

} // namespace engine
