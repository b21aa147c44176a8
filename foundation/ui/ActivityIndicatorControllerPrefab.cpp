/*
 * Assembles the indicator from an overlay root, a covering image and the controller, or returns
 * the instance that already exists.
 */
#include "foundation/ui/ActivityIndicatorControllerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::UI {

ActivityIndicatorController* ActivityIndicatorControllerPrefab::Build() {
    engine::GameObject* root = OverlayRoot::Create("ActivityIndicator", OverlayRoot::ActivityIndicatorOrder);
    // Starts fully transparent; LaunchIndicator raises the alpha later.
    engine::Image* dim = OverlayRoot::Cover(root->GetTransform(), "Dim", engine::Color(0, 0, 0, 0));
    auto* indicator = root->AddComponent<ActivityIndicatorController>();
    indicator->Setup(OverlayRoot::CanvasOf(root), dim);
    // Activated after Setup, so the canvas and the dim have already been handed over by this
    // point.
    root->SetActive(true);
    return indicator;
}

ActivityIndicatorController* ActivityIndicatorControllerPrefab::Ensure() {
    if (ActivityIndicatorController* indicator = ActivityIndicatorController::Instance()) return indicator;
    return Build();
}

}  // namespace Vantor::UI
