/*
 * Accepts a pointer when it falls within this object's rect, seen through the given event camera.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera)
{
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

} // namespace engine
