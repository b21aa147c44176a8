/*
 * Counts opens and closes: two opens and one close leave 1, still active, and a close at 0 is
 * ignored.
 */
#include "foundation/IntParam.h"

namespace Vantor {

bool IntParam::IsActive() const { return _value != 0; }

void IntParam::OnActiveAction(const std::any&) {
    if (_value == 0)
        SetValue(1, false);
    else
        ++_value;
}

void IntParam::OnInactiveAction(const std::any&) {
    if (_value <= 0) return;
    if (_value == 1)
        SetValue(0, false);
    else
        --_value;
}

}  // namespace Vantor
