#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset
{
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children (those not ignoring layout) inside the
// padding, aligned by the child alignment.
class LayoutGroup : public Behaviour, public LayoutElementSource, public LayoutController
{
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; ChangeTracker::MarkLayout(GetTransform()); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; ChangeTracker::MarkLayout(GetTransform()); }

    float MinWidth() const override { return total_[0][0]; }
    float PreferredWidth() const override { return total_[0][1]; }
    float FlexibleWidth() const override { return total_[0][2]; }
    float MinHeight() const override { return total_[1][0]; }
    float PreferredHeight() const override { return total_[1][1]; }
    float FlexibleHeight() const override { return total_[1][2]; }
    bool LayoutActive() const override { return IsActiveAndEnabled(); }
    bool ControllerActive() const override { return IsActiveAndEnabled(); }

    void CalculateLayoutInputHorizontal() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The children that take part, in order.
    const std::vector<RectTransform*>& RectChildren() const { return children_; }
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Where a block of `size` starts on an axis inside the padding, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 left/top .. 1 right/bottom for the axis.
    float AlignmentOnAxis(int axis) const;
    // Places a child: its anchors become top-left and its size and position are set on one axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.0f);
    // Moves a child on one axis, keeping its size.
    void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f);
    float RectSize(int axis) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

} // namespace engine
