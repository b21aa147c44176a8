/*
 * Moves and toggles the highlight of one dot and reports its clicks. Initialize fixes the full
 * travel, SetPosition slides the highlight by a fraction of it, and a click hands this dot to the
 * stored callback. Awake hooks the click only if Setup has already given the button.
 */
#include "foundation/ui/ScrollPaginatorToggler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vantor::UI {

void ScrollPaginatorToggler::Setup(engine::Button* button, engine::RectTransform* activeImageTransform,
                                   engine::Graphic* activeImage) {
    _button = button;
    _activeImageTransform = activeImageTransform;
    _activeImage = activeImage;
}

void ScrollPaginatorToggler::Awake() {
    if (_button) _button->onClick.Add(this, &ScrollPaginatorToggler::OnButtonClick);
}

void ScrollPaginatorToggler::Initialize(float distance, Callback callback) {
    _callback = std::move(callback);
    const float width = _activeImageTransform ? _activeImageTransform->GetRect().width : 0.0f;
    // A highlight 20 wide with a distance of 10 travels 30. The width is measured only here, so a
    // later resize needs another Initialize.
    _minPosition = engine::Vector2(width + distance, 0);
}

void ScrollPaginatorToggler::SetStatus(bool status, bool resetPosition) {
    if (_activeImage) _activeImage->GetGameObject()->SetActive(status);
    // Fraction 0 means no offset on either side, so the direction passed here does not matter.
    if (resetPosition) SetPosition(true, 0);
}

bool ScrollPaginatorToggler::Status() const { return _activeImage && _activeImage->GetGameObject()->ActiveSelf(); }

void ScrollPaginatorToggler::SetPosition(bool right, float position) {
    if (_activeImageTransform) _activeImageTransform->SetAnchoredPosition(GetAnchoredPosition(right, position));
}

engine::Vector2 ScrollPaginatorToggler::GetAnchoredPosition(bool right, float position) const {
    // Out of range fractions stop at the ends: with a travel of 30, 1.4 to the right gives 30 and
    // 0.5 to the left gives -15.
    const float t = std::clamp(position, 0.0f, 1.0f);
    const engine::Vector2 end = right ? _minPosition : _minPosition * -1.0f;
    return end * t;
}

void ScrollPaginatorToggler::OnButtonClick() {
    if (_callback) _callback(this);
}

}  // namespace Vantor::UI
