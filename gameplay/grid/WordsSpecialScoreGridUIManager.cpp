/*
 * Builds the score level's grid as one column of hidden rows and opens them one by one during
 * play. GenerateField shows the points panel, then sizes the cells and has DrawCells create the
 * rows and map each word to its row. Found words, letters opened by cell and letter choosing lead
 * to ShowWordRow, which dismisses the panel, records the word in _shownRows and lays out row and
 * column. Layouts freeze shortly after drawing, so later changes go through RebuildOnce. Words
 * must come shortest first, since lengths and the next row are read from the list's ends.
 */
#include "gameplay/grid/WordsSpecialScoreGridUIManager.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/GameStateController.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/grid/WordsSpecialScoreDescriptionUI.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"

namespace Vantor::Words {

namespace {

// Switches the layout on, lays it out at once and switches it off again.
void RebuildOnce(engine::Behaviour* layout) {
    if (!layout) return;
    layout->SetEnabled(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout->GetGameObject()->GetRectTransform());
    // Left off again so that the positions stay frozen, as after the delayed call in DrawCells.
    layout->SetEnabled(false);
}

}  // namespace

void WordsSpecialScoreGridUIManager::SetScoreParts(engine::VerticalLayoutGroup* grid, engine::HorizontalLayoutGroup* baseRow,
                                                   WordsSpecialScoreDescriptionUI* scoresDescription) {
    _grid = grid;
    _baseRow = baseRow;
    _scoresDescription = scoresDescription;
    // The pool has no parent of its own; DrawCells passes the column for each row. Awake keeps a
    // pool made here and only creates one when there is none.
    _rowsPoolManager = std::make_unique<PoolManager<engine::HorizontalLayoutGroup>>(baseRow, nullptr);
}

void WordsSpecialScoreGridUIManager::Awake() {
    UIBaseWordsGrid::Awake();
    if (!_rowsPoolManager)
        _rowsPoolManager = std::make_unique<PoolManager<engine::HorizontalLayoutGroup>>(_baseRow.Get(), nullptr);
}

engine::HorizontalLayoutGroup* WordsSpecialScoreGridUIManager::RowOf(const std::u32string& word) const {
    const auto at = _rowsDictionary.find(word);
    return at == _rowsDictionary.end() ? nullptr : at->second.Get();
}

std::tuple<int, int, int, engine::Vector2Int> WordsSpecialScoreGridUIManager::CalculateCellsCount(
    const std::vector<std::u32string>& words) const {
    // The last word is the longest only because the list is sorted by length. Lengths 3, 3 and 5
    // give 3 rows of 5 cells; an empty list gives zeros for both.
    const int longest = words.empty() ? 0 : static_cast<int>(words.back().size());
    return {static_cast<int>(words.size()), longest, 1, engine::Vector2Int{longest, 0}};
}

WordsSpecialScoreGridUIManager::CellSizing WordsSpecialScoreGridUIManager::CalculateGridCellSize(
    const engine::RectTransform* rectTransform, int rows, int rowSize) const {
    // Shares the plain grid's sizing rule, so both grids react alike to the area. The transform is
    // read unchecked and must not be null.
    return WordsPlainGridUIManager::CellSizeFor(rectTransform->GetRect().Size(), rows, rowSize);
}

bool WordsSpecialScoreGridUIManager::GenerateField(const LevelItemPtr& levelItem,
                                                   const std::vector<std::u32string>& words) {
    std::tie(_rows, _rowSize, _cols, _colsSize) = CalculateCellsCount(words);
    std::set<size_t> lengths;
    for (const auto& word : words) lengths.insert(word.size());
    // The panel has one line per distinct length, the grid one row per word, so each gets its own
    // sizing. Lengths 3, 3, 4 and 5 make 3 panel lines but 4 grid rows, both 5 cells wide.
    const CellSizing panel = CalculateGridCellSize(GridRect(), static_cast<int>(lengths.size()), _rowSize);
    ShowDescription(words, panel.cellSize, panel.cellSpacing);
    _rows = static_cast<int>(words.size());
    const CellSizing grid = CalculateGridCellSize(GridRect(), _rows, _rowSize);
    _cellSize = grid.cellSize;
    _cellSpacing = grid.cellSpacing;
    DrawCells(levelItem, words);
    return true;
}

void WordsSpecialScoreGridUIManager::ShowDescription(const std::vector<std::u32string>& words, engine::Vector2 cellSize,
                                                     engine::Vector2 cellSpacing) {
    // Arms DismissDescription again for the new field.
    _activated = false;
    WordsSpecialScoreDescriptionUI::Scores scores;
    for (const auto& word : words) {
        const int length = static_cast<int>(word.size());
        const auto points = SpecialScoreGameModeController::Scores.find(length);
        // Keeps one entry per length, in the order first met, which is shortest first for sorted
        // words. A length without an entry in the points table gets no line.
        const bool listed = std::any_of(scores.begin(), scores.end(), [length](const auto& s) { return s.first == length; });
        if (points != SpecialScoreGameModeController::Scores.end() && !listed) scores.emplace_back(length, points->second);
    }
    if (!_scoresDescription) return;
    _scoresDescription->Initialize(scores, cellSize, cellSpacing);
    _scoresDescription->Show(false);
}

void WordsSpecialScoreGridUIManager::DismissDescription() {
    // The hide runs once per field, however many rows and letters open afterwards.
    if (_activated) return;
    if (_scoresDescription) _scoresDescription->Hide(true);
    _activated = true;
}

void WordsSpecialScoreGridUIManager::DrawCells(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) {
    CreatePoolManagers();
    _rowsDictionary.clear();
    // Empty means that no row of this field has been opened yet; a list left from the previous
    // field would make IsOpenRow answer for old words.
    _shownRows.reset();
    CellsPool().ClearUsedObjects(false);
    _rowsPoolManager->ClearUsedObjects(false);
    engine::Transform* column = _grid ? _grid->GetTransform() : nullptr;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::u32string& word = words[i];
        engine::HorizontalLayoutGroup* row = _rowsPoolManager->GetObject(column);
        if (row) row->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        AddWordRow(levelItem, word, row ? row->GetTransform() : nullptr, _cellSize, false);  // no weekly letter here
        if (!row) continue;
        row->GetGameObject()->GetRectTransform()->SetSizeDelta(_cellSize);
        row->SetSpacing(_cellSpacing.x);
        row->SetEnabled(true);
        row->GetGameObject()->SetActive(true);
        // The word is the key, so words are expected to differ; a repeated one would lead to its
        // later row only.
        _rowsDictionary[word] = row;
        // Rows start hidden and are activated by ShowWordRow.
        row->GetGameObject()->SetActive(false);
    }
    if (_grid) {
        _grid->SetSpacing(_cellSpacing.y);
        _grid->SetEnabled(true);
        engine::RectTransform* rect = _grid->GetGameObject()->GetRectTransform();
        // Anchors at both corners stretch the column over its whole parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
    }
    CellsPool().DisableCreatedObjects();
    _rowsPoolManager->DisableCreatedObjects();
    // A freeze pending from an earlier field would otherwise stop the new layouts too soon.
    _freezeTween.Kill(false);
    // The call runs later, so it holds a reference it can test in case the grid is gone by then.
    engine::Ref<WordsSpecialScoreGridUIManager> self = this;
    _freezeTween = engine::Tweens::DelayedCall(WordsPlainGridUIManager::FreezeDelay, [self] {
                       if (!self) return;
                       if (self->_grid) self->_grid->SetEnabled(false);
                       for (engine::HorizontalLayoutGroup* row : self->_rowsPoolManager->UsedItems())
                           if (row) row->SetEnabled(false);
                   }).SetTarget(this);
}

