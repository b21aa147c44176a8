/*
 * Shows one letter on a tile, through the wired text if there is one, otherwise through a sprite
 * looked up by letter. Setup must run first, since with neither part wired Initialize only
 * reorders the tile.
 */
#include "gameplay/wheel/UICurrentWordLetter.h"

#include "foundation/SpriteDataConfigs.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Words {

void UICurrentWordLetter::Initialize(char32_t letter) {
    GetTransform()->SetAsLastSibling();
    if (engine::Text* text = _letterText.Get()) {
        text->SetText(UnicodeText::ToUtf8(letter));
    } else if (engine::Image* image = _letterImage.Get()) {
        SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
        // Without a config instance the sprite becomes null, so no earlier letter stays visible.
        image->SetSprite(sprites ? sprites->GetLetterSprite(letter, false) : nullptr);
    }
}

void UICurrentWordLetter::Setup(engine::RectTransform* rectTransform, engine::Image* letterImage,
                                engine::Text* letterText) {
    _rectTransform = rectTransform;
    _letterImage = letterImage;
    _letterText = letterText;
}

}  // namespace Vantor::Words
