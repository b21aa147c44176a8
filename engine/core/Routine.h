#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, Started };
    Kind kind = Kind::None;
    double seconds = 0.0;
    double until = 0.0;       // game or real time at which the wait ends
    long long frame = 0;      // frame in which the routine suspended
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> other; // a started routine awaited through its handle
};

// A C++20 coroutine run by the engine once a frame. Write routines as member or free functions
// taking their arguments by value:
//   engine::Routine Blink(float wait) { co_await engine::WaitForSeconds(wait); ... }
// and start them with Behaviour::StartCoroutine. `co_await Other()` runs a nested routine to its end.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle parent;
        Handle child;
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // Awaiting a routine from another routine: it starts at once and the caller resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release();
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    Handle handle_;
};

// Handle of a started routine (what StartCoroutine returns). Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }
    bool operator==(const Coroutine& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

private:
    std::weak_ptr<RoutineState> state_;
};

// An instruction a routine can co_await.
struct WaitInstruction {
    RoutineWait wait;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
WaitInstruction NextFrame();
// Resumes once `seconds` of scaled game time have passed (never in the same frame): a game
// time scale of 0 holds it.
WaitInstruction WaitForSeconds(float seconds);
// Resumes once `seconds` of real time have passed, whatever the time scale.
WaitInstruction WaitForSecondsRealtime(float seconds);
// Goes on at once when the condition already holds, else checks it once a frame after Update.
WaitInstruction WaitUntil(std::function<bool()> condition);
WaitInstruction WaitWhile(std::function<bool()> condition);
// Resumes at the end of this frame, after rendering.
WaitInstruction WaitForEndOfFrame();
// Resumes once a started routine has ended or was stopped.
WaitInstruction WaitFor(const Coroutine& started);

} // namespace engine
