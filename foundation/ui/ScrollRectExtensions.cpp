/*
 * Works out the content position that would bring a child of a scroll view into view, in local
 * units or as a fraction of the viewport. Neither method scrolls anything; applying the result is
 * up to the caller.
 */
#include "foundation/ui/ScrollRectExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vantor::UI {

engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(engine::ScrollRect* scrollRect,
                                                                           engine::RectTransform* child) {
    if (!scrollRect || !child) return {};
    // Settles pending layout first, since the positions read below could otherwise be stale.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 viewport = scrollRect->Viewport()->LocalPosition();
    const engine::Vector3 local = child->LocalPosition();
    // A viewport at (0, 10) and a child at (300, -50) give (-300, 40).
    return engine::Vector2(-(viewport.x + local.x), -(viewport.y + local.y));
}

engine::Vector2 ScrollRectExtensions::GetNormalizedToPositionToBringChildIntoView(engine::ScrollRect* scrollRect,
                                                                                 engine::RectTransform* child) {
    const engine::Vector2 position = GetSnapToPositionToBringChildIntoView(scrollRect, child);
    if (!scrollRect) return position;
    const engine::Vector2 size = scrollRect->Viewport()->GetRect().Size();
    // An axis without size gives 0 instead of a division by zero. The result is not clamped: -300
    // over a width of 600 is -0.5.
    return engine::Vector2(size.x != 0 ? position.x / size.x : 0, size.y != 0 ? position.y / size.y : 0);
}

}  // namespace Vantor::UI
