/*
 * Gives callers the handle side of tweening: option setters, playback controls, and the factories
 * that build tweens and sequences. A handle holds a shared pointer to a TweenCore, so its copies
 * steer the same tween, and setters write straight into that core. The factories fill a new core
 * and register it with TweenManager, which then advances it frame by frame. A sequence also takes
 * over cores that already exist, placing them on its own timeline through AddItem.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Mathf.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

const char* ToString(LoopType type)
{
    switch (type) {
    case LoopType::Restart: return "Restart";
    case LoopType::Yoyo: return "Yoyo";
    case LoopType::Incremental: return "Incremental";
    }
    return "Restart";
}

bool TryParse(std::string_view text, LoopType& out)
{
    // Accepts the exact name or the enum's number, so both "Yoyo" and "1" give Yoyo. Case counts,
    // and out keeps its old value when nothing matches.
    for (LoopType t : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental})
        if (text == ToString(t) || text == std::to_string(static_cast<int>(t))) {
            out = t;
            return true;
        }
    return false;
}

// Options -------------------------------------------------------------------------------------

#define ENGINE_TWEEN_SET(body) \
    if (core_)                 \
        body;                  \
    return self()

// Clears the curve because the core prefers a curve over the named ease; a leftover one would hide
// the new choice.
template <class S> S& TweenOptions<S>::SetEase(Ease e) { ENGINE_TWEEN_SET((core_->ease = e, core_->curve = nullptr)); }
template <class S> S& TweenOptions<S>::SetEase(Ease e, float o)
{
    ENGINE_TWEEN_SET((core_->ease = e, core_->overshoot = o, core_->curve = nullptr));
}
template <class S> S& TweenOptions<S>::SetEase(Ease e, float a, float p)
{
    ENGINE_TWEEN_SET((core_->ease = e, core_->overshoot = a, core_->period = p, core_->curve = nullptr));
}
template <class S> S& TweenOptions<S>::SetEase(std::function<float(float)> c) { ENGINE_TWEEN_SET(core_->curve = std::move(c)); }
template <class S> S& TweenOptions<S>::SetDelay(float s) { ENGINE_TWEEN_SET(core_->delay = std::max(0.0f, s)); }
template <class S> S& TweenOptions<S>::SetLoops(int loops, LoopType type)
{
    // Zero loops count as one, and any negative count makes the core endless.
    ENGINE_TWEEN_SET((core_->loops = loops == 0 ? 1 : loops, core_->loopType = type));
}
template <class S> S& TweenOptions<S>::SetUpdate(bool ignore) { ENGINE_TWEEN_SET(core_->ignoreTimeScale = ignore); }
template <class S> S& TweenOptions<S>::SetTarget(const Object* target)
{
    // The life record is kept beside the pointer so that the core can tell that the target died
    // without reading through the pointer.
    ENGINE_TWEEN_SET((core_->target = target, core_->targetLife = target ? target->Life() : nullptr));
}
template <class S> S& TweenOptions<S>::SetRelative(bool r) { ENGINE_TWEEN_SET(core_->relative = r); }
template <class S> S& TweenOptions<S>::SetAutoKill(bool k) { ENGINE_TWEEN_SET(core_->autoKill = k); }
template <class S> S& TweenOptions<S>::OnStart(std::function<void()> cb) { ENGINE_TWEEN_SET(core_->onStart = std::move(cb)); }
template <class S> S& TweenOptions<S>::OnUpdate(std::function<void()> cb) { ENGINE_TWEEN_SET(core_->onUpdate = std::move(cb)); }
template <class S> S& TweenOptions<S>::OnStepComplete(std::function<void()> cb)
{
    ENGINE_TWEEN_SET(core_->onStepComplete = std::move(cb));
}
template <class S> S& TweenOptions<S>::OnComplete(std::function<void()> cb) { ENGINE_TWEEN_SET(core_->onComplete = std::move(cb)); }
template <class S> S& TweenOptions<S>::OnKill(std::function<void()> cb) { ENGINE_TWEEN_SET(core_->onKill = std::move(cb)); }

#undef ENGINE_TWEEN_SET

template <class S> void TweenOptions<S>::Kill(bool complete)
{
    if (core_)
        core_->Kill(complete);
}
template <class S> void TweenOptions<S>::Complete()
{
    if (core_)
        core_->CompleteNow();
}
template <class S> void TweenOptions<S>::Pause()
{
    if (core_)
        core_->playing = false;
}
template <class S> void TweenOptions<S>::Play()
{
    if (core_ && core_->active)
        core_->playing = true;
}
template <class S> void TweenOptions<S>::Restart()
{
    if (core_)
        core_->Restart();
}
template <class S> void TweenOptions<S>::Goto(float position, bool andPlay)
{
    if (!core_ || !core_->active)
        return;
    // Start values must be read before the jump, since apply works from them. The delay is then
    // marked as spent, or the next Advance would still wait for it.
    if (!core_->started)
        core_->Startup();
    core_->delayElapsed = core_->delay;
    core_->Goto(position);
    core_->playing = andPlay && !core_->complete;
}
template <class S> bool TweenOptions<S>::IsActive() const { return core_ && core_->active; }
template <class S> bool TweenOptions<S>::IsPlaying() const { return core_ && core_->active && core_->playing; }
template <class S> bool TweenOptions<S>::IsComplete() const { return core_ && core_->complete; }
template <class S> float TweenOptions<S>::Duration(bool includeLoops) const
{
    return !core_ ? 0.0f : includeLoops ? core_->FullDuration() : core_->duration;
}
template <class S> float TweenOptions<S>::Elapsed(bool includeLoops) const
{
    if (!core_)
        return 0.0f;
    // Position runs over all loops, so finished loops are taken off: with a duration of 2 and
    // position 5, two loops are done and the result is 1.
    if (includeLoops || core_->duration <= 0.0f)
        return core_->position;
    return core_->position - static_cast<float>(core_->completedLoops) * core_->duration;
}
template <class S> int TweenOptions<S>::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

// The member templates are defined in this source file, so other sources link to the
// instantiations made here. A further handle type needs its own line.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

// Value tweens --------------------------------------------------------------------------------

namespace {
template <class T>
T LerpValue(const T& a, const T& b, float t)
{
    return a + (b - a) * t;
}
// Rounds instead of cutting off the fraction: from 0 to 10 at 0.37 gives 3.7 and so 4, where the
// general version would return 3.
template <>
int LerpValue<int>(const int& a, const int& b, float t)
{
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

// Both closures share one Values block: startValues fills it and apply reads it. They hold the
// core as a raw pointer because the core owns them; a shared pointer would form a cycle and keep
// the core alive. Reading relative and loopType through it lets options set after creation still
// count.
template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.0f, duration);
    struct Values {
        T from{};
        T to{};
    };
    auto values = std::make_shared<Values>();
    TweenCore* raw = core.get();
    core->startValues = [values, getter = std::move(getter), end, raw] {
        values->from = getter ? getter() : T{};
        values->to = raw->relative ? values->from + end : end;
    };
    core->apply = [values, setter = std::move(setter), raw](float eased, int loop) {
        T from = values->from;
        T to = values->to;
        // Each loop of an incremental tween starts where the last one ended. From 0 to 10, loop
        // index 2 adds the step of 10 twice and runs from 20 to 30.
        if (raw->loopType == LoopType::Incremental && loop > 0) {
            const T step = to - from;
            for (int i = 0; i < loop; ++i) {
                from = from + step;
                to = to + step;
            }
        }
        if (setter)
            setter(LerpValue(from, to, eased));
    };
    TweenManager::Add(core);
    return Tween(core);
}
} // namespace

Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
Tween Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
Tween Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
Tween Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
Tween Tween::To(std::function<int()> g, std::function<void(int)> s, int end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }

Tween Tween::Custom(std::function<void()> onStartValues, std::function<void(float)> apply, float duration)
{
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.0f, duration);
    core->startValues = std::move(onStartValues);
    core->apply = [apply = std::move(apply)](float eased, int) {
        if (apply)
            apply(eased);
    };
    TweenManager::Add(core);
    return Tween(core);
}

// Sequences -----------------------------------------------------------------------------------

Sequence Sequence::Create()
{
    auto core = std::make_shared<TweenCore>();
    core->isSequence = true;
    TweenManager::Add(core);
    return Sequence(core);
}

namespace {
// A core may have just one driver, so an item that already sits in a sequence is refused, as are
// killed items and the sequence itself.
bool Usable(const std::shared_ptr<TweenCore>& seq, const std::shared_ptr<TweenCore>& item)
{
    return seq && item && item != seq && item->active && !item->inSequence;
}
} // namespace

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    if (Usable(core_, tween.Core())) {
        // Remembered for Join. Appending A of 1 second and B of 2 seconds, then joining C, starts
        // both B and C at 1.
        core_->lastStart = std::max(0.0f, time);
        core_->AddItem({core_->lastStart, tween.Core(), nullptr});
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Insert(core_ ? core_->duration : 0.0f, tween); }
Sequence& Sequence::Join(const Tween& tween) { return Insert(core_ ? core_->lastStart : 0.0f, tween); }
Sequence& Sequence::Append(const Sequence& s) { return Append(static_cast<Tween>(s)); }
Sequence& Sequence::Join(const Sequence& s) { return Join(static_cast<Tween>(s)); }
Sequence& Sequence::Insert(float time, const Sequence& s) { return Insert(time, static_cast<Tween>(s)); }

Sequence& Sequence::AppendInterval(float seconds)
{
    // Only the length grows; lastStart stays, so a following Join still lines up with the item
    // before the gap.
    if (core_)
        core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (core_ && seconds > 0.0f) {
        // Shifting all starts by the same amount keeps the items sorted, and lastStart moves along
        // so that Join still meets its item.
        for (auto& item : core_->items)
            item.start += seconds;
        core_->duration += seconds;
        core_->lastStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(core_ ? core_->duration : 0.0f, std::move(callback));
}

// Callbacks leave lastStart alone, so Join looks past them to the last tween. One placed beyond
// the end stretches the sequence to its time.
Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    if (core_ && callback)
        core_->AddItem({std::max(0.0f, time), nullptr, std::move(callback)});
    return *this;
}

} // namespace engine
