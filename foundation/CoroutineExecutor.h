#pragma once
// Runs delayed actions and timed routines for code without a scene object of its own, tied to a
// scene (stopped when it unloads) or to the process; and runs, once a frame on the main thread,
// the actions that other threads posted with RunOnMainThread.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"

namespace Vantor {

class CoroutineExecutor : public MonoBehaviourCreatedSingleton<CoroutineExecutor> {
public:
    using Action = std::function<void()>;

    // Runs `action` once after `delay` seconds of scaled game time (0: the next frame; negative:
    // logged, then as 0). With a target, the wait is tied to the target's scene and the action is
    // skipped when the target was destroyed meanwhile.
    static void Perform(Action action, float delay, engine::GameObject* targetObject = nullptr);
    static engine::Coroutine GlobalExecute(engine::Routine routine);
    static engine::Coroutine LocalExecute(engine::Routine routine, engine::GameObject* targetObject);
    static void Stop(const engine::Coroutine& routine);

    // Any thread: the action runs on the main thread during the executor's next frame. Only the
    // locked queue is touched here, nothing else of the process.
    static void RunOnMainThread(Action action);

    // The per-frame step of the main-thread queue (also run by Update).
    static void RunQueuedActions();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine DelayedRoutine(Action action, float delay);
    static void ClearQueue();
    void OnSceneUnloaded(engine::Scene scene, engine::LoadSceneMode mode);

    std::map<int, std::vector<engine::Coroutine>> _localCoroutines;

    static inline std::mutex _lock;
    static inline std::atomic<bool> _queued{false};
    static inline std::vector<Action> _backlog = [] {
        std::vector<Action> v;
        v.reserve(8);
        return v;
    }();
    static inline std::vector<Action> _actions = [] {
        std::vector<Action> v;
        v.reserve(8);
        return v;
    }();
};

}  // namespace Vantor
