/*
 * Looks up a callback by event name and runs it, then raises onEvent whether or not one was found.
 */
#include "foundation/ui/AnimatorEventReceiver.h"

namespace Vantor::Extensions {

void AnimatorEventReceiver::SendAnimationEvent(const std::string& param) {
    if (auto found = _events.find(param); found != _events.end() && found->second) found->second();
    onEvent.Invoke(param);
}

void AnimatorEventReceiver::AddHandler(const std::string& param, std::function<void()> callback, bool override) {
    // An empty name or an empty callback leaves the existing registration untouched.
    if (param.empty() || !callback) return;
    auto& registered = _events[param];
    if (!override || !registered) {
        registered = std::move(callback);
        return;
    }
    // The old callback moves into the new one, so adding A, B and C with override set runs them in
    // that order.
    registered = [first = std::move(registered), second = std::move(callback)] {
        first();
        second();
    };
}

}  // namespace Vantor::Extensions
