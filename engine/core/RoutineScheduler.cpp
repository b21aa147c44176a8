/*
 * Keeps started routines in one list and drives each through its innermost frame. Start runs a
 * routine at once up to its first wait, Run polls the waits and resumes routines whose wait is
 * over, and finished entries leave the list at the end of a Run. The list holds the owning
 * references, while Coroutine handles only observe.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;

std::vector<std::shared_ptr<RoutineState>>& Running()
{
    static std::vector<std::shared_ptr<RoutineState>> list;
    return list;
}

Routine::Handle Leaf(Routine::Handle h)
{
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

bool Ready(const RoutineWait& w, bool endOfFrame)
{
    using K = RoutineWait::Kind;
    if (endOfFrame)
        return w.kind == K::EndOfFrame;
    // A wait begun in frame 7 is first tested in frame 8. End-of-frame waits skip this check, so
    // they can end in the frame that began them.
    if (w.kind == K::EndOfFrame || Time::FrameCount() <= w.frame)
        return false;
    switch (w.kind) {
    case K::NextFrame:
        return true;
    case K::Seconds:
        return Time::GameTimeExact() + kTimeEpsilon >= w.until;
    case K::SecondsRealtime:
        return Time::RealtimeExact() + kTimeEpsilon >= w.until;
    case K::Until:
        return !w.predicate || w.predicate();
    case K::While:
        return !w.predicate || !w.predicate();
    case K::Started: {
        auto other = w.other.lock();
        return !other || other->finished || other->stopRequested;
    }
    default:
        return true;
    }
}
} // namespace

RoutineState::~RoutineState()
{
    if (root)
        root.destroy();
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner)
{
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->owner = owner;
    Running().push_back(state);
    Resume(state);
    return Coroutine(state);
}

void RoutineScheduler::Stop(const Coroutine& routine)
{
    auto state = routine.State().lock();
    if (!state || state->finished)
        return;
    state->stopRequested = true;
    // A routine that stops itself is still executing, so its frame can't be destroyed here; Resume
    // does that once control returns.
    if (!state->running)
        Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state)
{
    // State is settled before the destroy, because destructors of the frame's locals may call
    // Stop, which then finds the routine finished and returns.
    state.finished = true;
    if (state.root) {
        auto root = state.root;
        state.root = {};
        root.destroy();
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    Routine::Handle leaf = Leaf(state->root);
    state->running = true;
    leaf.resume();
    state->running = false;
    if (state->stopRequested) {
        Finish(*state);
        return;
    }
    // The root stays suspended at its end, so its promise, with any uncaught error, remains
    // readable until Finish.
    auto& p = state->root.promise();
    if (p.done) {
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                Debug::LogErrorFormat("Routine of {} failed: {}",
                                      state->owner ? state->owner->ToString() : std::string("?"), e.what());
            } catch (...) {
                Debug::LogError("Routine failed with an unknown error");
            }
        }
        Finish(*state);
    }
}

void RoutineScheduler::Run(bool endOfFrame)
{
    auto& list = Running();
    // Routines started during the pass lie beyond n and wait for the next one; the second bound
    // covers a list emptied by Clear.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        auto state = list[i];
        if (state->finished || state->running)
            continue;
        if (Ready(Leaf(state->root).promise().wait, endOfFrame))
            Resume(state);
    }
    std::erase_if(list, [](const auto& s) { return s->finished; });
}

int RoutineScheduler::RunningCount()
{
    return static_cast<int>(std::count_if(Running().begin(), Running().end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::Clear()
{
    // Taking the list out first keeps the loop valid if destroyed frames start routines.
    auto list = std::move(Running());
    Running().clear();
    for (auto& s : list)
        Finish(*s);
}

} // namespace engine
