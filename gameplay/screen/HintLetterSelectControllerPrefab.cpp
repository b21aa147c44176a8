/*
 * Builds the letter-select layer as a full-screen root holding a veil with its own canvas, and
 * hands the pieces to the controller through Setup. The root is switched on last, while the veil
 * stays off until the mode starts.
 */
#include "gameplay/screen/HintLetterSelectControllerPrefab.h"

#include "engine/ui/Image.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupWidgets.h"

namespace Vantor::Words {

HintLetterSelectController* HintLetterSelectControllerPrefab::Build(engine::Transform* parent,
                                                                   engine::Canvas* gridCanvas) {
    auto* root = engine::GameObject::CreateUI("HintLetterSelectController", parent);
    root->GetRectTransform()->Stretch();
    // Inactive until Setup has run, because Start attaches the listeners to the back buttons it
    // finds then.
    root->SetActive(false);
    auto* fade = engine::GameObject::CreateUI("Fade", root->GetTransform());
    fade->GetRectTransform()->Stretch();
    auto* fadeCanvas = fade->AddComponent<engine::Canvas>();
    auto* fadeImage = fade->AddComponent<engine::Image>();
    // Alpha starts at 0; FadeIn raises it.
    fadeImage->SetColor({0.08f, 0.05f, 0.12f, 0});
    engine::Button* back =
        PopupWidgets::RoundButton(fade->GetTransform(), "Back", "×", 150, {0, -760}, UI::Palette::Ribbon);
    fade->SetActive(false);
    auto* mode = root->AddComponent<HintLetterSelectController>();
    HintLetterSelectController::Parts parts;
    parts.backButtons = {back};
    parts.sortingOrder = SortingOrder;
    parts.fadeLayer = fade;
    parts.fadeCanvas = fadeCanvas;
    parts.fadeImage = fadeImage;
    parts.gridCanvas = gridCanvas;
    mode->Setup(parts);
    root->SetActive(true);
    return mode;
}

}  // namespace Vantor::Words
