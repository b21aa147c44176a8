#pragma once

#include "engine/tween/Tween.h"

namespace Vantor::UI {

// Null-safe running test and stop of a tween or a sequence.
class SequenceExtensions {
public:
    static bool IfSafeActive(const engine::Sequence& sequence) { return !sequence.IsNull() && sequence.IsActive(); }
    static bool IfSafeActive(const engine::Tween& tween) { return !tween.IsNull() && tween.IsActive(); }

    // Kills it when it still runs; with `complete`, first jumps to its end and runs its callbacks.
    static void SafeKill(engine::Sequence& sequence, bool complete = false);
    static void SafeKill(engine::Tween& tween, bool complete = false);
};

}  // namespace Vantor::UI
