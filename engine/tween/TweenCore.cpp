/*
 * Runs the state of one tween or sequence: it turns elapsed time into a position, a loop count and
 * an eased value, and runs the callbacks in step with them. Advance uses up the delay, calls
 * Startup if needed, then passes the new position to Goto, which either applies a value or lets
 * MoveSequence place the children. Children are moved by their parent through NestedGoto, so
 * Advance ignores a core with inSequence set.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Frame times add up with rounding errors; positions this close to a mark count as on it.
constexpr float kEps = 1e-4f;
} // namespace

TweenCore::TweenCore() : createdFrame(Time::FrameCount()) {}

float TweenCore::FullDuration() const
{
    if (Infinite())
        return duration <= 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(loops, 1));
}

float TweenCore::NestedDuration() const
{
    // An endless item counts as one pass, since a timeline needs a finite length: delay 0.5 and
    // duration 2 give 2.5, while 3 loops give 6.5.
    return delay + (Infinite() ? duration : FullDuration());
}

float TweenCore::EasedProgress(float t) const
{
    if (curve)
        return curve(t);
    Ease e = ease;
    if (e == Ease::Unset)
        e = isSequence ? Ease::Linear : TweenManager::DefaultEase();
    return Easing::Evaluate(e, t, overshoot, period);
}

int TweenCore::LoopIndexAt(float pos) const
{
    if (duration <= 0.0f)
        return std::max(loops, 1) - 1;
    // The end belongs to the last loop. With duration 2 and 3 loops, position 6 would floor to
    // index 3, but the last index is 2.
    if (!Infinite() && pos >= FullDuration())
        return std::max(loops, 1) - 1;
    return static_cast<int>(std::floor(pos / duration));
}

float TweenCore::LocalAt(float pos) const
{
    if (duration <= 0.0f)
        return 0.0f;
    const int loop = LoopIndexAt(pos);
    float t = std::clamp(pos - static_cast<float>(loop) * duration, 0.0f, duration);
    // Odd loops run backward: with duration 2, position 3.5 lies 1.5 into loop 1 and maps to 0.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = duration - t;
    return t;
}

void TweenCore::Evaluate(float pos)
{
    if (!apply)
        return;
    const float linear = duration <= 0.0f ? 1.0f : LocalAt(pos) / duration;
    apply(EasedProgress(linear), LoopIndexAt(pos));
}

void TweenCore::Startup()
{
    started = true;
    if (isSequence)
        seqLocal_ = -1.0f;
    else if (startValues)
        startValues();
    if (onStart)
        onStart();
}

void TweenCore::Advance(float dt)
{
    if (!active || !playing || inSequence)
        return;
    if (TargetDead()) {
        onKill = nullptr;
        Kill(false);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kEps < delay)
            return;
        // Time left over after the delay goes into the tween: with delay 0.5, elapsed 0.48 and dt
        // 0.05, the first step is 0.03.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started)
        Startup();
    Goto(position + dt);
    if (complete && autoKill)
        Kill(false);
}

void TweenCore::Goto(float newPosition, bool callbacks)
{
    const float full = FullDuration();
    const float from = position;
    if (duration > 0.0f) {
        // Snaps to a nearby loop mark so that rounding cannot hold back a loop: with duration 1,
        // 0.99995 becomes 1 and the loop counts as done.
        const float mark = std::round(newPosition / duration) * duration;
        if (std::fabs(newPosition - mark) < kEps)
            newPosition = mark;
    }
    if (!Infinite() && newPosition > full - kEps)
        newPosition = full;
    position = std::clamp(newPosition, 0.0f, full);
    const int prevLoops = completedLoops;
    if (duration <= 0.0f)
        completedLoops = position >= full ? std::max(loops, 1) : 0;
    else if (!Infinite() && position >= full)
        completedLoops = loops;
    else
        completedLoops = static_cast<int>(std::floor(position / duration));
    if (isSequence)
        MoveSequence(from, position, callbacks);
    else
        Evaluate(position);
    // A silent move leaves the complete flag as it was, so Restart has to reset it itself.
    if (!callbacks)
        return;
    if (onUpdate)
        onUpdate();
    for (int i = prevLoops; i < completedLoops && onStepComplete; ++i)
        onStepComplete();
    const bool nowComplete = !Infinite() && position >= full;
    if (nowComplete && !complete) {
        complete = true;
        if (onComplete)
            onComplete();
    } else if (!nowComplete) {
        complete = false;
    }
}

void TweenCore::NestedGoto(float local, bool callbacks)
{
    if (TargetDead() || !active)
        return;
    if (local + kEps < delay) {
        if (started)
            Goto(0.0f, callbacks);
        return;
    }
    if (!started)
        Startup();
    const float pos = std::min(local - delay, Infinite() ? duration : FullDuration());
    // A finished child that is already in place is left alone, or its onUpdate would run on each
    // later frame of the sequence.
    if (pos != position || !complete)
        Goto(pos, callbacks);
}

void TweenCore::MoveSequence(float from, float to, bool callbacks)
{
    // Walk loop by loop so that restarts and yoyo turns place the children exactly.
    const int fromLoop = seqLocal_ < 0.0f ? 0 : LoopIndexAt(from);
    const int toLoop = LoopIndexAt(to);
    auto place = [&](float local) {
        const float eased = duration <= 0.0f ? local : duration * EasedProgress(local / duration);
        const float prev = seqLocal_ < 0.0f ? -1.0f : seqLocal_;
        const bool forward = eased >= prev;
        auto visit = [&](Item& item) {
            if (item.callback) {
                // The range leaves out the old position and takes in the new one, so a callback
                // runs once per crossing. Going from 1 to 2 runs one at 2 but not one at 1, which
                // belongs to the step before.
                const bool crossed = forward ? (prev + kEps < item.start && item.start <= eased + kEps)
                                             : (eased - kEps <= item.start && item.start < prev - kEps);
                if (crossed && callbacks)
                    item.callback();
            } else if (item.tween) {
                // A child not yet reached stays unstarted, so it reads its start values only when
                // its time comes.
                if (forward && eased + kEps < item.start && !item.tween->started)
                    return;
                item.tween->NestedGoto(std::clamp(eased - item.start, 0.0f, item.tween->NestedDuration()), callbacks);
            }
        };
        if (forward)
            for (size_t i = 0; i < items.size(); ++i)
                visit(items[i]);
        else
            for (size_t i = items.size(); i-- > 0;)
                visit(items[i]);
        seqLocal_ = eased;
    };
    if (toLoop < fromLoop || (toLoop == fromLoop && to < from && loopType != LoopType::Yoyo)) {
        // Going back (Goto, Restart): replay from the start of the target loop.
        RewindChildren();
        place(LocalAt(to));
        return;
    }
    // Takes each finished loop to its end before the next. A linear yoyo of duration 2 moved from
    // 1 to 5 places the children at 2, 0 and 1.
    for (int loop = fromLoop; loop < toLoop; ++loop) {
        const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
        place(backward ? 0.0f : duration);
        if (loopType != LoopType::Yoyo)
            RewindChildren();
    }
    place(LocalAt(to));
}

void TweenCore::RewindChildren()
{
    // Goes backward so that when children change the same value, the earliest one writes last and
    // its start value stands.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].tween && items[i].tween->started)
            items[i].tween->Goto(0.0f, false);
    seqLocal_ = -1.0f;
}

void TweenCore::Kill(bool completeFirst)
{
    if (!active)
        return;
    if (completeFirst && !complete)
        CompleteNow();
    // CompleteNow may already have killed the core through auto-kill; this second check then ends
    // the call.
    if (!active)
        return;
    active = false;
    playing = false;
    for (auto& item : items)
        if (item.tween) {
            item.tween->onKill = nullptr;
            item.tween->Kill(false);
        }
    if (auto cb = std::move(onKill))
        cb();
}

void TweenCore::CompleteNow()
{
    if (!active)
        return;
    if (TargetDead()) {
        onKill = nullptr;
        Kill(false);
        return;
    }
    if (!started)
        Startup();
    delayElapsed = delay;
    if (Infinite()) {
        // An endless tween jumps to the end of its current loop: 2 loops done at duration 3 gives
        // 9. Goto clears complete for endless tweens, so it is set afterwards.
        Goto((static_cast<float>(completedLoops) + 1.0f) * duration);
        complete = true;
        if (onComplete)
            onComplete();
    } else {
        Goto(FullDuration());
    }
    if (autoKill && !inSequence)
        Kill(false);
}

void TweenCore::Restart()
{
    if (!active)
        return;
    if (started)
        Goto(0.0f, false);
    position = 0.0f;
    completedLoops = 0;
    delayElapsed = 0.0f;
    complete = false;
    playing = true;
    // Goto leaves a sequence placed at 0; going back to the unplaced state lets callbacks at time
    // 0 run again.
    if (isSequence)
        RewindChildren();
}

void TweenCore::AddItem(Item item)
{
    // upper_bound puts an item after those with the same start, so equal starts keep the order
    // they were added in.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    // The length is taken now, so set the child's delay, duration and loops before adding it.
    const float end = item.start + (item.tween ? item.tween->NestedDuration() : 0.0f);
    if (item.tween) {
        item.tween->inSequence = true; // the manager drops it; the sequence drives it
    }
    items.insert(at, std::move(item));
    duration = std::max(duration, end);
}

} // namespace engine
