#pragma once
// Flags of the player's whereabouts derived from pairs of game actions, and the current state.
#include <any>
#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/BoolParam.h"
#include "foundation/EGameAction.h"
#include "foundation/EGameState.h"
#include "foundation/IntParam.h"

namespace Vantor {

class GameStateController {
public:
    static inline bool EnableLogs = false;

    // Makes the music follow the place (the sound manager sets it; the flags of the menu, the
    // map and the gameplay run it on every change).
    static inline std::function<void()> CheckCurrentMusic;

    // Created on first use, all flags off; every scene unload resets the flags.
    static GameStateController& Instance();
    static bool HasInstance();

    // Subscribes once to the bus's process scope, then resets every flag.
    void Initialize();
    void ResetParameters();

    static EGameState CurrentState();
    EGameState GetCurrentState() const;

    BoolParam InMenu;
    BoolParam InMap;
    BoolParam InGame;
    BoolParam InGamePlay;
    BoolParam InNarrative;
    BoolParam IsLoading;
    BoolParam IsLetterSelect;
    BoolParam IsGameSleep;
    IntParam InPopups;
    IntParam InIapPopups;

    // Drops the instance (tests start from a fresh controller).
    static void ResetForTests();

    GameStateController();
    ~GameStateController();

private:
    void OnHappenedAction(EGameAction action, const std::any& data);
    void OnSceneUnloaded(engine::Scene scene, engine::LoadSceneMode mode);

    static inline std::unique_ptr<GameStateController> _instance;
};

}  // namespace Vantor
