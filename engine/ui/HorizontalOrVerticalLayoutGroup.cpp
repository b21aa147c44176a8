/*
 * Lays children out in one line, for rows and columns alike. CalcAlongAxis gathers the children's
 * sizes into the group's totals, and SetChildrenAlongAxis later reads those totals to share out
 * the real size, so the calculation for an axis has to come first. Both work in one of two ways:
 * along the line, where sizes add up, or across it, where the largest child counts. The row and
 * column classes only choose the direction and axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine {

namespace {
struct ChildSizes
{
    float min, preferred, flexible;
};

// A child the group doesn't control counts with its present size delta as both min and preferred,
// and doesn't stretch. Force expand then raises flexible to at least 1 in either case, so an
// uncontrolled child still gets a wider slot.
ChildSizes Sizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand)
{
    ChildSizes s{};
    if (!controlSize) {
        s.min = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        s.preferred = s.min;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float ScaleOn(const RectTransform* child, int axis, bool useScale)
{
    if (!useScale)
        return 1.0f;
    return axis == 0 ? child->LocalScale().x : child->LocalScale().y;
}
} // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis being worked on is not the stacking direction: the height of a row or the
    // width of a column.
    const bool acrossRow = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        ChildSizes s = Sizes(child, axis, control_[axis], forceExpand_[axis]);
        const float k = ScaleOn(child, axis, useScale_[axis]);
        s.min *= k;
        s.preferred *= k;
        s.flexible *= k;
        if (acrossRow) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            // Three children of 50 with spacing 10 and padding 20 reach 20 + 3 * 60 = 200, and the
            // gap after the last one is removed below, leaving 190.
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!acrossRow && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is never reported below min.
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const float size = RectSize(axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossRow = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // A copy, so reversing the order leaves the group's own list as it was.
    std::vector<RectTransform*> children = RectChildren();
    if (reverse_)
        std::reverse(children.begin(), children.end());
    if (acrossRow) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes s = Sizes(child, axis, control_[axis], forceExpand_[axis]);
            const float k = ScaleOn(child, axis, useScale_[axis]);
            // A child with flexible size may fill the inner space, others stop at their preferred
            // size. With 180 inside and a preferred size of 50, that is 180 or 50.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required * k);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required, k);
            } else {
                // The child keeps its own size and is shifted within its slot: a slot of 180, a
                // child of 50 and an alignment of 0.5 move it by 65.
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildPositionAlongAxis(child, axis, start + (required - own) * alignment, k);
            }
        }
        return;
    }
    const int a = axis;
    const float totalMin = a == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = a == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = a == 0 ? FlexibleWidth() : FlexibleHeight();
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total either goes to the flexible children or, when there are
    // none, moves the whole line by the alignment. A surplus of 60 over a flexible total of 3
    // gives 20 per unit.
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - padding);
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    // How far children grow from min to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Below the min total it stays 0, so children keep their min size and run over the edge.
    // Equal totals would divide by zero.
    const float minMaxLerp =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : children) {
        const ChildSizes s = Sizes(child, axis, control_[axis], forceExpand_[axis]);
        const float k = ScaleOn(child, axis, useScale_[axis]);
        const float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize, k);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildPositionAlongAxis(child, axis, pos + (childSize - own) * alignment, k);
        }
        // The step uses the scaled size, as the totals do, so the children and gaps add up to the
        // space shared out.
        pos += childSize * k + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base step runs before the children are measured and isn't repeated in the vertical pass,
    // so horizontal input comes first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace engine
