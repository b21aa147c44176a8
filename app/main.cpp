#include "app/DesktopApp.h"
#include "devtools/DebugProperties.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameConstants.h"
#include "shell/GameScenes.h"

namespace {
// The game starts in the loading scene, which leads into the main menu.
void StartGame() {
    Vantor::DebugProperties::LinkFoundation();
    Vantor::RegisterGameScenes();
    engine::SceneManager::LoadSceneAsync(Vantor::GameConstants::Scene_Loading);
}
}  // namespace

int main(int argc, char** argv) { return pellow::DesktopApp::Run(argc, argv, StartGame); }
