/*
 * The stop needs both behaviour and handle; the reset happens regardless, so a repeated call finds
 * an empty handle.
 */
#include "foundation/MonoBehaviourExtensions.h"

namespace Vantor {

void MonoBehaviourExtensions::StopCoroutineSafely(engine::Behaviour* behaviour, engine::Coroutine& routine) {
    if (behaviour && routine) behaviour->StopCoroutine(routine);
    routine = engine::Coroutine();
}

}  // namespace Vantor
