/*
 * Shared arithmetic of the layout groups: collects the children that take part, stores the group's
 * own sizes per axis, and turns top-left based offsets into anchored positions. Axis 0 is
 * horizontal and 1 vertical throughout. The child list is refreshed only in the horizontal
 * calculation, so that must run before anything reads it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this, GetTransform()); }

void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this, GetTransform()); }

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    children_.clear();
    for (Transform* child : GetTransform()->Children()) {
        RectTransform* rt = child->GetRectTransform();
        if (!rt || !child->GetGameObject()->ActiveSelf() || LayoutUtility::IgnoresLayout(rt))
            continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible)
{
    total_[axis][0] = min;
    total_[axis][1] = preferred;
    total_[axis][2] = flexible;
}

float LayoutGroup::RectSize(int axis) const
{
    const Rect r = GetRectTransform()->GetRect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int a = static_cast<int>(childAlignment_);
    // The alignment value is a 3 by 3 grid read row by row: 5 gives column 2 and row 1, so 1.0
    // across and 0.5 down.
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float surplus = RectSize(axis) - required;
    // With width 200, padding 10 on both sides and a block of 100, the surplus is 80; centred, the
    // block starts at 10 + 40 = 50.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor)
{
    const Vector2 topLeft{0, 1};
    // With both anchors on one point, sizeDelta is the size itself. Setters are called only on a
    // difference, so an unchanged layout sets nothing.
    if (child->AnchorMin() != topLeft)
        child->SetAnchorMin(topLeft);
    if (child->AnchorMax() != topLeft)
        child->SetAnchorMax(topLeft);
    Vector2 sizeDelta = child->SizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    if (sizeDelta != child->SizeDelta())
        child->SetSizeDelta(sizeDelta);
    Vector2 position = child->AnchoredPosition();
    const Vector2 pivot = child->Pivot();
    // `pos` runs from the left or top edge to the child's near edge, but the position refers to
    // its pivot, and y points up. For pos 10, size 50 and pivot 0.5, x becomes 35 and y becomes
    // -35.
    if (axis == 0)
        position.x = pos + size * pivot.x * scaleFactor;
    else
        position.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
    if (position != child->AnchoredPosition())
        child->SetAnchoredPosition(position);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor)
{
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child->SizeDelta().x : child->SizeDelta().y, scaleFactor);
}

} // namespace engine
