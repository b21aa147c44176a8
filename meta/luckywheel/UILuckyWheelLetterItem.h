#pragma once
// A runtime item showing one letter: as text when it has a text, else as the letter picture of
// the sprite configuration.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/luckywheel/UILuckyWheelRuntimeItem.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelLetterItem : public UILuckyWheelRuntimeItem {
public:
    // Scene data.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _image;

    char32_t Letter() const { return _letter; }
    void SetLetter(char32_t letter);

private:
    char32_t _letter = U'-';
};

}  // namespace Vantor::Screens::LuckyWheel
