/*
 * Turns states, time and parameters into property values on an object and its children. UpdateAll
 * calls Step on the enabled animators; Step advances the current state and the one being left,
 * writes the curves, fires the events and only then tries transitions. Parameters of all types are
 * kept as floats in one map, which SetController fills and transitions read. Event handlers may
 * destroy the animator or play another state in the middle of a step, so Step checks for both
 * before it goes on.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Holds the enabled animators: OnEnable adds to it and OnDisable removes. Being a local static, it
// is built on first use, whatever the order of static initialisation elsewhere.
std::vector<Animator*>& Live()
{
    static std::vector<Animator*> all;
    return all;
}
} // namespace

void Animator::OnEnable() { Live().push_back(this); }

void Animator::OnDisable() { std::erase(Live(), this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    controller_ = std::move(controller);
    values_.clear();
    // With no state and the flag cleared, the next Step enters the default state, unless Play has
    // picked one by then.
    state_ = -1;
    initialized_ = false;
    if (!controller_)
        return;
    for (const auto& p : controller_->parameters)
        values_[p.name] = p.defaultValue;
}

bool Animator::HasState(const std::string& stateName) const
{
    return controller_ && controller_->StateIndex(stateName) >= 0;
}

// An unknown state name is ignored. Playing the current state again restarts it, and any
// cross-fade in progress is dropped, because this Enter overload passes an empty Leaving.
void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime)
{
    if (!controller_)
        return;
    const int index = controller_->StateIndex(stateName);
    if (index >= 0)
        Enter(index, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) { Enter(state, normalizedTime, Leaving{}); }

// Writes the curves at once, so the object shows the new state before the next Step. justEntered_
// lets that Step also count events and exit times lying exactly at or before the entry time.
void Animator::Enter(int state, float normalizedTime, const Leaving& leaving)
{
    leaving_ = leaving;
    state_ = state;
    normalized_ = normalizedTime;
    justEntered_ = true;
    ApplyCurves();
}

// Before a state is entered this gives the default info with an empty name. During a cross-fade it
// describes the state being entered, not the one being left.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const
{
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0)
        return info;
    const auto& s = controller_->states[static_cast<std::size_t>(state_)];
    info.name = s.name;
    info.normalizedTime = normalized_;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// std::hash results may differ between library implementations and program runs, so use ids only
// within the running program and don't save them.
int Animator::StringToHash(const std::string& name) { return static_cast<int>(std::hash<std::string>{}(name)); }

// Hashes the parameter names in map order until one matches; if two names share a hash, the first
// in that order wins. The pointer is to a map key and lasts until SetController clears the map.
const std::string* Animator::NameForHash(int id) const
{
    for (const auto& [name, value] : values_)
        if (StringToHash(name) == id)
            return &name;
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) { SetFloat(name, 1.0f); }
void Animator::ResetTrigger(const std::string& name) { SetFloat(name, 0.0f); }
void Animator::SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(const std::string& name) const { return GetFloat(name) != 0.0f; }
// Integers are stored as floats, which hold whole numbers exactly up to 16777216.
void Animator::SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }

void Animator::SetFloat(const std::string& name, float value)
{
    // Only the controller's parameters exist.
    if (auto it = values_.find(name); it != values_.end())
        it->second = value;
}

// An unknown name reads as 0, so GetBool gives false for it and an IfNot condition on it holds.
float Animator::GetFloat(const std::string& name) const
{
    auto it = values_.find(name);
    return it == values_.end() ? 0.0f : it->second;
}

// Finds the name for the id and calls the overload that takes a name; an id that matches no
// parameter does nothing.
#define PELLOW_BY_HASH(call)                                                                                             \
    if (const std::string* name = NameForHash(id))                                                                       \
        call;
void Animator::SetTrigger(int id) { PELLOW_BY_HASH(SetTrigger(*name)) }
void Animator::ResetTrigger(int id) { PELLOW_BY_HASH(ResetTrigger(*name)) }
void Animator::SetBool(int id, bool value) { PELLOW_BY_HASH(SetBool(*name, value)) }
void Animator::SetInteger(int id, int value) { PELLOW_BY_HASH(SetInteger(*name, value)) }
void Animator::SetFloat(int id, float value) { PELLOW_BY_HASH(SetFloat(*name, value)) }
#undef PELLOW_BY_HASH

void Animator::SampleState(int state, float normalized, std::vector<Sampled>& out)
{
    out.clear();
    const auto& s = controller_->states[static_cast<std::size_t>(state)];
    // A looping state at 2.25 samples at 0.25, while a non-looping one at 1.4 is held at 1, its
    // final pose.
    const float cycle = s.loop ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0f, 1.0f);
    const float time = cycle * s.length;
    for (const auto& curve : s.curves) {
        // The child is looked up again on each sample, so a curve whose child is absent is skipped
        // and takes effect once the child exists.
        Transform* target = curve.path.empty() ? GetTransform() : GetTransform()->Find(curve.path);
        if (!target)
            continue;
        Sampled& sample = out.emplace_back(Sampled{target, curve.property, {}});
        curve.Sample(time, sample.value);
    }
}

void Animator::ApplyCurves()
{
    if (!controller_ || state_ < 0)
        return;
    SampleState(state_, normalized_, sampled_);
    if (leaving_.state >= 0) {
        // Cross-fade: properties both states drive move linearly from the left state's values;
        // the others follow the one state that drives them.
        SampleState(leaving_.state, leaving_.normalized, sampledLeaving_);
        // The duration is above zero here, since TryTransitions fills Leaving only then. With 0.1
        // of 0.4 seconds played the weight is 0.25, so a value going from 10 to 20 is written as
        // 12.5.
        const float weight = std::clamp(leaving_.elapsed / leaving_.duration, 0.0f, 1.0f);
        for (const Sampled& from : sampledLeaving_) {
            auto to = std::find_if(sampled_.begin(), sampled_.end(), [&](const Sampled& s) {
                return s.target == from.target && s.property == from.property;
            });
            if (to == sampled_.end()) {
                sampled_.push_back(from);
                continue;
            }
            for (int i = 0; i < 4; ++i)
                to->value[i] = from.value[i] + (to->value[i] - from.value[i]) * weight;
        }
    }
    for (const Sampled& sample : sampled_) {
        const float* v = sample.value;
        Transform* target = sample.target;
        switch (sample.property) {
        case AnimatorController::Property::Position:
            if (RectTransform* rt = target->GetRectTransform())
                rt->SetAnchoredPosition3D({v[0], v[1], v[2]});
            else
                target->SetLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatorController::Property::Scale:
            target->SetLocalScale({v[0], v[1], v[2]});
            break;
        case AnimatorController::Property::Rotation:
            target->SetLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case AnimatorController::Property::Alpha:
            // A canvas group takes the alpha in preference to a graphic on the same object.
            if (auto* group = target->GetComponent<CanvasGroup>())
                group->SetAlpha(v[0]);
            else if (auto* graphic = target->GetComponent<Graphic>())
                graphic->SetAlpha(v[0]);
            break;
        case AnimatorController::Property::Color:
            if (auto* graphic = target->GetComponent<Graphic>())
                graphic->SetColor(Color(v[0], v[1], v[2], v[3]));
            break;
        }
    }
}

// Fires the events in the span from `from` (excluded) to `to` (included), so that two adjoining
// steps don't both fire one; on the first step after entry `from` is included too, or an event at
// 0 would be lost. A handler that plays another state doesn't stop the rest of this pass.
bool Animator::FireEvents(int state, float from, float to, bool entered)
{
    const auto& s = controller_->states[static_cast<std::size_t>(state)];
    if (s.events.empty())
        return true;
    // A looping state's time keeps growing, so each cycle touched is checked. Going from 0.9 to
    // 1.2 covers cycles 0 and 1, and an event at 0.1 fires once, at 1.1.
    const int firstCycle = s.loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastCycle = s.loop ? static_cast<int>(std::floor(to)) : 0;
    const Ref<Animator> alive(this);
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& e : s.events) {
            const float at = static_cast<float>(cycle) + e.normalizedTime;
            const bool crossed = (at > from || (entered && at >= from)) && at <= to;
            if (!crossed)
                continue;
            for (const auto& component : GetGameObject()->Components())
                if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get()))
                    receiver->OnAnimationEvent(e.name);
            // onEvent is a member, so it must not be touched if a receiver has destroyed the
            // animator.
            if (!alive)
                return false;
            onEvent.Invoke(e.name);
            if (!alive)
                return false;
        }
    }
    return true;
}

// With no conditions this is true, which lets a transition that has only an exit time pass.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const
{
    using M = AnimatorController::ConditionMode;
    for (const auto& c : t.conditions) {
        const float v = GetFloat(c.parameter);
        bool ok = false;
        switch (c.mode) {
        case M::If: ok = v != 0; break;
        case M::IfNot: ok = v == 0; break;
        case M::Greater: ok = v > c.threshold; break;
        case M::Less: ok = v < c.threshold; break;
        case M::Equals: ok = v == c.threshold; break;
        case M::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Takes the first transition in controller order that fits, at most one per call.
bool Animator::TryTransitions(float previousNormalized, bool entered)
{
    const std::string& current = controller_->states[static_cast<std::size_t>(state_)].name;
    for (const auto& t : controller_->transitions) {
        const bool fromHere = t.from == current || t.from.empty() || t.from == "Any";
        if (!fromHere || (t.conditions.empty() && !t.hasExitTime))
            continue;
        // Without this, a transition from any state would restart its own target for as long as
        // its conditions held.
        if ((t.from.empty() || t.from == "Any") && t.to == current)
            continue;
        // Passes only on the step that crosses the exit time: for 0.9, a move from 0.85 to 0.95
        // counts but the next step doesn't. A state entered beyond its exit time gets one chance
        // on its first step.
        if (t.hasExitTime && !(normalized_ >= t.exitTime && (previousNormalized < t.exitTime || entered)))
            continue;
        // Target and conditions are checked before triggers are reset, so a transition that isn't
        // taken leaves its triggers set.
        const int target = controller_->StateIndex(t.to);
        if (target < 0 || !ConditionsHold(t))
            continue;
        // A transition uses up the triggers it tested.
        for (const auto& c : t.conditions)
            for (const auto& p : controller_->parameters)
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger)
                    values_[p.name] = 0;
        // Must be filled before Enter overwrites state_ and normalized_. With no duration it stays
        // empty and the change is a cut.
        Leaving leaving;
        if (t.duration > 0)
            leaving = {state_, normalized_, 0.0f, t.duration};
        Enter(target, 0.0f, leaving);
        return true;
    }
    return false;
}

void Animator::Step(float deltaTime)
{
    if (!controller_ || controller_->states.empty())
        return;
    if (!initialized_) {
        initialized_ = true;
        if (state_ < 0) {
            const int index = controller_->StateIndex(controller_->defaultState);
            // An unknown default state name falls back to the first state.
            Enter(index < 0 ? 0 : index, 0.0f);
        }
    }
    const auto& s = controller_->states[static_cast<std::size_t>(state_)];
    const float previous = normalized_;
    // Time is counted in state lengths: 0.5 seconds at speed 1, with state speed 2 and length 4,
    // adds 0.25.
    normalized_ += deltaTime * speed_ * s.speed / s.length;
    const int before = state_;
    // Runs before ApplyCurves so that the blend weight matches this step. After false the animator
    // may be gone, so no member is touched.
    if (!StepLeaving(deltaTime))
        return;
    ApplyCurves();
    if (!FireEvents(state_, previous, normalized_, justEntered_) || state_ != before)
        return;  // destroyed, or an event handler played another state
    // Copied and cleared before TryTransitions, because entering a state there sets the flag again
    // for that state.
    const bool entered = justEntered_;
    justEntered_ = false;
    if (TryTransitions(previous, entered))
        ApplyCurves();
}

bool Animator::StepLeaving(float deltaTime)
{
    if (leaving_.state < 0)
        return true;
    const auto& s = controller_->states[static_cast<std::size_t>(leaving_.state)];
    // The left state plays on up to the end of the blend, not past it.
    const float step = std::min(deltaTime * speed_, leaving_.duration - leaving_.elapsed);
    const float from = leaving_.normalized;
    // The animator's speed scales the blend as well, through step; the state's own speed changes
    // only how fast that state plays.
    leaving_.normalized += step * s.speed / s.length;
    leaving_.elapsed += step;
    const int state = leaving_.state, current = state_;
    // Playing the current state again leaves state_ unchanged but empties leaving_, so both are
    // compared.
    if (!FireEvents(state, from, leaving_.normalized, false) || state_ != current || leaving_.state != state)
        return false;
    if (leaving_.elapsed >= leaving_.duration)
        leaving_ = {};
    return true;
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime)
{
    // Walks a copy, because handlers can enable or disable animators and so change the live list.
    // One enabled meanwhile waits for the next call.
    for (Animator* a : std::vector<Animator*>(Live())) {
        const Ref<Animator> alive(a);
        if (alive && a->IsActiveAndEnabled())
            a->Step(a->unscaled_ ? unscaledDeltaTime : deltaTime);
    }
}

} // namespace engine
