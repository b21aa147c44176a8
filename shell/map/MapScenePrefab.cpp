/*
 * Assembles the map scene in code. Prefabs are registered first, then the camera and the canvas
 * are made, and the canvas children are added from back to front: sky, map, clouds, menu, banner
 * backdrop and popups. The clouds are tied to the scroll view found inside the scroller, so the
 * map has to be built before them.
 */
#include "shell/map/MapScenePrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "gameplay/screen/GameplayLinks.h"
#include "shell/ShellUI.h"
#include "shell/UISettingsScreenPrefab.h"
#include "shell/map/LevelsMapChunkArtPrefab.h"
#include "shell/map/UICloudScrollerPrefab.h"
#include "shell/map/UILevelsMap.h"
#include "shell/map/UILevelsMapMenuPrefab.h"
#include "shell/map/UILevelsMapScroller.h"
#include "shell/map/UILevelsMapScrollerPrefab.h"
#include "store/SpecialOffer1UIPrefab.h"
#include "store/SpecialOfferDisableBannerUIPrefab.h"
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

namespace Vantor::Screens::LevelsMap {

namespace {
// Shared by the camera and the sky image, so both show the same colour.
const engine::Color Sky = engine::Color::FromBytes(168, 218, 220);
}

void RegisterMapPrefabs() {
    UILevelsMapScrollerPrefab::Register();
    LevelsMapChunkArtPrefab::Register();
    // These two screens may have been registered elsewhere; the check leaves an existing
    // registration in place.
    if (!engine::Prefabs::Has(UI::UIMessageMiniScreenPrefab::Path)) UI::UIMessageMiniScreenPrefab::Register();
    if (!engine::Prefabs::Has(UISettingsScreenPrefab::Path)) UISettingsScreenPrefab::Register();
}

void BuildMapScene() {
    // Comes before any building so that the views created below can find their prefabs.
    RegisterMapPrefabs();
    // The lucky wheel button of the map works through the gameplay links.
    Words::GameplayLinks::Reset();

    ShellUI::SceneCamera(Sky);
    engine::Transform* canvas = ShellUI::SceneCanvas("Canvas");

    auto* sky = engine::GameObject::CreateUI("Sky", canvas);
    sky->GetRectTransform()->Stretch();
    auto* skyImage = sky->AddComponent<engine::Image>();
    skyImage->SetColor(Sky);
    // The sky fills the canvas but is only a backdrop, so it must not take part in touch hits.
    skyImage->SetRaycastTarget(false);

    auto* mapObject = engine::GameObject::CreateUI("UILevelsMap", canvas);
    mapObject->GetRectTransform()->Stretch();
    auto* scroller = UILevelsMapScrollerPrefab::Build(mapObject->GetTransform());
    // The component gets its scroller right after being added; the two are built separately and
    // know each other only through this call.
    mapObject->AddComponent<UILevelsMap>()->SetScrollView(scroller);
    // The scroll rectangle is looked up in the scroller's hierarchy, because Build returns the
    // scroller and not the ScrollRect that the clouds need.
    engine::ScrollRect* scrollView = scroller->GetComponentInChildren<engine::ScrollRect>();
    UICloudScrollerPrefab::Build(canvas, scrollView);
    UILevelsMapMenuPrefab::Build(canvas);
    ShellUI::BannerBackdrop(canvas);
    // The popup wrappers follow the menu and backdrop as later siblings, which places them in
    // front. Moving one earlier would change what covers what.
    UISettingsScreenPrefab::BuildWrapper(canvas);
    UI::UIMessageMiniScreenPrefab::BuildWrapper(canvas);
    Store::SpecialOffer1UIPrefab::BuildWrapper(canvas);
    Store::SpecialOfferDisableBannerUIPrefab::BuildWrapper(canvas);
    Subscriptions::UISubscription3ScreenPrefab::BuildWrapper(canvas);
    ShellUI::EnsureOverlays();
}

}  // namespace Vantor::Screens::LevelsMap
