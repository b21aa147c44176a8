/*
 * Loads the gameplay scene beside the scene that holds this component. Start hands the manager's
 * current level to Initialize, which either loads here or passes the level on. The coroutines
 * report through callbacks, so a reload runs as a chain: unload, load, OnLoadedGame. _currentLevel
 * is set only at the end of that chain, and it decides both which levels are accepted next and
 * whether an unload must come first.
 */
#include "shell/GameInitController.h"

#include "engine/core/SceneManager.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameConstants.h"
#include "foundation/GameEventsManager.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor {

// Without a live application controller, a levels manager and a current level there is nothing to
// play, so the object switches itself off and skips the base Awake.
void GameInitController::Awake() {
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (!ApplicationController::Instance() || !manager || !manager->CurrentLevel) {
        GetGameObject()->SetActive(false);
        return;
    }
    MonoBehaviourSingleton<GameInitController>::Awake();
}

void GameInitController::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameInitController::StartRoutine() {
    co_await engine::NextFrame();
    // The manager is looked up after the wait, since the one seen in Awake may have been replaced
    // or dropped by then.
    if (Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager()) Initialize(manager->CurrentLevel);
}

bool GameInitController::CanInitialize(const Words::LevelItemPtr& level) const {
    if (!_currentLevel) return true;
    return level && level->LocationIndex == _currentLevel->LocationIndex &&
           level->LevelLocation() == _currentLevel->LevelLocation();
}

void GameInitController::Initialize(const Words::LevelItemPtr& level) {
    if (CanInitialize(level))
        LoadScenes(level);
    else
        ApplicationController::LoadGameScreen(level);
}

void GameInitController::LoadScenes(const Words::LevelItemPtr& level) {
    const std::string gameplay(GameConstants::Scene_GamePlay);
    // The callbacks can run frames later, when the component may be gone, so the reference is
    // tested before each step.
    engine::Ref<GameInitController> self = this;
    auto load = [self, level] {
        if (self) self->LoadGame(level, [self, level] {
            if (self) self->OnLoadedGame(level);
        });
    };
    if (_currentLevel)
        UnloadScene(gameplay, load);
    else
        load();
}

void GameInitController::LoadGame(const Words::LevelItemPtr&, std::function<void()> callback) {
    LoadScene(std::string(GameConstants::Scene_GamePlay), std::move(callback));
}

void GameInitController::OnLoadedGame(const Words::LevelItemPtr& level) {
    _currentLevel = level;
    GameEventsManager::LogActionHandler(EGameAction::Level_Init, level);
}

void GameInitController::LoadScene(const std::string& sceneName, std::function<void()> callback) {
    CoroutineExecutor::LocalExecute(LoadRoutine(sceneName, std::move(callback)), GetGameObject());
}

void GameInitController::UnloadScene(const std::string& sceneName, std::function<void()> callback) {
    CoroutineExecutor::LocalExecute(UnloadRoutine(sceneName, std::move(callback)), GetGameObject());
}

// The parameters are taken by value because the coroutine outlives the call; references to the
// caller's strings would dangle after the first wait.
engine::Routine GameInitController::LoadRoutine(std::string sceneName, std::function<void()> callback) {
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (operation && !operation->IsDone()) co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine GameInitController::UnloadRoutine(std::string sceneName, std::function<void()> callback) {
    // A scene that is not loaded gives no operation; the callback then runs without waiting, so
    // the load still follows.
    const auto operation = engine::SceneManager::GetSceneByName(sceneName).IsLoaded()
                               ? engine::SceneManager::UnloadSceneAsync(sceneName)
                               : nullptr;
    if (operation) {
        while (operation->Progress() < 0.9f) co_await engine::NextFrame();
        while (!operation->IsDone()) co_await engine::NextFrame();
    }
    if (callback) callback();
}

}  // namespace Vantor
