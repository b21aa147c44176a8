#pragma once
#include "gameplay/BaseLetterCellItem.h"

namespace Vantor::Words {

// A present box on a cell; it can pulse until it is moved.
class LetterCellPresentItem : public BaseLetterCellItem {
public:
    bool IsBlinking() const { return _blinking; }
    // Stops the pulse first.
    void SetParent(engine::RectTransform* parent, bool withSize) override;
    // Opacity 0.5, then a fade to 1 over 1 s back and forth for ever.
    void Blink();

private:
    bool _blinking = false;
    engine::Tween _blinkTween;
};

}  // namespace Vantor::Words
