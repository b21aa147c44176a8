/*
 * Builds the frame of a popup window: an inactive canvas root, a stretched main group and a fade
 * image that takes touches. AddPopTweener puts the card's animations on the root, and Wire hands
 * the parts to the popup. The root is not activated here; that is left to the caller, after
 * wiring.
 */
#include "foundation/ui/PopupWindowRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/IPopupScreen.h"
#include "foundation/ui/ScreenTweener.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::UI {

PopupWindowRoot PopupWindowRoot::Create(engine::Transform* parent, const char* name, int sortingOrder,
                                        engine::Color fadeColor) {
    PopupWindowRoot window;
    window.root = CanvasRoot(parent, name, sortingOrder);
    window.canvas = window.root->GetComponent<engine::Canvas>();

    window.main = engine::GameObject::CreateUI("Main", window.root->GetTransform());
    window.main->GetRectTransform()->Stretch();
    window.mainGroup = window.main->AddComponent<engine::CanvasGroup>();
    // Added before any other child of main, so a card added later draws over it. The zero size
    // does not matter, as the stretch that follows replaces it.
    window.fade = UIShape::Add(window.main->GetTransform(), "Fade", {0, 0}, fadeColor);
    window.fade->GetRectTransform()->Stretch();
    window.fade->SetRaycastTarget(true);
    return window;
}

engine::GameObject* PopupWindowRoot::CanvasRoot(engine::Transform* parent, const char* name, int sortingOrder) {
    auto* root = engine::GameObject::CreateUI(name, parent);
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A canvas under a parent needs the override for its own sorting order to count. Without a
    // parent it is a root canvas and needs its own scaler.
    if (parent)
        canvas->SetOverrideSorting(true);
    else
        OverlayRoot::AddScaler(root);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

ScreenTweener* PopupWindowRoot::AddPopTweener(engine::RectTransform* card) const {
    auto* tweener = root->AddComponent<ScreenTweener>();
    // The first key list is the way in, the second the way out. Only the scale changes between
    // keys, and OutBack runs past 1 before settling there.
    tweener->Setup(card,
                   {{0, {0, 0}, engine::Ease::Linear, {0.7f, 0.7f, 1}, engine::Ease::Linear},
                    {0.35f, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::OutBack}},
                   {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
                    {0.25f, {0, 0}, engine::Ease::Linear, {0.7f, 0.7f, 1}, engine::Ease::InQuad}});
    return tweener;
}

// Needs a window filled by Create, since a default-constructed one would hand null parts to the
// popup.
void PopupWindowRoot::Wire(IPopupScreen* popup, ScreenTweener* tweener, engine::Button* close) const {
    popup->SetMainGameObject(main);
    popup->SetMainCanvas(canvas);
    popup->SetMainCanvasGroup(mainGroup);
    popup->SetScreenTweener(tweener);
    popup->SetFadeImage(fade);
    if (close) popup->AddCloseButton(close);
    popup->SetDisableAdsBanner(true);
}

}  // namespace Vantor::UI
