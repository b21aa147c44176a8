/*
 * Fits the shared conflict manager to Scroller: GetScrollRect caches the component and its axis,
 * and SetOwnEnabled switches that component on or off.
 */
#include "foundation/ui/ScrollerConflictManager.h"

namespace Vantor::UI {

ScrollDirection ScrollerConflictManager::DetectDirection(const Scroller* scroller) {
    if (!scroller) return ScrollDirection::NONE;
    switch (scroller->ScrollDirection()) {
        case Scroller::Direction::Vertical:
        case Scroller::Direction::BottomToTop: return ScrollDirection::VERTICAL;
        case Scroller::Direction::Horizontal:
        case Scroller::Direction::RightToLeft: return ScrollDirection::HORIZONTAL;
    }
    // Reached only by a value outside the four named directions.
    return ScrollDirection::NONE;
}

void ScrollerConflictManager::GetScrollRect() {
    _myScrollRect = GetComponent<Scroller>();
    // The axis is read once, so a later SetScrollDirection is not noticed until this runs again.
    _myScrollDirection = DetectDirection(_myScrollRect.Get());
}

void ScrollerConflictManager::SetOwnEnabled(bool enabled) {
    if (_myScrollRect) _myScrollRect->SetEnabled(enabled);
}

}  // namespace Vantor::UI
