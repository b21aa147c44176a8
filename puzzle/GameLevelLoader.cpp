/*
 * Runs scene loading, activation and unloading as global coroutines over two static fields, the
 * held operation and the loading flag, which do not depend on an instance. LoadRoutine brings a
 * scene up to the point of activation and holds it there. Initialize joins that with the closing
 * of the curtain and starts ActivateRoutine, whose callback clears both fields. Calling Preload
 * first is optional, since Initialize starts the load itself when no operation is held.
 */
#include "puzzle/GameLevelLoader.h"
#include <fmt/format.h>
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameConstants.h"
#include "foundation/ui/UISceneLoadingScreen.h"
#include "puzzle/LevelManagers.h"
#include "puzzle/LevelsManager.h"

namespace Vantor::Words {

namespace {
const std::string kGameplayScene(GameConstants::Scene_GamePlay);

// The two events the activation waits for.
struct EnterLevel {
    bool sceneReady = false;
    bool curtainClosed = false;
};
}  // namespace

// LoadRoutine registers this with EngineStatics. Both fields are reset together, because a
// leftover operation would make Preload skip its load and a leftover flag would make Initialize
// return at once.
void GameLevelLoader::ResetState() {
    _asyncOperation.reset();
    _isLoading = false;
}

void GameLevelLoader::Preload() {
    if (!_asyncOperation) LoadScene(kGameplayScene, nullptr);
}

void GameLevelLoader::LoadScene(std::string sceneName, Callback callback) {
    CoroutineExecutor::GlobalExecute(LoadRoutine(std::move(sceneName), std::move(callback)));
}

void GameLevelLoader::ActivateScene(std::shared_ptr<engine::AsyncOperation> asyncOperation, Callback callback) {
    CoroutineExecutor::GlobalExecute(ActivateRoutine(std::move(asyncOperation), std::move(callback)));
}

void GameLevelLoader::UnloadScene(std::string sceneName, Callback callback) {
    CoroutineExecutor::GlobalExecute(UnloadRoutine(std::move(sceneName), std::move(callback)));
}

// The waits capture plain pointers: the routine's own shared pointers keep the operations alive.
engine::Routine GameLevelLoader::LoadRoutine(std::string sceneName, Callback callback) {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!operation) {
        engine::Debug::LogError(fmt::format("GameLevelLoader -> LoadScene -> sceneName = {}", sceneName));
        _isLoading = false;  // nothing is loading: a later entry may try again
        co_return;
    }
    EngineStatics::Register(&ResetState);
    _asyncOperation = operation;
    // Activation is switched off before the wait, so the wait is for progress 0.9, where the scene
    // is ready to be activated, and not for IsDone.
    operation->SetAllowSceneActivation(false);
    co_await engine::WaitWhile([op = operation.get()] { return op->Progress() < 0.9f; });
    if (callback) callback();
}

engine::Routine GameLevelLoader::ActivateRoutine(std::shared_ptr<engine::AsyncOperation> asyncOperation, Callback callback) {
    // A null operation skips the wait but still runs the callback, so the flag set by Initialize
    // is cleared in that case too.
    if (asyncOperation) {
        asyncOperation->SetAllowSceneActivation(true);
        co_await engine::WaitUntil([op = asyncOperation.get()] { return op->IsDone(); });
    }
    if (callback) callback();
}

engine::Routine GameLevelLoader::UnloadRoutine(std::string sceneName, Callback callback) {
    auto operation = engine::SceneManager::UnloadSceneAsync(sceneName);
    if (operation) {
        operation->SetAllowSceneActivation(false);
        co_await engine::WaitWhile([op = operation.get()] { return op->Progress() < 0.9f; });
        operation->SetAllowSceneActivation(true);
        co_await engine::WaitUntil([op = operation.get()] { return op->IsDone(); });
    }
    if (callback) callback();
}

void GameLevelLoader::Unload(Callback callback) {
    // When no operation is held, or the loading flag is set, nothing is unloaded, but the callback
    // still runs so that the caller can go on.
    if (!_asyncOperation || _isLoading) {
        if (callback) callback();
        return;
    }
    _isLoading = true;
    UnloadScene(kGameplayScene, [callback] {
        _asyncOperation.reset();
        _isLoading = false;
        if (callback) callback();
    });
}

void GameLevelLoader::Initialize(LevelItemPtr levelItem) {
    // The flag stays set until activation has finished, so a second entry in the meantime is
    // ignored.
    if (_isLoading) return;
    _isLoading = true;
    // Shared by the two callbacks below, which may come in either order. The first one only sets
    // its own flag; the second sees that flag and activates. With a preloaded scene and a curtain
    // still closing, sceneReady is set first and the curtain's callback then starts the
    // activation.
    auto state = std::make_shared<EnterLevel>();
    // The steps outlive this object (the gameplay scene replaces the scene it lives in).
    auto activate = [] {
        CoroutineExecutor::GlobalExecute(ActivateRoutine(_asyncOperation, [] {
            _isLoading = false;
            _asyncOperation.reset();
        }));
    };
    auto sceneReady = [state, activate, levelItem] {
        // Done before the curtain is checked, so the level is current before activation whichever
        // callback comes last.
        if (LevelsManager* manager = LevelManagers::CurrentLevelsManager()) manager->SetCurrentLevel(levelItem);
        if (state->curtainClosed)
            activate();
        else
            state->sceneReady = true;
    };
    auto curtainClosed = [state, activate] {
        if (state->sceneReady)
            activate();
        else
            state->curtainClosed = true;
    };
    // Without a loading screen the curtain counts as closed at once, and activation depends on the
    // scene alone.
    if (UI::UISceneLoadingScreen* curtain = UI::UISceneLoadingScreen::Instance())
        curtain->ShowAnimated(curtainClosed);
    else
        curtainClosed();
    if (_asyncOperation)
        sceneReady();
    else
        CoroutineExecutor::GlobalExecute(LoadRoutine(kGameplayScene, sceneReady));
}

}  // namespace Vantor::Words
