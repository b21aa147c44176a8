#pragma once
// The game-wide event bus. A publish reaches, synchronously and in this order, every registered
// detector, then the scene listeners (dropped at every scene unload), the single-scene listeners
// (dropped when a scene loaded alone unloads) and the process listeners (never dropped).
// It also starts sessions: once at start and after more than 1800 s in the background.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/EGameAction.h"
#include "foundation/IActionHandler.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"

namespace Vantor {

class GameEventsManager : public MonoBehaviourCreatedSingleton<GameEventsManager> {
public:
    using ActionEvent = engine::Event<EGameAction, const std::any&>;

    static inline bool EnableLogs = true;
    static constexpr int SESSIONS_DELAY = 1800;

    // Listeners take (action, data); data is empty unless the action carries some.
    static inline ActionEvent onHappenedAction;
    static inline ActionEvent onHappenedSceneAction;
    static inline ActionEvent onHappenedGlobalAction;

    // Publishes one action; nothing while the application quits.
    static void LogActionHandler(EGameAction action, const std::any& data = {});

    // Registers a detector at the end of the list, or re-activates one already registered.
    static void AddActionHandler(const std::shared_ptr<IActionHandler>& handler);
    static void DeleteActionHandler(const std::shared_ptr<IActionHandler>& handler);
    static void DeleteActionHandler(const IActionHandler* handler);

    // Reports the session start to analytics and publishes SessionStart.
    static void OnNewSession();

    // Text of an action's data in log lines.
    static std::string DataToString(const std::any& data);

    static void ResetStaticsForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnApplicationPauseHandler(bool paused);
    void OnSceneUnloadedHandler(engine::Scene scene, engine::LoadSceneMode mode);
    void Publish(EGameAction action, const std::any& data);

    std::vector<std::shared_ptr<IActionHandler>> _eventHandlers;
    static inline engine::DateTime _timeWhenPaused = engine::DateTime::MinValue();
};

}  // namespace Vantor
