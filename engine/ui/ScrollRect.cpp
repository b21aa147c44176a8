/*
 * Moves the content's anchored position for drags, the wheel, inertia and normalized positions,
 * measuring edges in the viewport's local space. OnBeginDrag records where pointer and content
 * start, OnDrag places the content from those, and LateUpdate turns the movement into a velocity
 * that carries on after OnEndDrag. CalculateOffset is the shared measure of a gap at an edge, used
 * to clamp or to spring back. LateUpdate must finish with NotifyIfMoved, because that stores the
 * position from which the next frame's drag velocity is measured.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Lets the same code serve both axes: 0 is x, any other value y. This overload returns a
// reference, so it can be assigned to.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards a target (the usual smooth-damp formula).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // Keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target, or when it started there and did not end above it;
    // the value then lands exactly on the target and the speed becomes 0.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far content dragged past an edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // Approaches viewSize but does not reach it. In a view of 200, a pull of 100 shows as about
    // 43: 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 = 43.1.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = viewport_.Get())
        return v;
    return GetRectTransform();
}

Rect ScrollRect::ViewRect() const
{
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect();
}

Rect ScrollRect::ContentBounds() const
{
    const RectTransform* content = content_.Get();
    const RectTransform* view = Viewport();
    if (!content || !view)
        return {};
    // Starts inside out, so the first corner replaces both ends.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : content->GetWorldCorners()) {
        // Taking all corners into the viewport's space gives an upright box there even when the
        // content is rotated or scaled against it.
        const Vector3 p = view->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, spread around its pivot.
    const Rect viewRect = view->GetRect();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float diff = At(viewRect.Size(), axis) - (At(max, axis) - At(min, axis));
        if (diff > 0) {
            // In a view 100 high, content 60 high with pivot y 1 gets the missing 40 below it, so
            // it rests against the top; with pivot 0.5 it gets 20 on each side.
            At(min, axis) -= diff * At(pivot, axis);
            At(max, axis) += diff * (1 - At(pivot, axis));
        }
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    // The offset is the correction to add to the position, so zero means that no edge shows a gap.
    // The delta lets callers test a move before they make it.
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_)
        return offset;
    const Rect content = ContentBounds();
    const Rect view = ViewRect();
    if (horizontal_) {
        const float minOffset = view.XMin() - (content.XMin() + delta.x);
        const float maxOffset = view.XMax() - (content.XMax() + delta.x);
        // Negative when the content's left edge lies right of the view's. With the view from 0 to
        // 100 and the content from 30 to 330, the offset is -30. The left edge is tested first, so
        // it wins if both sides are off.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        const float minOffset = view.YMin() - (content.YMin() + delta.y);
        const float maxOffset = view.YMax() - (content.YMax() + delta.y);
        // Here the top edge is tested first, unlike the left edge on the horizontal axis.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current coordinate, so callers can compute both axes without
    // checking the flags.
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
}

bool ScrollRect::ScreenToViewport(const PointerEventData& eventData, Vector2& local) const
{
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), eventData.position,
                                                                   eventData.pressEventCamera.Get(), local);
}

// Makes the next NotifyIfMoved record a baseline without raising the event.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable()
{
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // A press stops content that is still gliding, before any drag has begun.
    if (eventData.button == PointerEventData::InputButton::Left)
        velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_)
        return;
    // If the pointer cannot be mapped, dragging_ is not set here.
    if (!ScreenToViewport(eventData, pointerStartLocal_))
        return;
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_)
        return;
    Vector2 local;
    if (!ScreenToViewport(eventData, local))
        return;
    // Built from the start of the drag and not from the last position, so clamping or
    // rubber-banding in one event does not add up over the next ones.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // Puts the content fully back at the edge; the elastic branch then lets part of the overshoot
    // show again.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect view = ViewRect();
        // The rubber delta has the offset's sign, so subtracting it moves back out past the edge:
        // an offset of -100 in a view of 200 leaves the content about 43 beyond it.
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !content_)
        return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel y and content y run in opposite directions: a scroll of -1 moves the content up by the
    // sensitivity.
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        // With one free axis, the stronger wheel direction drives it, so a vertical wheel also
        // scrolls a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Only the clamped mode corrects here; elastic content may pass the edge and is pulled back in
    // LateUpdate.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero()) && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis, so one axis can spring back while the other still glides.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // The target is the position plus its offset, the place where the gap closes. The
                // velocity left from the drag feeds into the spring.
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                elasticity_, dt);
                if (std::fabs(speed) < 1)
                    speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // a speed of 1000 falls to 135 after one second, however many frames that takes.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                // Decay alone only approaches zero, so speeds below 1 unit per second count as
                // stopped.
                if (std::fabs(At(velocity_, axis)) < 1)
                    At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the value from the previous NotifyIfMoved, so this must run
        // before the call below.
        const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        // Blends towards the new speed to even out jerky pointer input: a frame of 0.02 s takes
        // over 20 percent, and frames of 0.1 s or longer take all of it.
        velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(dt * 10, 1.0f));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved()
{
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = ViewRect();
    const Vector2 position = content->AnchoredPosition();
    // The bounds count too, so resizing the content or the view also raises the event although the
    // position is the same.
    const bool moved = !hasPrev_ || position != prevPosition_ || contentBounds != prevContentBounds_ ||
                       viewBounds != prevViewBounds_;
    prevPosition_ = position;
    prevContentBounds_ = contentBounds;
    prevViewBounds_ = viewBounds;
    const bool first = !hasPrev_;
    hasPrev_ = true;
    // The state is stored before the handlers run, so a handler that moves the content is noticed
    // on the next call.
    if (moved && !first)
        onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::NormalizedOnAxis(int axis) const
{
    const Rect content = ContentBounds();
    const Rect view = ViewRect();
    const float contentSize = At(content.Size(), axis), viewSize = At(view.Size(), axis);
    const float contentMin = At(content.Min(), axis), viewMin = At(view.Min(), axis);
    // Nothing is hidden, so there is no range to divide by and the answer is one of the two ends.
    if (contentSize <= viewSize + 0.0001f)
        return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view from 0 to 100 and the content from -50 to 250, this is 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis)
{
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewRect();
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // The inverse of NormalizedOnAxis: 0.25 with 200 hidden puts the content's lower edge 50 below
    // the view's. The value is not limited to 0..1 here.
    const float targetMin = At(view.Min(), axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float move = targetMin - At(bounds.Min(), axis);
    if (std::fabs(move) > 0.0001f) {
        At(position, axis) += move;
        // Bypasses SetContentAnchoredPosition, so a position set from code also applies on an axis
        // locked for the user.
        content->SetAnchoredPosition(position);
    }
    // Otherwise leftover inertia would carry the content away from the requested place.
    At(velocity_, axis) = 0;
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

} // namespace engine
