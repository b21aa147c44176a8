#pragma once
// Stops a routine when it is set and always clears the handle.
#include "engine/core/Behaviour.h"

namespace Vantor {

class MonoBehaviourExtensions {
public:
    static void StopCoroutineSafely(engine::Behaviour* behaviour, engine::Coroutine& routine);
};

}  // namespace Vantor
