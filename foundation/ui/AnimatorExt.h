#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vantor::Extensions {

// Animator parameters set safely: at once on a ready animator, else as soon as it is ready
// (or after about 3 s of waiting); nothing when the animator is gone by then.
class AnimatorExt {
public:
    static constexpr float WaitBudget = 3.0f;

    static void SetTriggerSafe(engine::Animator* animator, const std::string& triggerName);
    static void SetTriggerSafe(engine::Animator* animator, int triggerId);
    static void ResetTriggerSafe(engine::Animator* animator, const std::string& triggerName);
    static void ResetTriggerSafe(engine::Animator* animator, int triggerId);
    static void SetBoolSafe(engine::Animator* animator, const std::string& boolName, bool boolValue);
    static void SetBoolSafe(engine::Animator* animator, int boolId, bool boolValue);
    static void SetIntegerSafe(engine::Animator* animator, const std::string& integerName, int integerValue);
    static void SetIntegerSafe(engine::Animator* animator, int integerId, int integerValue);
    static void SetFloatSafe(engine::Animator* animator, const std::string& floatName, float floatValue);
    static void SetFloatSafe(engine::Animator* animator, int floatId, float floatValue);

    static engine::Routine WaitAnimatorInitialize(engine::Ref<engine::Animator> animator, std::function<void()> callback);

private:
    static void Apply(engine::Animator* animator, std::function<void(engine::Animator&)> apply);
};

}  // namespace Vantor::Extensions
