#pragma once
#include <functional>
#include <string>

#include "gameplay/UIBaseWordsGrid.h"

namespace Vantor::Words {

// The words grid of crossword levels, with pan and zoom.
class WordsCrossUIManager : public UIBaseWordsGrid {
public:
    // Calls `callback` at once.
    virtual void ZoomToWord(const std::u32string& word, bool animated, std::function<void()> callback) = 0;
    // Pans the letter's cell to the middle of the view when zooming is on.
    virtual void TranslateToLetter(const std::u32string& word, int charIndex, bool animated) = 0;
    // Zooms back out; false (and no callback) when there is nothing to zoom.
    virtual bool ZoomOut(bool force, std::function<void()> callback) = 0;
};

}  // namespace Vantor::Words
