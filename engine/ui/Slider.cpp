/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill rect and a handle rect.
 * Changes of the value or its range end in Set, which clamps, rounds, stores, redraws and then
 * notifies. Pointer input takes a longer path: UpdateDrag turns a screen position into a fraction
 * from 0 to 1, and SetNormalizedValue maps that onto the range. Direction affects just the drawing
 * and the reading of the pointer, not the stored value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
// 0 stands for x and 1 for y.
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
} // namespace

void Slider::SetMinValue(float value)
{
    min_ = value;
    // Setting the current value again pulls it into the new range, and listeners hear of it if it
    // moved: value 0 with a new minimum of 3 becomes 3.
    Set(value_, true);
}

void Slider::SetMaxValue(float value)
{
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value)
{
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const
{
    // A range of no length has no fraction to compute, so it counts as 0.
    return Mathf::Approximately(min_, max_) ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(min_, max_, value)); }

void Slider::SetDirection(Direction direction)
{
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify)
{
    // The bounds are ordered first, so a range with its minimum above its maximum still clamps: 10
    // to 0 with 12 gives 10.
    float v = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_)
        v = std::round(v);
    // Compared after rounding, so a drag from 3.2 to 3.4 in whole numbers stays at 3 and raises no
    // event.
    const bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is unchanged, because the range may have moved: 5 of 10 fills
    // half, 5 of 20 a quarter.
    UpdateVisuals();
    // Raised last, so listeners find the new value stored and the rects already moved.
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals()
{
    const int axis = AxisOf(direction_);
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        // Both anchors are read first so that the other axis keeps its own setting.
        Vector2 anchorMin = fill->AnchorMin(), anchorMax = fill->AnchorMax();
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1 instead of 0 to 0.25.
        if (Reversed(direction_)) {
            (axis == 0 ? anchorMin.x : anchorMin.y) = 1 - n;
            (axis == 0 ? anchorMax.x : anchorMax.y) = 1;
        } else {
            (axis == 0 ? anchorMin.x : anchorMin.y) = 0;
            (axis == 0 ? anchorMax.x : anchorMax.y) = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = handle->AnchorMin(), anchorMax = handle->AnchorMax();
        // Both handle anchors get this one position, so the handle moves along the axis without
        // stretching.
        const float at = Reversed(direction_) ? 1 - n : n;
        (axis == 0 ? anchorMin.x : anchorMin.y) = at;
        (axis == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // Anchors are fractions of the parent, so the pointer is measured in the fill's parent, else
    // the handle's, else the slider's own rect.
    const Transform* parent = fillRect_ ? fillRect_->Parent() : (handleRect_ ? handleRect_->Parent() : nullptr);
    RectTransform* area = parent ? parent->GetRectTransform() : GetRectTransform();
    if (!area)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera.Get(), local))
        return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction_);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0)
        return;
    // With r.x at -100, a width of 200 and local.x at -50 this gives 0.25, which a reversed slider
    // turns into 0.75. Positions outside the area stop at its ends.
    float n = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (Reversed(direction_))
        n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // The press itself already moves the value to the pointer, before any drag.
    if (IsInteractable() && eventData.button == PointerEventData::InputButton::Left)
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    // Checked on each drag event, since the slider can be disabled while a drag is under way.
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left)
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

} // namespace engine
