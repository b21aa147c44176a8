/*
 * Pulses a present box by fading its canvas group until the box gets a new parent.
 */
#include "gameplay/grid/LetterCellPresentItem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Vantor::Words {

void LetterCellPresentItem::SetParent(engine::RectTransform* parent, bool withSize) {
    _blinkTween.Kill(false);
    _blinking = false;
    BaseLetterCellItem::SetParent(parent, withSize);
}

void LetterCellPresentItem::Blink() {
    // A second call would start another endless fade on the same group and lose the handle to the
    // first.
    if (_blinking || !_canvasGroup) return;
    _blinking = true;
    _canvasGroup->SetAlpha(0.5f);
    _blinkTween = engine::UITweens::Fade(_canvasGroup.Get(), 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Vantor::Words
