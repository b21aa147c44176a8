#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

// Integer number tweens, optionally written into a label.
class TweenersExtensions {
public:
    // Counts from start to finish over `duration`; `setValue` gets the value after every update.
    static engine::Tween DoNumber(int startValue, int finishValue, float duration, std::function<void(int)> setValue);
    // The same, writing the plain decimal text into the label (bound to it).
    static engine::Tween DoNumberText(engine::Text* label, int startValue, int finishValue, float duration);
};

}  // namespace Vantor::UI
