/*
 * Runs a wheel letter: it filters pointer input to a circle, forwards it as events and animates
 * the selected look and the wiggle. Pointer handlers only raise events and never change the
 * selection themselves; that happens through SetState. The look and the wiggle have separate
 * sequences, so either can restart without stopping the other. The text, background and panel are
 * optional, and each step skips the ones that are not wired.
 */
#include "gameplay/wheel/UISelectableLetterItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

using UI::SequenceExtensions;

namespace {
// Shared by the text colour and the background fade so that both end together.
constexpr float kStateDuration = 0.25f;

// A pointer is held: the mouse button or a finger is down.
bool PointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0; }
}  // namespace

engine::Vector3 UISelectableLetterItem::WorldPosition() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->Position() : GetTransform()->Position();
}

void UISelectableLetterItem::OnPointerEnter(engine::PointerEventData&) {
    // A mouse hovering without a press is not a finger on the wheel.
    if (PointerHeld()) onPointerEnterEvent.Invoke(this);
}

// The press raises the enter event itself, because OnPointerEnter ignores a pointer that arrived
// before the button was down. Without it, pressing a letter already under the mouse would not
// report an enter.
void UISelectableLetterItem::OnPointerDown(engine::PointerEventData&) {
    onFirstLetterPointerDown.Invoke();
    onPointerDownEvent.Invoke(this);
    onPointerEnterEvent.Invoke(this);
}

void UISelectableLetterItem::OnPointerExit(engine::PointerEventData&) { onPointerExitEvent.Invoke(this); }

bool UISelectableLetterItem::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) {
    engine::RectTransform* rect = _rectTransform ? _rectTransform.Get() : GetRectTransform();
    if (!rect) return false;
    // The point is kept in _localPoint even when the test below rejects it, so LocalPoint()
    // reports the last tested position.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, _localPoint);
    if (engine::RectTransform* helper = _pointerHelper.Get(); helper && helper->GetGameObject()->ActiveSelf())
        helper->SetLocalPosition({_localPoint.x, _localPoint.y, 0});
    // Squared lengths avoid a square root. With radius 50, the point (30, 40) gives 2500 < 2500
    // and is rejected, while (30, 39) gives 2421 and is accepted. The default radius of 0 accepts
    // nothing.
    return _localPoint.x * _localPoint.x + _localPoint.y * _localPoint.y < _raycastRadius * _raycastRadius;
}

// Listeners for the enter, down and exit events must subscribe after this call, since it clears
// them.
void UISelectableLetterItem::Initialize(char32_t letter, float randomAngle) {
    SetLetter(letter);
    SetState(false, false);
    GetGameObject()->SetName("UISelectableLetterItem_" + UnicodeText::ToUtf8(letter));
    ResetEvents();
    float angle = 0;
    // Centres the random value on zero: with randomAngle 20, a value of 0.75 gives (0.75 - 0.5) *
    // 20 = 5 degrees.
    if (randomAngle > 0) angle = (engine::Random::Value() - 0.5f) * randomAngle;
    GetTransform()->SetLocalRotation(angle != 0 ? engine::Quaternion::Euler(0, 0, angle)
                                                : engine::Quaternion::Identity());
}

void UISelectableLetterItem::SetLetter(char32_t letter) {
    _letter = letter;
    if (engine::Text* text = _letterText.Get()) text->SetText(UnicodeText::ToUtf8(letter));
}

void UISelectableLetterItem::ResetEvents() {
    onPointerEnterEvent.Clear();
    onPointerDownEvent.Clear();
    onPointerExitEvent.Clear();
}

void UISelectableLetterItem::SetState(bool selected, bool animated) {
    // A fade still running would keep writing the old colours over the new state.
    SequenceExtensions::SafeKill(_stateSequence);
    // IsSelected() changes at once, before any fade has finished.
    _selected = selected;
    const engine::Color textColor = selected ? _activeTextColor : _inactiveTextColor;
    const float backAlpha = selected ? 1.0f : 0.0f;
    engine::Text* text = _letterText.Get();
    engine::Image* back = _backActiveImage.Get();
    if (!animated) {
        if (text) text->SetColor(textColor);
        if (back) {
            back->SetAlpha(backAlpha);
            back->SetEnabled(selected);
        }
        return;
    }
    // Enabled before fading in, or the fade would not be seen. When deselecting, the image stays
    // enabled until the fade out completes.
    if (back && selected) back->SetEnabled(true);
    _stateSequence = engine::Sequence::Create().SetTarget(this);
    if (text) _stateSequence.Join(engine::UITweens::Color(text, textColor, kStateDuration));
    if (back) _stateSequence.Join(engine::UITweens::Fade(back, backAlpha, kStateDuration));
    if (!selected) {
        // The image may be destroyed before the fade ends, so the callback checks a Ref instead of
        // using the raw pointer.
        engine::Ref<engine::Image> backRef = back;
        _stateSequence.OnComplete([backRef] {
            if (backRef) backRef->SetEnabled(false);
        });
    }
}

void UISelectableLetterItem::PlayDragAnim(bool force) {
    if (!force && IsWiggling()) return;
    // One second of swinging about the z axis with a strength of 25 degrees.
    DragAnim(1.0f, {0, 0, 25}, 10, 1.0f);
}

void UISelectableLetterItem::DragAnim(float duration, engine::Vector3 strength, int vibrato, float elasticity) {
    SequenceExtensions::SafeKill(_animSequence);
    engine::RectTransform* panel = _animPanel.Get();
    if (!panel) return;
    // A wiggle cut off midway leaves the panel tilted, and the next punch would start from that
    // angle. The tilt set by Initialize is on the item's own transform, so this reset does not
    // touch it.
    panel->SetLocalRotation(engine::Quaternion::Identity());
    _animSequence = engine::Sequence::Create().SetTarget(this).Append(
        engine::Tweens::PunchRotation(panel, strength, duration, vibrato, elasticity));
}

void UISelectableLetterItem::SetRectTransforms(engine::RectTransform* rectTransform,
                                               engine::RectTransform* imageRectTransform,
                                               engine::RectTransform* animPanel) {
    _rectTransform = rectTransform;
    _imageRectTransform = imageRectTransform;
    _animPanel = animPanel;
}

void UISelectableLetterItem::SetTextColors(engine::Color active, engine::Color inactive) {
    _activeTextColor = active;
    _inactiveTextColor = inactive;
}

void UISelectableLetterItem::SetRadiusHelper(engine::RectTransform* helper) {
    _radiusHelper = helper;
    UpdateRadiusHelper();
}

void UISelectableLetterItem::SetRaycastRadius(float radius) {
    _raycastRadius = radius;
    UpdateRadiusHelper();
}

void UISelectableLetterItem::UpdateRadiusHelper() {
    engine::RectTransform* helper = _radiusHelper.Get();
    // The square's side is the diameter, so radius 60 gives 120 by 120. An inactive helper is not
    // resized and keeps its old size until a later update finds it active.
    if (helper && helper->GetGameObject()->ActiveSelf())
        helper->SetSizeDelta({2 * _raycastRadius, 2 * _raycastRadius});
}

// Stops both sequences so that neither goes on animating parts of a destroyed item.
void UISelectableLetterItem::OnDestroy() {
    SequenceExtensions::SafeKill(_stateSequence);
    SequenceExtensions::SafeKill(_animSequence);
}

}  // namespace Vantor::Words