bool WordsSpecialScoreGridUIManager::IsOpenRow(const std::u32string& word) const {
    return _shownRows && std::find(_shownRows->begin(), _shownRows->end(), word) != _shownRows->end();
}

bool WordsSpecialScoreGridUIManager::HasAvailableRows() const {
    // With no row opened yet there is nothing to choose a letter from.
    if (!_shownRows) return false;
    return std::any_of(_shownRows->begin(), _shownRows->end(),
                       [this](const std::u32string& word) { return !IsCompletedWord(word); });
}

void WordsSpecialScoreGridUIManager::ShowNewRow(bool largest, std::function<void()> callback) {
    const auto& words = SortedWords();
    // Words without a row are passed over too, because ShowWordRow returns for them before
    // reaching the callback.
    const auto hidden = [this](const std::u32string& word) { return RowOf(word) && !IsOpenRow(word); };
    if (largest) {
        // Searching from the back finds the longest hidden word: with lengths 3, 5 and 6 and the 6
        // already open, it picks the 5.
        const auto at = std::find_if(words.rbegin(), words.rend(), hidden);
        if (at != words.rend()) return ShowWordRow(*at, std::move(callback));
    } else {
        const auto at = std::find_if(words.begin(), words.end(), hidden);
        if (at != words.end()) return ShowWordRow(*at, std::move(callback));
    }
    // Reached when no hidden row is left; the callback was not moved from, as both moves return at
    // once.
    if (callback) callback();
}

