/*
 * Listens to the scene manager and to application callbacks and passes them on through its own
 * events, remembering the mode each scene was loaded with. Awake subscribes the handlers and
 * OnDestroy removes them. On scene load and unload, the listeners of this object run before the
 * event bus is told.
 */
#include "foundation/MonoBehaviourManager.h"

#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"

namespace Vantor {

engine::LoadSceneMode MonoBehaviourManager::LoadModeOf(engine::Scene scene) const {
    const auto it = _loadedScenes.find(scene);
    return it == _loadedScenes.end() ? engine::LoadSceneMode::Single : it->second;
}

void MonoBehaviourManager::Awake() {
    // The base class runs first because the IsInstance check follows from it. An object that fails
    // the check leaves before subscribing, so notifications are not relayed twice.
    MonoBehaviourCreatedSingleton<MonoBehaviourManager>::Awake();
    if (!IsInstance()) return;
    SetDontDestroy();
    // Removing before adding keeps one subscription per handler should this run again.
    Unsubscribe();
    engine::SceneManager::SceneLoaded.Add(this, &MonoBehaviourManager::OnSceneLoaded);
    engine::SceneManager::SceneUnloaded.Add(this, &MonoBehaviourManager::OnSceneUnloaded);
    engine::SceneManager::ActiveSceneChanged.Add(this, &MonoBehaviourManager::OnActiveSceneChanged);
}

void MonoBehaviourManager::OnDestroy() {
    // The subscriptions refer to this object, so they must go before it does.
    Unsubscribe();
    MonoBehaviourCreatedSingleton<MonoBehaviourManager>::OnDestroy();
}

void MonoBehaviourManager::Unsubscribe() {
    engine::SceneManager::SceneLoaded.Remove(this, &MonoBehaviourManager::OnSceneLoaded);
    engine::SceneManager::SceneUnloaded.Remove(this, &MonoBehaviourManager::OnSceneUnloaded);
    engine::SceneManager::ActiveSceneChanged.Remove(this, &MonoBehaviourManager::OnActiveSceneChanged);
}

void MonoBehaviourManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    GameLog::Log("MonoBehaviourManager -> OnSceneLoaded -> scene = '{0}'", scene.Name());
    // Stored before the event is raised, so a listener that calls LoadModeOf already gets the new
    // mode.
    _loadedScenes[scene] = mode;
    onSceneLoaded.Invoke(scene, mode);
    GameEventsManager::LogActionHandler(EGameAction::App_SceneLoaded);
}

void MonoBehaviourManager::OnSceneUnloaded(engine::Scene scene) {
    GameLog::Log("MonoBehaviourManager -> OnSceneUnloaded -> scene = '{0}'", scene.Name());
    // The unload notification carries no mode, so listeners receive the one stored at load.
    const engine::LoadSceneMode mode = LoadModeOf(scene);
    onSceneUnloaded.Invoke(scene, mode);
    GameEventsManager::LogActionHandler(EGameAction::App_SceneUnloaded);
}

void MonoBehaviourManager::OnActiveSceneChanged(engine::Scene oldScene, engine::Scene newScene) {
    GameLog::Log("MonoBehaviourManager -> OnActiveSceneChanged -> sceneA = '{0}' sceneB = '{1}'", oldScene.Name(),
                 newScene.Name());
    onSceneChanged.Invoke();
}

void MonoBehaviourManager::OnApplicationPause(bool paused) { onApplicationPause.Invoke(paused); }

void MonoBehaviourManager::OnApplicationFocus(bool focused) { onApplicationFocus.Invoke(focused); }

void MonoBehaviourManager::OnApplicationQuit() {
    // The base class handles the quit first; listeners run after it.
    MonoBehaviourCreatedSingleton<MonoBehaviourManager>::OnApplicationQuit();
    onApplicationQuit.Invoke();
}

}  // namespace Vantor
