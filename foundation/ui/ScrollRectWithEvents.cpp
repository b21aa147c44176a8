/*
 * Forwards each drag phase to the base class first, then hands the same event data to the
 * listeners; without the base call, dragging would no longer reach the scroll view's own handling.
 */
#include "foundation/ui/ScrollRectWithEvents.h"

namespace Vantor::UI {

void ScrollRectWithEvents::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnBeginDrag(eventData);
    onBeginDrag.Invoke(eventData);
}

void ScrollRectWithEvents::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnDrag(eventData);
    onDrag.Invoke(eventData);
}

void ScrollRectWithEvents::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    onEndDrag.Invoke(eventData);
}

}  // namespace Vantor::UI
