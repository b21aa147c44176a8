#pragma once
#include <functional>
#include <memory>
#include <string>
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// Enters a level by keeping the gameplay scene loaded in the background and switching to it
// behind the loading curtain: the level becomes current before the scene starts, and the scene
// activates at the later of "curtain closed" and "scene ready". The curtain stays closed for the
// gameplay scene to open.
class GameLevelLoader : public MonoBehaviourCreatedSingleton<GameLevelLoader> {
public:
    using Callback = std::function<void()>;

    static bool IsLoading() { return _isLoading; }
    static void SetIsLoading(bool loading) { _isLoading = loading; }
    // A load is held at the ready point.
    static bool CanLoaded() { return static_cast<bool>(_asyncOperation); }

    void Preload();
    void LoadScene(std::string sceneName, Callback callback);
    void Initialize(LevelItemPtr levelItem);
    void ActivateScene(std::shared_ptr<engine::AsyncOperation> asyncOperation, Callback callback);
    void Unload(Callback callback);
    void UnloadScene(std::string sceneName, Callback callback);

private:
    static engine::Routine LoadRoutine(std::string sceneName, Callback callback);
    static engine::Routine ActivateRoutine(std::shared_ptr<engine::AsyncOperation> asyncOperation, Callback callback);
    static engine::Routine UnloadRoutine(std::string sceneName, Callback callback);
    static void ResetState();

    static inline std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    static inline bool _isLoading = false;
};

}  // namespace Vantor::Words
