/*
 * Sizes and places children in equal cells. The two CalculateLayoutInput methods report the space
 * needed, then the two SetLayout methods apply it through SetCellsAlongAxis. The horizontal pass
 * sets only anchors and sizes, and the vertical pass writes positions on both axes, because the
 * number of columns and rows can depend on the width and the height together. Vertical input in
 * flexible mode reads the current width, so the width has to be settled before it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up, so a partly filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
// A non-positive divisor gives 1.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : 1; }
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base step comes before RectChildren is read, and the vertical pass doesn't repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square block: 10 children
        // give ceil(3.16) = 4 columns.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Each column brings one gap, so the last gap is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetTotals(0, padding + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
              padding + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = RectSize(0);
        // Adding one gap to the width makes n cells need n full steps: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The small extra keeps float rounding from turning an
        // exact fit into 2.
        const int columns = std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                                    (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, columns);
    }
    const float space = Padding().Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetTotals(1, space, space, -1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const std::vector<RectTransform*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : children) {
            // Both anchors go to the parent's top left corner, so the size delta is the child's
            // size. Values that already match aren't written again.
            const Vector2 topLeft{0, 1};
            if (child->AnchorMin() != topLeft)
                child->SetAnchorMin(topLeft);
            if (child->AnchorMax() != topLeft)
                child->SetAnchorMax(topLeft);
            if (child->SizeDelta() != cellSize_)
                child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const float width = RectSize(0), height = RectSize(1);
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX)
            cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY)
            cellsX = CeilDiv(count, cellsY);
    } else {
        // Counts whole cells in the space, at least one even when none fits: 250 with cells of 100
        // and gaps of 10 gives floor(260 / 110) = 2.
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0)
                return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(width - Padding().Horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(height - Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's value holds two flags, the remainder for right and the quotient for lower:
    // LowerLeft = 2 gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    // perMainAxis is where a line wraps, while actualX and actualY limit the block to cells the
    // children can use, so alignment moves the used block and not empty columns. Two children in 5
    // fixed columns give actualX = 2.
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = Mathf::Clamp(cellsX, 1, std::max(count, 1));
        actualY = Mathf::Clamp(cellsY, 1, std::max(CeilDiv(count, perMainAxis), 1));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, std::max(count, 1));
        actualX = Mathf::Clamp(cellsX, 1, std::max(CeilDiv(count, perMainAxis), 1));
    }
    const float requiredX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
    const float requiredY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    // With 3 per row, child 4 lands at x = 1, y = 1. A right or lower start corner mirrors the
    // index inside the used block, so with 3 columns x = 0 becomes 2.
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

} // namespace engine
