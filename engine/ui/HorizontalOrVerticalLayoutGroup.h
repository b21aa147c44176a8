/*
 * Holds the settings shared by row and column layouts and declares the two steps that both use.
 * Per-axis settings are kept in arrays indexed by axis, 0 for width and 1 for height, so the same
 * code can serve both passes. Each setter marks the layout as changed, even for an equal value.
 * The two derived classes pass their direction to the protected methods.
 */
#pragma once

#include "engine/core/ChangeTracker.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing. With child control the group sets their sizes
// from their min / preferred / flexible sizes; force expand gives them the spare space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildScaleWidth() const { return useScale_[0]; }
    void SetChildScaleWidth(bool v) { useScale_[0] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ChildScaleHeight() const { return useScale_[1]; }
    void SetChildScaleHeight(bool v) { useScale_[1] = v; ChangeTracker::MarkLayout(GetTransform()); }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; ChangeTracker::MarkLayout(GetTransform()); }

protected:
    // isVertical is the stacking direction and axis the dimension being worked on; they're
    // independent, so a row also calls this for its height. The results go into the group's
    // totals.
    void CalcAlongAxis(int axis, bool isVertical);
    // Reads the totals CalcAlongAxis stored for the same axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Goes between neighbours only, not before the first or after the last.
    float spacing_ = 0;
    // Gives every child a flexible size of at least 1 on that axis, whether or not the group
    // controls its size.
    bool forceExpand_[2] = {true, true};
    // When off, the group only positions the child and leaves its size alone.
    bool control_[2] = {true, true};
    // When on, the child's local scale counts in the space it takes.
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

// A row: widths add up and the tallest child sets the height.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// A column: heights add up and the widest child sets the width.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
