/*
 * Declares a slider built on Selectable, which supplies the interactable check and the pointer
 * states, while this class adds the range, the value and drag input. The public setters funnel
 * into the private Set or UpdateVisuals, so the fill and handle follow each change.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rect and a handle and set by dragging.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    // Each name gives the way the value grows, from the minimum end to the maximum end.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // Carries the value after clamping and rounding; a change of range or of whole-number mode can
    // raise it too.
    Event<float> onValueChanged;

    float MinValue() const { return min_; }
    void SetMinValue(float value);
    float MaxValue() const { return max_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float Value() const { return value_; }
    void SetValue(float value);
    // Still clamps, rounds and redraws; just the event is left out.
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    // The one place that writes value_.
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    // Either rect may be unset; drawing then skips it, and dragging falls back to the other one or
    // to the slider itself.
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
