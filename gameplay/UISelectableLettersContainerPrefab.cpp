/*
 * Builds the wheel's object tree in code: two stacked circles, the connection line, an empty
 * parent for the letters and one letter that serves as the template. Later siblings are drawn over
 * earlier ones, so the order of the calls decides what covers what. The wheel component comes
 * last, because it is handed the template and the letters' parent made before it.
 */
#include "gameplay/UISelectableLettersContainerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/ui/Palette.h"
#include "gameplay/wheel/LetterConnectionControllerPrefab.h"
#include "gameplay/wheel/UISelectableLetterItemPrefab.h"
#include "gameplay/wheel/WheelLook.h"

namespace Vantor::Words {

UISelectableLettersContainer* UISelectableLettersContainerPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UISelectableLettersContainer", parent);
    root->GetRectTransform()->SetSizeDelta({Size, Size});

    // The ring is 24 wider than the disc drawn over it, so a fainter rim of 12 shows all round.
    auto* ring = engine::GameObject::CreateUI("Ring", root->GetTransform());
    ring->GetRectTransform()->SetSizeDelta({WheelLook::kWheelDiameter + 24, WheelLook::kWheelDiameter + 24});
    auto* ringImage = ring->AddComponent<engine::Image>();
    ringImage->SetShape(engine::Image::Shape::Circle);
    ringImage->SetColor(engine::Color::White().WithAlpha(0.35f));
    ringImage->SetRaycastTarget(false);
    auto* back = engine::GameObject::CreateUI("Back", root->GetTransform());
    back->GetRectTransform()->SetSizeDelta({WheelLook::kWheelDiameter, WheelLook::kWheelDiameter});
    auto* backImage = back->AddComponent<engine::Image>();
    backImage->SetShape(engine::Image::Shape::Circle);
    backImage->SetColor(engine::Color::White().WithAlpha(0.8f));
    backImage->SetRaycastTarget(false);

    LetterConnectionControllerPrefab::Build(root->GetTransform());

    auto* letters = engine::GameObject::CreateUI("Letters", root->GetTransform());
    letters->GetRectTransform()->SetSizeDelta({0, 0});
    UISelectableLetterItem* letterTemplate = UISelectableLetterItemPrefab::Build(root->GetTransform());
    // The template hangs under the root and stays inactive, so it is neither seen nor mixed with
    // the children of "Letters".
    letterTemplate->GetGameObject()->SetActive(false);

    auto* wheel = root->AddComponent<UISelectableLettersContainer>();
    wheel->SetBaseLetter(letterTemplate);
    wheel->SetParentTransform(letters->GetTransform());
    wheel->SetRadius(WheelLook::kWheelRadius);
    return wheel;
}

// Searches the wheel's children on each call and keeps no pointer; a null wheel gives null.
LetterConnectionController* UISelectableLettersContainerPrefab::Connection(const UISelectableLettersContainer* wheel) {
    return wheel ? wheel->GetGameObject()->GetComponentInChildren<LetterConnectionController>(true) : nullptr;
}

}  // namespace Vantor::Words
