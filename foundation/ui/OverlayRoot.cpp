/*
 * Builds the shared pieces of full-screen overlays: a persistent root with a scaled canvas, and a
 * stretched image that takes touches.
 */
#include "foundation/ui/OverlayRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Vantor::UI {

engine::GameObject* OverlayRoot::Create(const char* name, int sortingOrder) {
    auto* root = engine::GameObject::CreateUI(name);
    // Switched off before any component is added, so none of them wakes until the caller activates
    // the finished root.
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    AddScaler(root);
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

engine::CanvasScaler* OverlayRoot::AddScaler(engine::GameObject* canvasRoot) {
    auto* scaler = canvasRoot->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Expand takes the smaller of the two ratios: a 1080x2400 window gives min(1, 1.25) = 1, so
    // the canvas is 1080x2400 units.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return scaler;
}

engine::Canvas* OverlayRoot::CanvasOf(engine::GameObject* root) { return root->GetComponent<engine::Canvas>(); }

engine::Image* OverlayRoot::Cover(engine::Transform* parent, const char* name, engine::Color color) {
    auto* cover = engine::GameObject::CreateUI(name, parent);
    cover->GetRectTransform()->Stretch();
    auto* image = cover->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(true);
    return image;
}

}  // namespace Vantor::UI
