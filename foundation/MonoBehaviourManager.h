#pragma once
// Relays the engine's scene and application notifications as events of the game, and publishes
// App_SceneLoaded / App_SceneUnloaded on the event bus.
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"

namespace Vantor {

class MonoBehaviourManager : public MonoBehaviourCreatedSingleton<MonoBehaviourManager> {
public:
    engine::Event<engine::Scene, engine::LoadSceneMode> onSceneLoaded;
    engine::Event<engine::Scene, engine::LoadSceneMode> onSceneUnloaded;
    engine::Event<> onSceneChanged;
    engine::Event<bool> onApplicationPause;
    engine::Event<bool> onApplicationFocus;
    engine::Event<> onApplicationQuit;

    // The mode a scene was loaded with; Single for a scene never seen loaded.
    engine::LoadSceneMode LoadModeOf(engine::Scene scene) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    void OnActiveSceneChanged(engine::Scene oldScene, engine::Scene newScene);
    void Unsubscribe();

    std::map<engine::Scene, engine::LoadSceneMode> _loadedScenes;
};

}  // namespace Vantor