void WordsSpecialScoreGridUIManager::ShowWordRow(const std::u32string& word, std::function<void()> callback) {
    DismissDescription();
    engine::HorizontalLayoutGroup* row = RowOf(word);
    if (!row) return;
    if (!IsOpenRow(word)) {
        if (!_shownRows) _shownRows.emplace().reserve(_rowsDictionary.size());
        _shownRows->push_back(word);
        row->GetGameObject()->SetActive(true);
        // The row is laid out before the column, so the column places a row whose cells already
        // stand right. Both layouts are normally frozen by now and would not react to the
        // activation by themselves.
        RebuildOnce(row);
        RebuildOnce(_grid.Get());
    }
    if (callback) callback();
}

bool WordsSpecialScoreGridUIManager::SetWordInCells(const std::u32string& word, EInventoryItem inventoryItem,
                                                    CellsCallback callback) {
    // The row opens first, so the letters go into cells that are already visible and placed. No
    // callback is passed here, since the caller's belongs to the letters.
    ShowWordRow(word, nullptr);
    return UIBaseWordsGrid::SetWordInCells(word, inventoryItem, std::move(callback));
}

bool WordsSpecialScoreGridUIManager::OpenLetterCell(const std::u32string& word, int charIndex,
                                                    EInventoryItem inventoryItem, bool appear, bool firstOpen,
                                                    CellCallback callback) {
    // Only the panel is handled here; the overload that takes a cell opens the row.
    DismissDescription();
    return UIBaseWordsGrid::OpenLetterCell(word, charIndex, inventoryItem, appear, firstOpen, std::move(callback));
}

bool WordsSpecialScoreGridUIManager::OpenLetterCell(UILetterCell* letterCellUi, char32_t letter, int index,
                                                    EInventoryItem inventoryItem, bool appear, bool openEffect,
                                                    CellCallback callback) {
    // The cell does not tell its word, so the words' cell lists are searched for it. The first
    // match opens its row, and a cell found in none goes straight to the base.
    for (const auto& word : SortedWords()) {
        const Cells* cells = GetLetterCells(word);
        if (cells && std::find(cells->begin(), cells->end(), letterCellUi) != cells->end()) {
            ShowWordRow(word, nullptr);
            break;
        }
    }
    return UIBaseWordsGrid::OpenLetterCell(letterCellUi, letter, index, inventoryItem, appear, openEffect,
                                           std::move(callback));
}

void WordsSpecialScoreGridUIManager::ActivateLetterSelect(EInventoryItem inventoryItem, LetterSelectCallback callback) {
    // Choosing needs a visible unfinished word, so the longest hidden row is opened before the
    // selection starts.
    if (!HasAvailableRows()) ShowNewRow(true, nullptr);
    UIBaseWordsGrid::ActivateLetterSelect(inventoryItem, std::move(callback));
}

void WordsSpecialScoreGridUIManager::OnLetterCellSelected(UILetterCell* cell, EInventoryItem inventoryItem) {
    UIBaseWordsGrid::OnLetterCellSelected(cell, inventoryItem);
    // Checked after the base has handled the pick, so it sees the resulting state: if letter
    // choosing is still on and every shown word is complete, another row is opened to choose from.
    if (!IsAllCellsFilled() && !HasAvailableRows() && GameStateController::Instance().IsLetterSelect.Value())
        ShowNewRow(true, nullptr);
}

// Lays out the column once for the current area; cell sizes and the rows' own layouts stay as they
// are.
void WordsSpecialScoreGridUIManager::UpdateView() { RebuildOnce(_grid.Get()); }

}  // namespace Vantor::Words
