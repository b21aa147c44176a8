/*
 * Builds the two tutorial fingers from code, sharing one routine for the object tree and the touch
 * mark. Each controller is added to an inactive root, given its references and settings, and only
 * then activated by the public build method. The finger object below it stays inactive after that,
 * until its controller shows it.
 */
#include "gameplay/wheel/TutorialFingerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/ui/Palette.h"

namespace Vantor::Words {

namespace {

constexpr float kTouchDiameter = 120;

// The finger object (inactive) with its image; returns the image.
engine::Image* BuildTouchMark(engine::GameObject* finger) {
    finger->GetRectTransform()->SetSizeDelta({kTouchDiameter, kTouchDiameter});
    auto* imageObject = engine::GameObject::CreateUI("Image", finger->GetTransform());
    imageObject->GetRectTransform()->Stretch();
    auto* image = imageObject->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(engine::Color::White().WithAlpha(0.85f));
    // The mark lies over the letters it points at, so it must not catch the pointer events meant
    // for them.
    image->SetRaycastTarget(false);
    auto* ring = engine::GameObject::CreateUI("Ring", imageObject->GetTransform());
    // A filled disc of 66 units (120 * 0.55) centred on the white one, which leaves a white rim 27
    // units wide.
    ring->GetRectTransform()->SetSizeDelta({kTouchDiameter * 0.55f, kTouchDiameter * 0.55f});
    auto* core = ring->AddComponent<engine::Image>();
    core->SetShape(engine::Image::Shape::Circle);
    core->SetColor(UI::Palette::Selection);
    core->SetRaycastTarget(false);
    finger->SetActive(false);
    return image;
}

// Works for a controller type that has the three setters used below. It returns with the root
// still inactive, so the caller can finish the settings and must then activate it.
template <class Finger>
Finger* BuildFinger(engine::Transform* parent, const char* name) {
    auto* root = engine::GameObject::CreateUI(name, parent);
    root->GetRectTransform()->Stretch();
    root->SetActive(false);  // wired before it wakes
    auto* finger = engine::GameObject::CreateUI("Finger", root->GetTransform());
    engine::Image* image = BuildTouchMark(finger);
    auto* controller = root->AddComponent<Finger>();
    controller->SetFingerTransform(finger->GetTransform());
    controller->SetFingerSprite(image);
    controller->SetZoomByClick(0.8f);
    return controller;
}

}  // namespace

TutorialFingerLettersController* TutorialFingerPrefab::BuildLettersFinger(engine::Transform* parent) {
    auto* controller = BuildFinger<TutorialFingerLettersController>(parent, "TutorialFingerLettersController");
    controller->GetGameObject()->SetActive(true);
    return controller;
}

UITutorialFingerController* TutorialFingerPrefab::BuildUIFinger(engine::Transform* parent,
                                                                EFingerGesture enabledState) {
    auto* controller = BuildFinger<UITutorialFingerController>(parent, "UITutorialFingerController");
    // Swipe and gesture are set while the root is inactive, so they are in place when the
    // controller wakes.
    controller->SetSwipe(120, 0.5f);
    controller->SetEnabledState(enabledState);
    controller->GetGameObject()->SetActive(true);
    return controller;
}

}  // namespace Vantor::Words
