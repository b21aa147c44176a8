#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A component beside an animator that hears its animation events by name.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

struct AnimatorStateInfo
{
    std::string name;
    float normalizedTime = 0;  // 1 = one full length played (grows past 1)
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

// Plays a controller on its object: the current state's curves drive properties of the object and
// its children, events fire once each time their normalized time is crossed (delivered to the
// IAnimationEventReceiver components of the object and to onEvent), and transitions move between
// states by their conditions on the parameters. A transition with a duration makes its target
// current at once and cross-fades the curves of the state it left into it over the duration; the
// left state keeps playing (and firing its events) until the blend ends.
class Animator : public Behaviour
{
public:
    Event<const std::string&> onEvent;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Scaled game time unless set to unscaled.
    bool UnscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool value) { unscaled_ = value; }

    // A controller is set and the animator has run its first step.
    bool IsInitialized() const { return initialized_; }
    bool HasState(const std::string& stateName) const;

    // Jumps to a state at a normalized time (0 = start).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Ids of parameter names (as the usual hash API).
    static int StringToHash(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetFloat(int id, float value);

    // Advances by a time step (the engine calls this each frame after Update).
    void Step(float deltaTime);
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The state a transition left, still blending out.
    struct Leaving
    {
        int state = -1;
        float normalized = 0;
        float elapsed = 0;   // seconds of the blend played
        float duration = 0;  // seconds
    };
    struct Sampled
    {
        Transform* target;
        AnimatorController::Property property;
        float value[4];
    };

    const std::string* NameForHash(int id) const;
    void Enter(int state, float normalizedTime);
    void Enter(int state, float normalizedTime, const Leaving& leaving);
    void SampleState(int state, float normalized, std::vector<Sampled>& out);
    void ApplyCurves();
    // Advances the leaving state; false when a handler destroyed the animator or played a state.
    bool StepLeaving(float deltaTime);
    // False when a handler destroyed the animator.
    bool FireEvents(int state, float fromNormalized, float toNormalized, bool entered);
    bool TryTransitions(float previousNormalized, bool entered);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, float> values_;
    Leaving leaving_;
    std::vector<Sampled> sampled_;
    std::vector<Sampled> sampledLeaving_;
    int state_ = -1;
    float normalized_ = 0;
    float speed_ = 1.0f;
    bool unscaled_ = false;
    bool initialized_ = false;
    bool justEntered_ = false;
};

} // namespace engine
