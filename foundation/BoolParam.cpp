/*
 * Keeps one flag, which both actions write non-silently while ignoring their argument.
 */
#include "foundation/BoolParam.h"

namespace Vantor {

bool BoolParam::IsActive() const { return _value; }

void BoolParam::OnActiveAction(const std::any&) { SetValue(true, false); }

void BoolParam::OnInactiveAction(const std::any&) { SetValue(false, false); }

}  // namespace Vantor
