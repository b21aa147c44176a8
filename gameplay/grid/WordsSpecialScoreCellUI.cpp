/*
 * Blanks a square by switching off its text's object and leaving the old string in place, so Shown
 * checks the object's state before it reads the text; with no text wired, the calls change
 * nothing.
 */
#include "gameplay/grid/WordsSpecialScoreCellUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Words {

void WordsSpecialScoreCellUI::SetText(engine::Text* scoreText) { _scoreText = scoreText; }

std::string WordsSpecialScoreCellUI::Shown() const {
    if (!_scoreText || !_scoreText->GetGameObject()->ActiveSelf()) return "";
    return _scoreText->GetText();
}

void WordsSpecialScoreCellUI::Initialize() {
    if (_scoreText) _scoreText->GetGameObject()->SetActive(false);
}

void WordsSpecialScoreCellUI::Initialize(const std::string& score) {
    if (!_scoreText) return;
    _scoreText->SetText(score);
    _scoreText->GetGameObject()->SetActive(true);
}

// Converted to UTF-8 so that both kinds of score share one path.
void WordsSpecialScoreCellUI::Initialize(char32_t score) { Initialize(UnicodeText::ToUtf8(score)); }

}  // namespace Vantor::Words
