#include "shell/ScenesController.h"

#include "engine/core/SceneManager.h"
#include "foundation/GameConstants.h"
#include "foundation/GameLog.h"

namespace Vantor {

void ScenesController::LoadMenu(bool) {
    if (_isLoading) {
        if (EnableLogs) GameLog::LogWarning("ScenesController -> LoadGame -> IsLoading = {0}", _isLoading);
        return;
    }
    if (!engine::SceneManager::IsRegistered(GameConstants::Scene_Menu)) return;
    auto operation = engine::SceneManager::LoadSceneAsync(GameConstants::Scene_Menu);
    if (!operation) return;
    _isLoading = true;
    operation->Completed.Add(engine::Event<engine::AsyncOperation*>::Function([](engine::AsyncOperation*) { _isLoading = false; }));
}

}  // namespace Vantor
