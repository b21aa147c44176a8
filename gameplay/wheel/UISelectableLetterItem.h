#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/ILetterObject.h"

namespace Vantor::Words {

// One letter on the wheel: its text, its selected look, a circular hit area and the pointer
// events that the connection line turns into a word.
class UISelectableLetterItem : public engine::Behaviour,
                               public ILetterObject,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerExitHandler,
                               public engine::ICanvasRaycastFilter {
public:
    engine::Event<UISelectableLetterItem*> onPointerEnterEvent;
    engine::Event<UISelectableLetterItem*> onPointerDownEvent;
    engine::Event<UISelectableLetterItem*> onPointerExitEvent;
    // A press on the item, raised before the other press events.
    engine::Event<> onFirstLetterPointerDown;

    char32_t Letter() const override { return _letter; }
    engine::Vector3 WorldPosition() const override;
    engine::RectTransform* GetRectTransform() const override { return _rectTransform.Get(); }
    engine::RectTransform* LetterRectTransform() const override { return _imageRectTransform.Get(); }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // Accepts a point only strictly inside the circle of `_raycastRadius` about the pivot.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;

    // Shows the letter, unselected, renamed after it, with cleared pointer events and a random
    // tilt of up to `randomAngle` / 2 degrees either way (none for 0).
    virtual void Initialize(char32_t letter, float randomAngle);
    virtual void SetLetter(char32_t letter);
    // Clears the enter, down and exit events (not onFirstLetterPointerDown).
    virtual void ResetEvents();
    virtual void SetState(bool selected, bool animated);
    // The wiggle; without `force` nothing while one runs.
    virtual void PlayDragAnim(bool force);
    virtual void DragAnim(float duration, engine::Vector3 strength, int vibrato, float elasticity);

    bool IsSelected() const { return _selected; }
    engine::Vector2 LocalPoint() const { return _localPoint; }
    float RaycastRadius() const { return _raycastRadius; }
    engine::Text* LetterText() const { return _letterText.Get(); }
    engine::Image* BackActiveImage() const { return _backActiveImage.Get(); }
    engine::RectTransform* AnimPanel() const { return _animPanel.Get(); }
    bool IsWiggling() const { return !_animSequence.IsNull() && _animSequence.IsActive(); }

    // Wiring, as the letter template sets it.
    void SetRectTransforms(engine::RectTransform* rectTransform, engine::RectTransform* imageRectTransform,
                           engine::RectTransform* animPanel);
    void SetLetterText(engine::Text* text) { _letterText = text; }
    void SetBackActiveImage(engine::Image* image) { _backActiveImage = image; }
    void SetTextColors(engine::Color active, engine::Color inactive);
    void SetPointerHelper(engine::RectTransform* helper) { _pointerHelper = helper; }
    void SetRadiusHelper(engine::RectTransform* helper);
    void SetRaycastRadius(float radius);

protected:
    void OnDestroy() override;

private:
    // The editing aid: the helper square shows the hit circle.
    void UpdateRadiusHelper();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _imageRectTransform;
    engine::Ref<engine::Text> _letterText;
    engine::Ref<engine::RectTransform> _animPanel;
    engine::Color _activeTextColor = engine::Color::White();
    engine::Color _inactiveTextColor = engine::Color::Black();
    engine::Ref<engine::Image> _backActiveImage;
    engine::Ref<engine::RectTransform> _pointerHelper;
    engine::Ref<engine::RectTransform> _radiusHelper;
    float _raycastRadius = 0;
    char32_t _letter = U' ';
    engine::Vector2 _localPoint;
    bool _selected = false;
    engine::Sequence _stateSequence;
    engine::Sequence _animSequence;
};

}  // namespace Vantor::Words
