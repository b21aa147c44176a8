#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Words {

// One letter tile of the current-word panel.
class UICurrentWordLetter : public engine::Behaviour {
public:
    // Goes last among its siblings and shows the letter: as text when it has one, else as the
    // letter's sprite.
    virtual void Initialize(char32_t letter);

    void Setup(engine::RectTransform* rectTransform, engine::Image* letterImage, engine::Text* letterText);
    engine::Text* LetterText() const { return _letterText.Get(); }
    engine::Image* LetterImage() const { return _letterImage.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _letterImage;
    engine::Ref<engine::Text> _letterText;
};

}  // namespace Vantor::Words
