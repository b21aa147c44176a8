/*
 * Invokes on each watched action, so one action completes the sequence.
 */
#include "foundation/InvokeActionHandler.h"

namespace Vantor {

void InvokeActionHandler::Action() { Invoke(); }

void InvokeActionHandler::Break() {}

}  // namespace Vantor
