#pragma once
#include "gameplay/BaseLetterCellItem.h"
#include "puzzle/modes/ESpecialFoodAnimal.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Vantor::Words {

// Good or bad food of the food mode, drawn for the level's animal with a glow behind it.
class LetterCellFoodItem : public BaseLetterCellItem {
public:
    void SetFood(engine::Image* image, engine::Image* lightingImage, engine::Button* itemButton);
    ESpecialFoodAnimal Animal() const { return _animal; }
    engine::Image* FoodImage() const { return _image.Get(); }
    engine::Image* LightingImage() const { return _lightingImage.Get(); }

    // Takes the food mode's animal and the picture of this kind of food for it; the glow turns on.
    void Show(bool animated) override;
    // The glow goes off for the flight.
    void BeforeFly() override;
    // The item's button has no action of its own.
    virtual void OnButtonClick() {}

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _lightingImage;
    engine::Ref<engine::Button> _itemButton;
    ESpecialFoodAnimal _animal = ESpecialFoodAnimal::NONE;
};

}  // namespace Vantor::Words
