/*
 * Runs work later, or on the main thread, through one executor object. Perform wraps an action in
 * DelayedRoutine and hands it to GlobalExecute or LocalExecute; the local path also files the
 * handle under the scene's build index, where OnSceneUnloaded finds it and stops it. Posted
 * actions take another path: RunOnMainThread appends them to a static backlog, and Update swaps
 * that list out and runs it.
 */
#include "foundation/CoroutineExecutor.h"

#include <exception>

#include "engine/core/Ref.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/MonoBehaviourManager.h"

namespace Vantor {

// The action is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
engine::Routine CoroutineExecutor::DelayedRoutine(Action action, float delay) {
    if (delay == 0.0f)
        co_await engine::NextFrame();
    else
        co_await engine::WaitForSeconds(delay);
    if (action) action();
}

void CoroutineExecutor::Perform(Action action, float delay, engine::GameObject* targetObject) {
    if (delay < 0.0f) {
        GameLog::LogError("CoroutineExecutor: Perform: negative delay. Action will be perfomed immediatly");
        delay = 0.0f;
    }
    if (!targetObject) {
        GlobalExecute(DelayedRoutine(std::move(action), delay));
        return;
    }
    engine::Ref<engine::GameObject> target(targetObject);
    // The target is tested when the wait ends, not when it starts, so the action never runs on an
    // object destroyed in between.
    Action guarded = [target, action = std::move(action)] {
        if (target && action) action();
    };
    LocalExecute(DelayedRoutine(std::move(guarded), delay), targetObject);
}

engine::Coroutine CoroutineExecutor::GlobalExecute(engine::Routine routine) {
    CoroutineExecutor* executor = Instance();
    // With no executor the routine is dropped and the caller gets an empty handle.
    if (!executor) return {};
    return executor->StartCoroutine(std::move(routine));
}

engine::Coroutine CoroutineExecutor::LocalExecute(engine::Routine routine, engine::GameObject* targetObject) {
    CoroutineExecutor* executor = Instance();
    if (!executor) return {};
    engine::Coroutine handle = executor->StartCoroutine(std::move(routine));
    // Routines without a target are filed under -1.
    const int buildIndex = targetObject ? targetObject->GetScene().BuildIndex() : -1;
    executor->_localCoroutines[buildIndex].push_back(handle);
    return handle;
}

void CoroutineExecutor::Stop(const engine::Coroutine& routine) {
    // HasInstance creates nothing, so a stop request with no executor does nothing.
    if (!routine || !HasInstance()) return;
    Instance()->StopCoroutine(routine);
}

// Any thread: touches only the queue, under its lock. The queue's reset at the engine's stop is
// registered from the main thread (the executor's Awake and its per-frame step).
void CoroutineExecutor::RunOnMainThread(Action action) {
    std::lock_guard<std::mutex> lock(_lock);
    _backlog.push_back(std::move(action));
    _queued = true;
}

void CoroutineExecutor::RunQueuedActions() {
    EngineStatics::Register(&ClearQueue);
    // The atomic flag lets an idle frame skip the lock; a post that arrives just after this test
    // waits for the next step.
    if (!_queued) return;
    {
        std::lock_guard<std::mutex> lock(_lock);
        // The actions run after the lock is released, so one of them may post again without
        // deadlock; its new action lands in the backlog for the next step. The swap also hands
        // over the emptied list, reusing its storage.
        std::swap(_actions, _backlog);
        _queued = false;
    }
    // Each action runs once: a failing one is logged and the rest still run.
    for (auto& action : _actions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            GameLog::LogError("CoroutineExecutor -> RunOnMainThread -> action failed: {0}", e.what());
        } catch (...) {
            GameLog::LogError("CoroutineExecutor -> RunOnMainThread -> action failed");
        }
    }
    _actions.clear();
}

void CoroutineExecutor::ClearQueue() {
    std::lock_guard<std::mutex> lock(_lock);
    _backlog.clear();
    _actions.clear();
    _queued = false;
}

void CoroutineExecutor::Awake() {
    MonoBehaviourCreatedSingleton<CoroutineExecutor>::Awake();
    // A second copy is already due for destruction and must not subscribe.
    if (!IsInstance()) return;
    SetDontDestroy();
    EngineStatics::Register(&ClearQueue);
    if (MonoBehaviourManager* manager = MonoBehaviourManager::Instance()) {
        // Removing first keeps a single subscription.
        manager->onSceneUnloaded.Remove(this, &CoroutineExecutor::OnSceneUnloaded);
        manager->onSceneUnloaded.Add(this, &CoroutineExecutor::OnSceneUnloaded);
    }
}

void CoroutineExecutor::Update() { RunQueuedActions(); }

void CoroutineExecutor::OnDestroy() {
    MonoBehaviourCreatedSingleton<CoroutineExecutor>::OnDestroy();
    // Asks for the manager only if one is registered, so teardown does not bring one up.
    if (MonoBehaviourManager::HasInstance())
        MonoBehaviourManager::Instance()->onSceneUnloaded.Remove(this, &CoroutineExecutor::OnSceneUnloaded);
}

void CoroutineExecutor::OnSceneUnloaded(engine::Scene scene, engine::LoadSceneMode) {
    const auto it = _localCoroutines.find(scene.BuildIndex());
    if (it == _localCoroutines.end()) return;
    // The handles are moved out first, so the stored list is already empty while they are being
    // stopped, and ready for the scene's next load.
    std::vector<engine::Coroutine> handles = std::move(it->second);
    it->second.clear();
    for (const auto& handle : handles) StopCoroutine(handle);
}

}  // namespace Vantor
