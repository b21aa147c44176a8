/*
 * Holds the grid's settings and declares the layout passes that use them. Each setter stores its
 * value and marks the transform's layout as changed, even when the value is the same, so the cells
 * are laid out again. The passes share SetCellsAlongAxis, which does different work for each axis.
 */
#pragma once

#include "engine/core/ChangeTracker.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of fixed cells, filled from a start corner along a start axis, with an
// optional fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup
{
public:
    // The numbers matter: value % 2 picks the right side and value / 2 the lower one, so the order
    // can't change freely.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; ChangeTracker::MarkLayout(GetTransform()); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; ChangeTracker::MarkLayout(GetTransform()); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; ChangeTracker::MarkLayout(GetTransform()); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; ChangeTracker::MarkLayout(GetTransform()); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; ChangeTracker::MarkLayout(GetTransform()); }
    int ConstraintCount() const { return constraintCount_; }
    // Kept at 1 or more because the layout divides the child count by it; 0 is stored as 1.
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; ChangeTracker::MarkLayout(GetTransform()); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 sets anchors and sizes, axis 1 sets the positions on both axes.
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int constraintCount_ = 2;
};

} // namespace engine
