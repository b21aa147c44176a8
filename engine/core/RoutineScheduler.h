#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour;

// One started routine: the outermost coroutine frame and who runs it.
struct RoutineState {
    Routine::Handle root;
    Ref<Behaviour> owner;
    bool running = false;   // inside a resume
    bool finished = false;
    bool stopRequested = false;
    ~RoutineState();
};

// Resumes started routines in the Routines and EndOfFrame phases.
class RoutineScheduler {
public:
    static Coroutine Start(Routine routine, Behaviour* owner);
    static void Stop(const Coroutine& routine);
    // Resumes routines whose wait is over (endOfFrame: only those waiting for the frame's end).
    static void Run(bool endOfFrame);
    static int RunningCount();
    static void Clear();

private:
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void Finish(RoutineState& state);
};

} // namespace engine
