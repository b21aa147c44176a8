/*
 * Delivers game actions synchronously to detectors and then to three static listener events, and
 * turns pause and resume notices into new sessions. The detector list belongs to the singleton
 * instance, while the listener events and the pause time are static and so outlive it. Awake
 * connects the instance to MonoBehaviourManager, whose notices drive both the session check and
 * the dropping of listeners; OnDestroy disconnects it.
 */
#include "foundation/GameEventsManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "foundation/ActionDataLinks.h"
#include "foundation/AnalyticsLinks.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/MonoBehaviourManager.h"
#include "foundation/TypeName.h"

namespace Vantor {

void GameEventsManager::LogActionHandler(EGameAction action, const std::any& data) {
    GameEventsManager* bus = Instance();
    if (!bus) return;
    bus->Publish(action, data);
}

void GameEventsManager::Publish(EGameAction action, const std::any& data) {
    if (EnableLogs)
        GameLog::Log("GameEventsManager -> LogActionHandler -> action = '{0}' data = '{1}'", Vantor::ToString(action),
                     DataToString(data));

    // Every detector sees the action once, also when a callback removes detectors or adds new
    // ones (a detector added meanwhile is checked in this publish too). The checked ones are held
    // until the end, so a new detector cannot take the address of a removed one.
    std::vector<std::shared_ptr<IActionHandler>> checked;
    // Each pass searches the list from the start, because CheckAction may change the vector and
    // invalidate iterators. With detectors A and B, if A's callback removes A and adds C, the
    // passes check A, B and C, then stop. An action published from inside a callback runs to its
    // end, with its own checked list, before this loop goes on.
    for (;;) {
        std::shared_ptr<IActionHandler> next;
        for (const auto& handler : _eventHandlers) {
            if (std::find(checked.begin(), checked.end(), handler) == checked.end()) {
                next = handler;
                break;
            }
        }
        if (!next) break;
        // Recorded before the call, so a detector that stays registered is not picked again in the
        // next pass. The shared pointer also keeps it alive if its own callback deletes it from
        // the bus.
        checked.push_back(next);
        next->CheckAction(action, data);
    }

    onHappenedAction.Invoke(action, data);
    onHappenedSceneAction.Invoke(action, data);
    onHappenedGlobalAction.Invoke(action, data);
}

void GameEventsManager::AddActionHandler(const std::shared_ptr<IActionHandler>& handler) {
    if (!handler) return;
    GameEventsManager* bus = Instance();
    if (!bus) return;
    auto& handlers = bus->_eventHandlers;
    // A detector is matched by pointer, so adding it twice never makes it count an action twice.
    // Re-activation keeps its place in the list.
    if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end())
        handler->Active = true;
    else
        handlers.push_back(handler);
}

void GameEventsManager::DeleteActionHandler(const std::shared_ptr<IActionHandler>& handler) {
    DeleteActionHandler(handler.get());
}

void GameEventsManager::DeleteActionHandler(const IActionHandler* handler) {
    // Without a bus there is nothing to remove, so this returns before asking for the instance.
    if (!handler || !HasInstance()) return;
    auto& handlers = Instance()->_eventHandlers;
    const auto it = std::find_if(handlers.begin(), handlers.end(),
                                 [handler](const auto& registered) { return registered.get() == handler; });
    if (it != handlers.end()) handlers.erase(it);
}

void GameEventsManager::OnNewSession() {
    if (EnableLogs) GameLog::Log("GameEventsManager -> OnNewSession -> SESSIONS_DELAY = {0}", SESSIONS_DELAY);
    AnalyticsLinks::TrackSessionStart();
    LogActionHandler(EGameAction::SessionStart);
}

// std::any_cast on a pointer gives null unless the stored type matches exactly, so a double does
// not match the float test. Unlisted types go to the linked describeData; if that is unset or
// gives no text, the type's implementation-defined name is used.
std::string GameEventsManager::DataToString(const std::any& data) {
    if (!data.has_value()) return {};
    if (const auto* v = std::any_cast<int>(&data)) return std::to_string(*v);
    if (const auto* v = std::any_cast<bool>(&data)) return *v ? "True" : "False";
    if (const auto* v = std::any_cast<std::string>(&data)) return *v;
    if (const auto* v = std::any_cast<const char*>(&data)) return *v;
    if (const auto* v = std::any_cast<float>(&data)) return fmt::format("{}", *v);
    if (ActionDataLinks::describeData)
        if (auto text = ActionDataLinks::describeData(data)) return *text;
    return data.type().name();
}

void GameEventsManager::ResetStaticsForTests() {
    onHappenedAction.Clear();
    onHappenedSceneAction.Clear();
    onHappenedGlobalAction.Clear();
    _timeWhenPaused = engine::DateTime::MinValue();
    MonoBehaviourCreatedSingleton<GameEventsManager>::ResetStaticsForTests();
}

void GameEventsManager::Awake() {
    MonoBehaviourCreatedSingleton<GameEventsManager>::Awake();
    // The base Awake must run first, since this test depends on its outcome. An object that is not
    // the singleton stops here and never subscribes.
    if (!IsInstance()) return;
    EngineStatics::Register(&GameEventsManager::ResetStaticsForTests);
    SetDontDestroy();
    MonoBehaviourManager* manager = MonoBehaviourManager::Instance();
    if (!manager) return;
    // Removing before adding keeps one subscription per handler even if Awake runs again; a double
    // one would report two sessions for one long pause.
    manager->onApplicationPause.Remove(this, &GameEventsManager::OnApplicationPauseHandler);
    manager->onApplicationPause.Add(this, &GameEventsManager::OnApplicationPauseHandler);
    manager->onSceneUnloaded.Remove(this, &GameEventsManager::OnSceneUnloadedHandler);
    manager->onSceneUnloaded.Add(this, &GameEventsManager::OnSceneUnloadedHandler);
}

void GameEventsManager::Start() { OnNewSession(); }

void GameEventsManager::OnDestroy() {
    // The manager may be gone already at shutdown; if it still exists, it must not keep handlers
    // bound to a destroyed object.
    if (MonoBehaviourManager::HasInstance()) {
        MonoBehaviourManager* manager = MonoBehaviourManager::Instance();
        manager->onApplicationPause.Remove(this, &GameEventsManager::OnApplicationPauseHandler);
        manager->onSceneUnloaded.Remove(this, &GameEventsManager::OnSceneUnloadedHandler);
    }
    MonoBehaviourCreatedSingleton<GameEventsManager>::OnDestroy();
}

void GameEventsManager::OnApplicationPauseHandler(bool paused) {
    const engine::DateTime now = engine::Clock::UtcNow();
    if (paused) {
        _timeWhenPaused = now;
        return;
    }
    // The MinValue test ignores a resume that comes before any pause, which would otherwise look
    // like an enormous absence. The limit is strict: 1800 s away continues the session, 1801 s
    // starts a new one.
    if (_timeWhenPaused > engine::DateTime::MinValue() && (now - _timeWhenPaused).TotalSeconds() > SESSIONS_DELAY)
        OnNewSession();
}

void GameEventsManager::OnSceneUnloadedHandler(engine::Scene, engine::LoadSceneMode mode) {
    // Unloading an additive scene clears only onHappenedAction, so listeners of the single scene
    // beneath it stay. onHappenedGlobalAction is left alone in both cases.
    if (mode == engine::LoadSceneMode::Single) onHappenedSceneAction.Clear();
    onHappenedAction.Clear();
}

}  // namespace Vantor
