/*
 * Kills tweens and sequences only while they are active, so a null or finished one may be passed.
 */
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void SequenceExtensions::SafeKill(engine::Sequence& sequence, bool complete) {
    if (IfSafeActive(sequence)) sequence.Kill(complete);
}

void SequenceExtensions::SafeKill(engine::Tween& tween, bool complete) {
    if (IfSafeActive(tween)) tween.Kill(complete);
}

}  // namespace Vantor::UI
