/*
 * Shows a food picture chosen by item kind and animal, with a glow that is lit on show and put out
 * before the flight.
 */
#include "gameplay/grid/LetterCellFoodItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SpriteDataConfigs.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"

namespace Vantor::Words {

void LetterCellFoodItem::SetFood(engine::Image* image, engine::Image* lightingImage, engine::Button* itemButton) {
    _image = image;
    _lightingImage = lightingImage;
    _itemButton = itemButton;
}

void LetterCellFoodItem::Awake() {
    // The button is hooked up only here, so SetFood has to come before the object wakes.
    if (_itemButton) _itemButton->onClick.Add(this, &LetterCellFoodItem::OnButtonClick);
}

void LetterCellFoodItem::Show(bool animated) {
    BaseLetterCellItem::Show(animated);
    // Without a running food mode the last animal is kept, which is NONE at first.
    if (SpecialFoodGameModeController* mode = SpecialFoodGameModeController::Instance()) _animal = mode->Animal();
    if (_image) _image->SetSprite(SpriteDataConfigs::Instance()->GetSpecialZooFoodSprite(SpecialItemId(), _animal));
    if (_lightingImage) _lightingImage->GetGameObject()->SetActive(true);
}

void LetterCellFoodItem::BeforeFly() {
    if (_lightingImage) _lightingImage->GetGameObject()->SetActive(false);
}

}  // namespace Vantor::Words
