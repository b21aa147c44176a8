/*
 * Moves control between coroutine frames and records what a suspended one waits for. Awaiting a
 * Routine links the two promises and jumps into the child, and the child's end jumps back to the
 * parent. Awaiting a WaitInstruction stores its condition in the awaiting promise, where the
 * scheduler polls it.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

// The parent's child link is cleared first, so that the scheduler's walk to the innermost frame
// ends at the parent again. The outermost routine has no parent, and control returns to whoever
// called resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    auto& p = h.promise();
    p.done = true;
    if (Handle parent = p.parent) {
        parent.promise().child = {};
        return parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept
{
    parent.promise().child = child;
    child.promise().parent = parent;
    return child;
}

// Runs in the parent, so an error travels up one routine at a time and can be caught around the
// co_await.
void Routine::Awaiter::await_resume() const
{
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

Routine::Handle Routine::Release()
{
    Handle h = handle_;
    // Leaves the destructor nothing to destroy; the caller now has to destroy the frame.
    handle_ = {};
    return h;
}

bool Coroutine::IsRunning() const
{
    auto s = state_.lock();
    return s && !s->finished && !s->stopRequested;
}

bool WaitInstruction::await_ready() const noexcept
{
    switch (wait.kind) {
    case RoutineWait::Kind::Until:
        return wait.predicate && wait.predicate();
    case RoutineWait::Kind::While:
        return !wait.predicate || !wait.predicate();
    case RoutineWait::Kind::Started: {
        auto other = wait.other.lock();
        return !other || other->finished || other->stopRequested;
    }
    default:
        return false;
    }
}

void WaitInstruction::await_suspend(Routine::Handle h)
{
    RoutineWait& w = h.promise().wait;
    w = wait;
    // Deadlines count from the suspension, not from when the instruction was made: 2 seconds
    // awaited at game time 10 end at 12.
    w.frame = Time::FrameCount();
    if (w.kind == RoutineWait::Kind::Seconds)
        w.until = Time::GameTimeExact() + w.seconds;
    else if (w.kind == RoutineWait::Kind::SecondsRealtime)
        w.until = Time::RealtimeExact() + w.seconds;
}

namespace {
WaitInstruction Make(RoutineWait::Kind kind, double seconds = 0.0, std::function<bool()> predicate = {})
{
    WaitInstruction w;
    w.wait.kind = kind;
    w.wait.seconds = seconds;
    w.wait.predicate = std::move(predicate);
    return w;
}
} // namespace

WaitInstruction NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
WaitInstruction WaitForSeconds(float seconds) { return Make(RoutineWait::Kind::Seconds, seconds); }
WaitInstruction WaitForSecondsRealtime(float seconds) { return Make(RoutineWait::Kind::SecondsRealtime, seconds); }
WaitInstruction WaitUntil(std::function<bool()> condition) { return Make(RoutineWait::Kind::Until, 0.0, std::move(condition)); }
WaitInstruction WaitWhile(std::function<bool()> condition) { return Make(RoutineWait::Kind::While, 0.0, std::move(condition)); }
WaitInstruction WaitForEndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }

WaitInstruction WaitFor(const Coroutine& started)
{
    WaitInstruction w = Make(RoutineWait::Kind::Started);
    w.wait.other = started.State();
    return w;
}

} // namespace engine
