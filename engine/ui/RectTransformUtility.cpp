/*
 * Maps points between the screen, the world and a rect's local space. The pointer test runs as a
 * chain: screen to world, world to the rect's plane, plane to local, then a comparison with the
 * rect. A null rect fails at the plane step, and the callers pass that false on. ScreenCenter goes
 * the other way and finds the canvas itself instead of taking a camera.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (!camera)
        return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 RectTransformUtility::ScreenToWorld(const Camera* camera, Vector2 screen)
{
    if (!camera)
        return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    if (!rect)
        return false;
    // Orthographic views look straight down z: the point lands on the rect's plane at its z.
    Vector3 w = ScreenToWorld(camera, screenPoint);
    // Overwrites the z of the conversion, which was made with a screen depth of 0.
    w.z = rect->Position().z;
    worldPoint = w;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    // On failure localPoint stays untouched, so callers must check the result before they read it.
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Rect r = rect->GetRect();
    // The comparison is in local space, where the rect's own rotation and scale are already
    // undone; points exactly on an edge count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect)
{
    if (!rect)
        return {};
    const Vector3 world = rect->TransformPoint(rect->GetRect().Center());
    const Canvas* canvas = rect->GetComponentInParent<Canvas>(true);
    return canvas ? canvas->WorldToScreen(world) : Vector2{world.x, world.y};
}

} // namespace engine
