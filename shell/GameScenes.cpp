/*
 * Ties each scene's name and build index to the function that builds its content, so the scene
 * manager can load scenes made in code. The scene builders are only handed over here as function
 * pointers and run when their scene loads. NONE is left out, as it stands for no scene.
 */
#include "shell/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "gameplay/screen/GameplayScenePrefab.h"
#include "shell/EScene.h"
#include "shell/LoadingScenePrefab.h"
#include "shell/LowerLayersLinks.h"
#include "shell/MenuScenePrefab.h"
#include "shell/ScenesController.h"
#include "shell/UIGdprScreenPrefab.h"
#include "shell/UILoseProgressScreenPrefab.h"
#include "shell/UISettingsScreenPrefab.h"
#include "shell/map/MapScenePrefab.h"

namespace Vantor {

namespace {
// The builders take no arguments, so the lambda drops the scene handle it is given and captures
// just the function pointer.
void Register(EScene scene, void (*builder)()) {
    engine::SceneManager::Register(ScenesController::GetSceneName(scene), static_cast<int>(scene),
                                   [builder](engine::Scene) { builder(); });
}
}  // namespace

void RegisterGameScenes() {
    LinkLowerLayers();

    UI::UIMessageMiniScreenPrefab::Register();
    Screens::UISettingsScreenPrefab::Register();
    Screens::UILoseProgressScreenPrefab::Register();
    Screens::UIGdprScreenPrefab::Register();

    Register(EScene::LOADING, &Screens::LoadingScenePrefab::Build);
    Register(EScene::EMPTY, &Screens::MenuScenePrefab::BuildEmptyScene);
    Register(EScene::MENU, &Screens::MenuScenePrefab::BuildMenuScene);
    Register(EScene::MAP, &Screens::LevelsMap::BuildMapScene);
    Register(EScene::GAMEPLAY, &Words::BuildGameplayScene);
}

}  // namespace Vantor
