/*
 * Builds integer tweens around a shared counter: the engine animates the counter, and an update
 * callback passes its value on. DoNumberText is DoNumber with a callback that writes to a label.
 */
#include "foundation/ui/TweenersExtensions.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace Vantor::UI {

engine::Tween TweenersExtensions::DoNumber(int startValue, int finishValue, float duration,
                                           std::function<void(int)> setValue) {
    // Shared by the lambdas on the heap, because the tween runs on after this function returns and
    // a local would dangle.
    auto current = std::make_shared<int>(startValue);
    engine::Tween tween = engine::Tween::To([current] { return *current; }, [current](int v) { *current = v; },
                                            finishValue, duration);
    if (setValue) tween.OnUpdate([current, setValue = std::move(setValue)] { setValue(*current); });
    return tween;
}

engine::Tween TweenersExtensions::DoNumberText(engine::Text* label, int startValue, int finishValue, float duration) {
    engine::Ref<engine::Text> target = label;
    engine::Tween tween = DoNumber(startValue, finishValue, duration, [target](int value) {
        if (target) target->SetText(std::to_string(value));
    });
    // With a null label the tween still counts but writes nothing.
    if (label) tween.SetTarget(label);
    return tween;
}

}  // namespace Vantor::UI
