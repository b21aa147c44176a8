/*
 * Stores the letter and shows it through the text or, without one, through the image; with
 * neither, only `_letter` changes.
 */
#include "meta/luckywheel/UILuckyWheelLetterItem.h"

#include "foundation/SpriteDataConfigs.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Screens::LuckyWheel {

void UILuckyWheelLetterItem::SetLetter(char32_t letter) {
    _letter = letter;
    if (_text) {
        _text->SetText(UnicodeText::ToUtf8(letter));
    } else if (_image) {
        if (auto* sprites = SpriteDataConfigs::Instance()) _image->SetSprite(sprites->GetLetterSprite(letter, false));
    }
}

}  // namespace Vantor::Screens::LuckyWheel
