/*
 * Changes animator parameters at once when the animator is ready, and otherwise postpones the
 * change until it is. The public setters wrap their change in a lambda and pass it to Apply, which
 * runs it directly or hands it to WaitAnimatorInitialize on a global routine. A postponed change
 * is applied after the setter has returned, so callers cannot count on it being visible straight
 * away.
 */
#include "foundation/ui/AnimatorExt.h"

#include "engine/core/Time.h"
#include "foundation/CoroutineExecutor.h"

namespace Vantor::Extensions {

void AnimatorExt::Apply(engine::Animator* animator, std::function<void(engine::Animator&)> apply) {
    if (animator && animator->IsInitialized()) {
        apply(*animator);
        return;
    }
    // A Ref is captured instead of the pointer because the animator may be destroyed while the
    // routine waits; the change is then dropped. A null animator takes this path too and ends
    // without effect.
    engine::Ref<engine::Animator> target = animator;
    CoroutineExecutor::GlobalExecute(WaitAnimatorInitialize(target, [target, apply = std::move(apply)] {
        if (target) apply(*target);
    }));
}

engine::Routine AnimatorExt::WaitAnimatorInitialize(engine::Ref<engine::Animator> animator, std::function<void()> callback) {
    float budget = WaitBudget;
    // Waiting stops when the animator is ready, is gone, or has used up the budget, which shrinks
    // by the frame time: a frame of 0.02 s takes 0.02 off.
    while (animator && !animator->IsInitialized() && budget > 0) {
        co_await engine::NextFrame();
        budget -= engine::Time::DeltaTime();
    }
    // Runs after a timeout as well, so Apply's change is then tried on an animator that is not yet
    // initialized.
    if (callback) callback();
}

void AnimatorExt::SetTriggerSafe(engine::Animator* animator, const std::string& triggerName) {
    // The name is captured by value because the lambda may run after the caller's string is gone.
    Apply(animator, [triggerName](engine::Animator& a) { a.SetTrigger(triggerName); });
}
void AnimatorExt::SetTriggerSafe(engine::Animator* animator, int triggerId) {
    Apply(animator, [triggerId](engine::Animator& a) { a.SetTrigger(triggerId); });
}
void AnimatorExt::ResetTriggerSafe(engine::Animator* animator, const std::string& triggerName) {
    Apply(animator, [triggerName](engine::Animator& a) { a.ResetTrigger(triggerName); });
}
void AnimatorExt::ResetTriggerSafe(engine::Animator* animator, int triggerId) {
    Apply(animator, [triggerId](engine::Animator& a) { a.ResetTrigger(triggerId); });
}
void AnimatorExt::SetBoolSafe(engine::Animator* animator, const std::string& boolName, bool boolValue) {
    // The value is fixed at the time of the call, so a postponed change applies what was asked for
    // then.
    Apply(animator, [boolName, boolValue](engine::Animator& a) { a.SetBool(boolName, boolValue); });
}
void AnimatorExt::SetBoolSafe(engine::Animator* animator, int boolId, bool boolValue) {
    Apply(animator, [boolId, boolValue](engine::Animator& a) { a.SetBool(boolId, boolValue); });
}
void AnimatorExt::SetIntegerSafe(engine::Animator* animator, const std::string& integerName, int integerValue) {
    Apply(animator, [integerName, integerValue](engine::Animator& a) { a.SetInteger(integerName, integerValue); });
}
void AnimatorExt::SetIntegerSafe(engine::Animator* animator, int integerId, int integerValue) {
    Apply(animator, [integerId, integerValue](engine::Animator& a) { a.SetInteger(integerId, integerValue); });
}
void AnimatorExt::SetFloatSafe(engine::Animator* animator, const std::string& floatName, float floatValue) {
    Apply(animator, [floatName, floatValue](engine::Animator& a) { a.SetFloat(floatName, floatValue); });
}
void AnimatorExt::SetFloatSafe(engine::Animator* animator, int floatId, float floatValue) {
    Apply(animator, [floatId, floatValue](engine::Animator& a) { a.SetFloat(floatId, floatValue); });
}

}  // namespace Vantor::Extensions
