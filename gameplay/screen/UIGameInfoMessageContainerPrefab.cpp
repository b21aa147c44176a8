/*
 * Builds the message strip as two nested objects: a root that holds the component and ends up
 * active, and a child strip that carries the visuals and starts hidden.
 */
#include "gameplay/screen/UIGameInfoMessageContainerPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "gameplay/popups/PopupWidgets.h"

namespace Vantor::Words {

UIGameInfoMessageContainer* UIGameInfoMessageContainerPrefab::Build(engine::Transform* parent,
                                                                    engine::Vector2 position) {
    // As wide as the room between the help columns; a longer message wraps and shrinks.
    auto* root = PopupWidgets::Node(parent, "UIGameInfoMessageContainer", {700, 120}, position);
    root->SetActive(false);
    auto* strip = engine::GameObject::CreateUI("Strip", root->GetTransform());
    strip->GetRectTransform()->Stretch();
    auto* group = strip->AddComponent<engine::CanvasGroup>();
    // Neither the group nor the background takes taps, so a shown message does not block the
    // controls beneath it.
    group->SetBlocksRaycasts(false);
    engine::Image* back = PopupWidgets::RoundedImage(strip, engine::Color::Black(), 55);
    back->SetRaycastTarget(false);
    engine::Text* text = PopupWidgets::Label(strip->GetTransform(), "Message", "", 46, engine::Color::White(),
                                             {650, 108}, {0, 0}, true);
    strip->SetActive(false);
    auto* info = root->AddComponent<UIGameInfoMessageContainer>();
    info->Setup(strip, group, strip->GetRectTransform(), back, text);
    // Activated last, so the component first becomes active with its references from Setup in
    // place; the inner strip stays hidden.
    root->SetActive(true);
    return info;
}

}  // namespace Vantor::Words
