/*
 * Assembles the test ad's object tree in code: a root with canvas, scaler and fade group, a
 * backdrop over the whole screen, and a card holding the texts, countdown and skip button. Small
 * helpers create the boxes, labels and rounded panels. The overlay component is added last, once
 * the parts it drives exist, and the tree is returned inactive, so the caller must start it with
 * Play and then activate it.
 */
#include "sdk/ads/TestAdOverlayPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/TestAdOverlay.h"

namespace sdk::ads {

namespace {

// Creates an empty UI object; position is the offset from its anchor in canvas units, and the
// caller adds any graphic to it.
engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    auto* rect = go->GetRectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Labels take no touches themselves, so the text lying over the skip button leaves the touch to
// the button's image beneath.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color color, bool bold) {
    auto* rect = Box(name, parent, position, size);
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    if (bold) label->SetFontStyle(engine::FontStyle::Bold);
    label->SetRaycastTarget(false);
    return label;
}

// Returns the image because the skip button needs it as its target graphic; the card ignores the
// result.
engine::Image* Panel(engine::RectTransform* rect, engine::Color color, float radius) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::RoundedRectangle);
    image->SetCornerRadius(radius);
    image->SetColor(color);
    return image;
}

}  // namespace

TestAdOverlay* TestAdOverlayPrefab::Build(const std::string& kindName, const std::string& skipLabel) {
    auto* root = engine::GameObject::CreateUI("TestAdvertisement");
    // Kept inactive while it is built, so no half-made or fully opaque ad is drawn before Play has
    // set the opacity to zero.
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Expand never lets the canvas get smaller than the reference in either direction, so the 900
    // by 1100 card fits whole. A 1080 by 1440 screen scales by 0.75, which makes the card 675 by
    // 825 pixels.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Sits on the root, so one alpha value fades the backdrop, the card and all the texts
    // together.
    auto* group = root->AddComponent<engine::CanvasGroup>();
    engine::Object::DontDestroyOnLoad(root);
    engine::Transform* parent = root->GetTransform();

    auto* backdrop = engine::GameObject::CreateUI("Backdrop", parent);
    backdrop->GetRectTransform()->Stretch();
    auto* cover = backdrop->AddComponent<engine::Image>();
    cover->SetColor(engine::Color::FromBytes(24, 28, 40, 245));
    cover->SetRaycastTarget(true);

    auto* card = Box("Card", parent, {0, 80}, {900, 1100});
    Panel(card, engine::Color::FromBytes(255, 248, 236), 48);
    const engine::Color ink = engine::Color::FromBytes(60, 48, 40);
    Label("Title", card->GetTransform(), {0, 420}, {840, 140}, "Test advertisement", 66, ink, true);
    Label("Kind", card->GetTransform(), {0, 310}, {820, 80}, kindName, 52, engine::Color::FromBytes(214, 110, 40), true);
    Label("Note", card->GetTransform(), {0, 170}, {780, 160},
          "A stand-in of this build: no real advertisement is shown.", 40, ink, false);
    auto* dial = Box("Countdown", card->GetTransform(), {0, -60}, {260, 260});
    auto* ring = dial->GetGameObject()->AddComponent<engine::Image>();
    ring->SetShape(engine::Image::Shape::Circle);
    ring->SetColor(engine::Color::FromBytes(255, 196, 92));
    // Empty until Play writes the first number of seconds into it.
    engine::Text* countdown = Label("Seconds", dial->GetTransform(), {0, 0}, {260, 260}, "", 120, ink, true);

    auto* skipRect = Box("SkipButton", card->GetTransform(), {0, -380}, {560, 150});
    engine::Image* skipImage = Panel(skipRect, engine::Color::FromBytes(76, 175, 80), 40);
    auto* skip = skipRect->GetGameObject()->AddComponent<engine::Button>();
    skip->SetTargetGraphic(skipImage);
    Label("Label", skipRect->GetTransform(), {0, 0}, {540, 140}, skipLabel, 52, engine::Color::FromBytes(255, 255, 255), true);

    // Must sit on the root: the overlay destroys its own game object at the end, and that has to
    // take the whole tree with it.
    auto* overlay = root->AddComponent<TestAdOverlay>();
    overlay->SetParts(group, countdown);
    // Skipping closes with finished = false, so a skipped rewarded video reports no reward.
    skip->onClick.Add(overlay, &TestAdOverlay::Skip);
    return overlay;
}

}  // namespace sdk::ads
