/*
 * Moves one rectangle to a marker's position, either at once through Place or as a tween that Move
 * inserts into the caller's sequence. The marker is read when Show or Hide is called, so a tween
 * already inserted keeps its target even if the marker moves later.
 */
#include "foundation/ui/UISceneLoadingItem.h"

#include "engine/tween/Tweens.h"

namespace Vantor::UI {

void UISceneLoadingItem::Setup(engine::RectTransform* rectTransform, engine::RectTransform* hidePoint,
                               engine::RectTransform* showPoint) {
    _rectTransform = rectTransform;
    _hidePoint = hidePoint;
    _showPoint = showPoint;
}

// A missing marker yields a default vector instead of leaving the piece where it is.
engine::Vector2 UISceneLoadingItem::_hidePosition() const {
    return _hidePoint ? _hidePoint->AnchoredPosition() : engine::Vector2();
}

engine::Vector2 UISceneLoadingItem::_showPosition() const {
    return _showPoint ? _showPoint->AnchoredPosition() : engine::Vector2();
}

void UISceneLoadingItem::Place(engine::Vector2 position) {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}

// Without a rectangle nothing is inserted, so the caller's sequence simply runs without this
// piece.
void UISceneLoadingItem::Move(engine::Sequence& sequence, float delay, float duration, engine::Vector2 position) {
    if (_rectTransform) sequence.Insert(delay, engine::Tweens::AnchorPos(_rectTransform.Get(), position, duration));
}

void UISceneLoadingItem::Show() { Place(_showPosition()); }

void UISceneLoadingItem::Show(engine::Sequence& sequence, float delay, float duration) {
    Move(sequence, delay, duration, _showPosition());
}

void UISceneLoadingItem::Hide() { Place(_hidePosition()); }

void UISceneLoadingItem::Hide(engine::Sequence& sequence, float delay, float duration) {
    Move(sequence, delay, duration, _hidePosition());
}

}  // namespace Vantor::UI
