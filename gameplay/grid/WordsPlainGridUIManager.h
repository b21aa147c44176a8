#pragma once
#include <array>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "gameplay/UIBaseWordsGrid.h"

namespace engine {
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace engine

namespace Vantor::Words {

// The words grid of plain levels and the fallback of every other: one word per row, shortest
// first, in one column up to five words and two beyond. Square cells are sized from the grid's
// area; the layouts run while the grid is built and freeze 0.1 s later. A change of the window's
// size sizes the cells again for the area they then have (a banner keeps them as they are).
class WordsPlainGridUIManager : public UIBaseWordsGrid {
public:
    static constexpr float FreezeDelay = 0.1f;

    struct CellSizing {
        engine::Vector2 cellSize;
        engine::Vector2 cellSpacing;
    };
    // Square cells for `rows` rows of `rowSize` cells in an area of that size: the cell follows
    // the height unless the width is the tighter limit, then it is 1.03 times the width limit.
    static CellSizing CellSizeFor(engine::Vector2 area, int rows, int rowSize);

    // The scene objects, wired by the grid prefab.
    void SetPlainParts(engine::VerticalLayoutGroup* leftGrid, engine::VerticalLayoutGroup* rightGrid,
                       engine::HorizontalLayoutGroup* baseRow, int wordsForOneColumn = 5);

    const std::array<int, 2>& ColSize() const { return _colSize; }
    int RowSize() const { return _rowSize; }
    engine::Vector2 CellSize() const { return _cellSize; }
    engine::Vector2 CellSpacing() const { return _cellSpacing; }
    engine::VerticalLayoutGroup* LeftGrid() const { return _leftGrid.Get(); }
    engine::VerticalLayoutGroup* RightGrid() const { return _rightGrid.Get(); }

    bool GenerateField(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) override;
    ELevelType GetTableStyle() const override { return ELevelType::Plain; }
    // The columns lay out again for 0.1 s (the grid's area changed); the cell size stays.
    void UpdateView() override;

    virtual void DrawCells(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words);
    virtual void CalculateCellsCount();
    virtual void CalculateGridCellSize();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::HorizontalLayoutGroup* TakeRow(engine::VerticalLayoutGroup* column, int position);
    void FreezeLayoutsLater(bool rowsToo);
    static engine::Vector2 ScreenSize();

    engine::Ref<engine::VerticalLayoutGroup> _leftGrid;
    engine::Ref<engine::VerticalLayoutGroup> _rightGrid;
    engine::Ref<engine::HorizontalLayoutGroup> _baseRow;
    int _wordsForOneColumn = 5;
    std::unique_ptr<PoolManager<engine::HorizontalLayoutGroup>> _rowsPoolManager;
    std::array<int, 2> _colSize{0, 0};
    int _rowSize = 0;
    engine::Vector2 _cellSize;
    engine::Vector2 _cellSpacing;
    engine::Tween _freezeTween;
    bool _freezeRows = false;  // the pending freeze also stops the rows
    engine::Vector2 _sizedArea;     // the area the cells were sized for
    engine::Vector2 _sizedScreen;   // and the window size then
};

}  // namespace Vantor::Words
