/*
 * Builds the menu scene and the empty scene in code. For the menu, the application controller and
 * the sound manager are created first, then the camera and one canvas that holds the menu screen
 * and the wrappers of its popups. The shared overlays are ensured at the end.
 */
#include "shell/MenuScenePrefab.h"

#include "engine/core/GameObject.h"
#include "foundation/SoundManager.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "services/AdsConfigs.h"
#include "shell/ApplicationController.h"
#include "shell/ShellUI.h"
#include "shell/UIMenuScreenPrefab.h"
#include "shell/UISettingsScreenPrefab.h"
#include "store/SpecialOffer1UIPrefab.h"
#include "store/SpecialOfferDisableBannerUIPrefab.h"
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

namespace Vantor::Screens {

// A camera is all this scene holds, so little is alive while one scene is dropped and the next one
// loads.
void MenuScenePrefab::BuildEmptyScene() { ShellUI::SceneCamera(); }

void MenuScenePrefab::BuildMenuScene() {
    auto* controllerObject = engine::GameObject::Create("ApplicationController");
    // Inactive while it is put together, so the ads configs are set before the controller wakes.
    controllerObject->SetActive(false);
    controllerObject->AddComponent<ApplicationController>()->SetAdsConfigs(std::make_shared<Ads::AdsConfigs>());
    controllerObject->SetActive(true);
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    ShellUI::SceneCamera();
    engine::Transform* canvas = ShellUI::SceneCanvas("Canvas");
    // The background is far larger than a control and only decorative, so it is kept from catching
    // touches.
    ShellUI::Panel(canvas, "Background", {0, 0}, {1400, 2400}, ShellUI::Background, 0)->SetRaycastTarget(false);
    UIMenuScreenPrefab::Build(canvas);
    ShellUI::BannerBackdrop(canvas);
    UISettingsScreenPrefab::BuildWrapper(canvas);
    UI::UIMessageMiniScreenPrefab::BuildWrapper(canvas);
    Store::SpecialOffer1UIPrefab::BuildWrapper(canvas);
    Store::SpecialOfferDisableBannerUIPrefab::BuildWrapper(canvas);
    Screens::Subscriptions::UISubscription3ScreenPrefab::BuildWrapper(canvas);
    ShellUI::EnsureOverlays();
}

}  // namespace Vantor::Screens
