/*
 * Lays out the level's words as rows of square letter cells in one or two columns. GenerateField
 * runs three steps that depend on each other: the counts of rows and letters, then the cell size
 * from those counts and the grid's area, then the drawing with pooled rows and cells. The layout
 * groups are enabled only long enough to place their children and are switched off by a delayed
 * call, so whatever changes sizes or spacing must enable them again and ask for a new freeze.
 * LateUpdate does this when the window is resized.
 */
#include "gameplay/grid/WordsPlainGridUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "gameplay/UILetterCell.h"

namespace Vantor::Words {

// Picks the largest square that fits a row's height and a letter's share of the width. For an area
// of 1000 x 600 with 6 rows of 8 letters, the width is 117 and the height 100 - 12 = 88, so cells
// are 88 with row spacing 6. With 2 rows of 10 letters, the width is 92 and the height is capped
// at 200, so the side becomes 1.03 * 92 = 94.76 and the spacing (300 - 94.76) / 2 = 102.62.
WordsPlainGridUIManager::CellSizing WordsPlainGridUIManager::CellSizeFor(engine::Vector2 area, int rows, int rowSize) {
    rows = std::max(rows, 1);
    rowSize = std::max(rowSize, 1);
    const float width = std::min(area.x / static_cast<float>(rowSize) - 8.0f, area.x / 5.0f);
    const float rowHeight = area.y / static_cast<float>(rows);
    const float height = rowHeight - 12.0f;
    float side = std::min(height, area.y / 3.0f);
    float rowSpacing = (rowHeight - height) / 2.0f;
    if (side > 1.02f * width) {
        side = 1.03f * width;
        rowSpacing = (rowHeight - side) / 2.0f;
    }
    // In a very small area the fixed margins can exceed the share and make the side negative; fabs
    // keeps the size positive.
    return {{std::fabs(side), std::fabs(side)}, {6.0f, rowSpacing}};
}

void WordsPlainGridUIManager::SetPlainParts(engine::VerticalLayoutGroup* leftGrid, engine::VerticalLayoutGroup* rightGrid,
                                            engine::HorizontalLayoutGroup* baseRow, int wordsForOneColumn) {
    _leftGrid = leftGrid;
    _rightGrid = rightGrid;
    _baseRow = baseRow;
    _wordsForOneColumn = wordsForOneColumn;
    _rowsPoolManager = std::make_unique<PoolManager<engine::HorizontalLayoutGroup>>(baseRow, nullptr);
}

void WordsPlainGridUIManager::Awake() {
    UIBaseWordsGrid::Awake();
    // Keeps a pool already made by SetPlainParts, so the parts may be set before or after Awake.
    if (!_rowsPoolManager)
        _rowsPoolManager = std::make_unique<PoolManager<engine::HorizontalLayoutGroup>>(_baseRow.Get(), nullptr);
}

bool WordsPlainGridUIManager::GenerateField(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) {
    CalculateCellsCount();
    CalculateGridCellSize();
    DrawCells(levelItem, words);
    return true;
}

// Takes the last word of each column as its widest, so the sorted list has to run from short to
// long. With 7 words and a limit of 5 there are 2 columns and 4 rows; if the 4th word has 5
// letters and the last has 7, the row size is 5 + 1 + 7 = 13, the extra 1 being the gap between
// columns. An empty list gives a row size of 0, which keeps LateUpdate idle.
void WordsPlainGridUIManager::CalculateCellsCount() {
    const auto& words = SortedWords();
    const int count = static_cast<int>(words.size());
    _cols = count > _wordsForOneColumn ? 2 : 1;
    _rows = (count + _cols - 1) / _cols;
    _colSize[0] = count > 0 ? static_cast<int>(words[static_cast<size_t>(_rows - 1)].size()) + _cols - 1 : 0;
    _colSize[1] = _cols == 2 ? static_cast<int>(words.back().size()) : 0;
    _rowSize = _colSize[0] + _colSize[1];
}

void WordsPlainGridUIManager::CalculateGridCellSize() {
    _sizedArea = GridRect()->GetRect().Size();
    _sizedScreen = ScreenSize();
    const CellSizing sizing = CellSizeFor(_sizedArea, _rows, _rowSize);
    _cellSize = sizing.cellSize;
    _cellSpacing = sizing.cellSpacing;
}

engine::Vector2 WordsPlainGridUIManager::ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void WordsPlainGridUIManager::LateUpdate() {
    if (_rowSize <= 0 || ScreenSize() == _sizedScreen) return;
    const engine::Vector2 area = GridRect()->GetRect().Size();
    // The stored screen size is not updated on this exit, so an area that follows the screen a few
    // frames later is still noticed.
    if (std::fabs(area.x - _sizedArea.x) <= 0.5f && std::fabs(area.y - _sizedArea.y) <= 0.5f) return;
    // The window was resized: the same rows, with cells sized for the area they have now.
    CalculateGridCellSize();
    for (engine::HorizontalLayoutGroup* row : _rowsPoolManager->UsedItems()) {
        if (!row) continue;
        row->GetGameObject()->GetRectTransform()->SetSizeDelta(_cellSize);
        row->SetSpacing(_cellSpacing.x);
        // The row was frozen after the last draw and has to be enabled to apply the new spacing.
        row->SetEnabled(true);
    }
    for (const auto& [word, cells] : CurrentWords())
        for (UILetterCell* cell : cells)
            if (cell) cell->RectTransform()->SetSizeDelta(_cellSize);
    if (_leftGrid) {
        _leftGrid->SetSpacing(_cellSpacing.y);
        _leftGrid->SetEnabled(true);
    }
    if (_rightGrid) {
        _rightGrid->SetSpacing(_cellSpacing.y);
        _rightGrid->SetEnabled(_cols == 2);
    }
    FreezeLayoutsLater(true);
}

engine::HorizontalLayoutGroup* WordsPlainGridUIManager::TakeRow(engine::VerticalLayoutGroup* column, int position) {
    engine::HorizontalLayoutGroup* row = _rowsPoolManager->GetObject(column ? column->GetTransform() : nullptr);
    if (!row) return nullptr;
    // The index fixes the order within the column, whatever order the pool hands rows out in.
    row->GetTransform()->SetSiblingIndex(position);
    row->GetGameObject()->GetRectTransform()->SetSizeDelta(_cellSize);
    row->SetSpacing(_cellSpacing.x);
    row->SetEnabled(true);
    row->GetGameObject()->SetActive(true);
    return row;
}

// Relies on the column count and cell size computed from SortedWords(), so `words` has to hold the
// same words in the same order.
void WordsPlainGridUIManager::DrawCells(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) {
    CreatePoolManagers();
    CellsPool().ClearUsedObjects(false);
    _rowsPoolManager->ClearUsedObjects(false);
    const int count = static_cast<int>(words.size());
    const int leftCount = (count + 1) / 2;
    int leftWidth = 0, rightWidth = 0;
    for (int i = 0; i < count; ++i) {
        const std::u32string& word = words[static_cast<size_t>(i)];
        // The first half, rounded up, goes left: 4 of 7 words. Each word overwrites its column's
        // width, so the last and longest one remains.
        const bool left = _cols == 1 || i < leftCount;
        (left ? leftWidth : rightWidth) = static_cast<int>(word.size());
        engine::HorizontalLayoutGroup* row = TakeRow(left ? _leftGrid.Get() : _rightGrid.Get(), i);
        AddWordRow(levelItem, word, row ? row->GetTransform() : nullptr, _cellSize, true);
    }
    if (_rightGrid) _rightGrid->GetGameObject()->SetActive(_cols == 2);
    if (_leftGrid) {
        _leftGrid->SetSpacing(_cellSpacing.y);
        _leftGrid->SetEnabled(true);
    }
    engine::RectTransform* leftRect = _leftGrid ? _leftGrid->GetGameObject()->GetRectTransform() : nullptr;
    if (_cols == 1) {
        if (leftRect) {
            leftRect->SetAnchorMin({0, 0});
            leftRect->SetAnchorMax({1, 1});
        }
    } else if (_rightGrid) {
        _rightGrid->SetSpacing(_cellSpacing.y);
        // Divides the area by word length: widths 5 and 7 put the border at 5 / 12, about 0.42.
        // The max avoids a division by zero when the words are empty.
        const float split = static_cast<float>(leftWidth) / static_cast<float>(std::max(1, leftWidth + rightWidth));
        if (leftRect) {
            leftRect->SetAnchorMin({0, 0});
            leftRect->SetAnchorMax({split, 1});
        }
        engine::RectTransform* rightRect = _rightGrid->GetGameObject()->GetRectTransform();
        rightRect->SetAnchorMin({split, 0});
        rightRect->SetAnchorMax({1, 1});
        // An odd count leaves the right column one row short; an empty row evens it out so that
        // the rows of both columns line up.
        if (count % 2 == 1) TakeRow(_rightGrid.Get(), count);
        _rightGrid->SetEnabled(true);
    }
    CellsPool().DisableCreatedObjects();
    _rowsPoolManager->DisableCreatedObjects();
    FreezeLayoutsLater(true);
}

void WordsPlainGridUIManager::UpdateView() {
    if (_leftGrid) _leftGrid->SetEnabled(true);
    if (_rightGrid) _rightGrid->SetEnabled(true);
    FreezeLayoutsLater(false);
}

// Each call cancels the pending one and starts the delay anew, so the groups stay enabled for the
// full delay after the last change.
void WordsPlainGridUIManager::FreezeLayoutsLater(bool rowsToo) {
    _freezeTween.Kill(false);
    // The request is kept across restarts: if UpdateView follows a draw before the delay ends, the
    // rows are still frozen.
    _freezeRows = _freezeRows || rowsToo;
    engine::Ref<WordsPlainGridUIManager> self = this;
    _freezeTween = engine::Tweens::DelayedCall(FreezeDelay, [self] {
                       if (!self) return;
                       if (self->_leftGrid) self->_leftGrid->SetEnabled(false);
                       if (self->_rightGrid) self->_rightGrid->SetEnabled(false);
                       if (std::exchange(self->_freezeRows, false))
                           for (engine::HorizontalLayoutGroup* row : self->_rowsPoolManager->UsedItems())
                               if (row) row->SetEnabled(false);
                   }).SetTarget(this);
}

}  // namespace Vantor::Words
