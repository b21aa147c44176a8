/*
 * Names the scroll directions and ties the shared conflict logic to the engine scroll view found
 * on the same object.
 */
#include "foundation/ui/ScrollConflictManager.h"

namespace Vantor::UI {

const ::Vantor::EnumNames<ScrollDirection>& EnumTable(ScrollDirection) {
    static constexpr ::Vantor::EnumNames<ScrollDirection>::Entry entries[] = {{ScrollDirection::NONE, "NONE"},
                                                                             {ScrollDirection::VERTICAL, "VERTICAL"},
                                                                             {ScrollDirection::HORIZONTAL, "HORIZONTAL"},
                                                                             {ScrollDirection::BOTH, "BOTH"}};
    static const ::Vantor::EnumNames<ScrollDirection> table{entries};
    return table;
}

void ScrollConflictManager::GetScrollRect() {
    _myScrollRect = GetComponent<engine::ScrollRect>();
    // The direction is taken once per lookup, so a later change of the view's axes is noticed only
    // when this runs again. The lookup result is passed on even when it is null.
    _myScrollDirection = DetectDirection(_myScrollRect.Get());
}

void ScrollConflictManager::SetOwnEnabled(bool enabled) {
    if (_myScrollRect) _myScrollRect->SetEnabled(enabled);
}

}  // namespace Vantor::UI
