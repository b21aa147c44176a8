/*
 * Builds the fade overlay in code: a root, a cover image and the controller that fades it. Ensure
 * reuses a present instance, while Build makes a new one on each call.
 */
#include "foundation/ui/FadeScreenControllerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::UI {

FadeScreenController* FadeScreenControllerPrefab::Build() {
    engine::GameObject* root = OverlayRoot::Create("FadeScreen", OverlayRoot::FadeScreenOrder);
    engine::Color clear = FadeColor;
    // The cover starts transparent, while Setup gets the unchanged FadeColor that a fade-in ends
    // on.
    clear.a = 0;
    engine::Image* cover = OverlayRoot::Cover(root->GetTransform(), "Fade", clear);
    auto* fade = root->AddComponent<FadeScreenController>();
    fade->Setup(OverlayRoot::CanvasOf(root), cover, FadeColor);
    root->SetActive(true);
    return fade;
}

FadeScreenController* FadeScreenControllerPrefab::Ensure() {
    if (FadeScreenController* fade = FadeScreenController::Instance()) return fade;
    return Build();
}

}  // namespace Vantor::UI
