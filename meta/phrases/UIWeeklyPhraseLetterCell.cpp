/*
 * Sets up one tile of the phrase row from a single character. Each setup first clears the tile,
 * then picks a picture, a text letter or nothing, and last sets visibility and back together.
 * Visibility is the canvas group's alpha, so a hidden tile's object stays active.
 */
#include "meta/phrases/UIWeeklyPhraseLetterCell.h"

#include "engine/core/GameObject.h"
#include "foundation/SpriteDataConfigs.h"
#include "foundation/UnicodeText.h"
#include "meta/phrases/WeeklyPhraseItem.h"

namespace Vantor::Screens::WeeklyPhrases {

namespace {

void SetActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject()->SetActive(active);
}

}  // namespace

void UIWeeklyPhraseLetterCell::SetParts(bool shown, bool back) {
    if (_canvasGroup) _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    SetActive(_backImage.Get(), back);
}

void UIWeeklyPhraseLetterCell::Initialize() {
    _letter = 0;
    SetActive(_letterImage.Get(), false);
    SetActive(_letterText.Get(), false);
    SetParts(false, false);
}

void UIWeeklyPhraseLetterCell::Initialize(char32_t letter) {
    // Clears what an earlier letter left, so a reused tile cannot show both picture and text.
    Initialize();
    // Returns with the letter still 0, so the hidden character is not revealed through Letter().
    if (letter == U'*') {
        SetParts(true, true);
        return;
    }
    const bool service = ::Vantor::WeeklyPhrases::WeeklyPhraseItem::IsServiceLetter(letter);
    SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
    auto sprite = sprites ? sprites->GetLetterSprite(letter, true) : nullptr;
    if (sprite && _letterImage) {
        _letterImage->SetSprite(sprite);
        SetActive(_letterImage.Get(), true);
    } else if (!service && _letterText) {
        _letterText->SetText(UnicodeText::ToUtf8(letter));
        SetActive(_letterText.Get(), true);
    }
    // Service characters keep 0 here and get no back, even when they have a picture.
    if (!service) _letter = letter;
    // A space or a mark without a picture still keeps its place in the row.
    SetParts(true, !service);
}

bool UIWeeklyPhraseLetterCell::IsShown() const { return _canvasGroup && _canvasGroup->Alpha() > 0; }

bool UIWeeklyPhraseLetterCell::HasBack() const { return _backImage && _backImage->GetGameObject()->ActiveSelf(); }

}  // namespace Vantor::Screens::WeeklyPhrases
