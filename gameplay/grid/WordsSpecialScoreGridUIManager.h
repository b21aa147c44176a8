#pragma once
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/tween/Tween.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/grid/WordsPlainGridUIManager.h"

namespace engine {
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace engine

namespace Vantor::Words {

class WordsSpecialScoreDescriptionUI;

// The grid of score levels: one hidden row per word in one column. A row shows when its word is
// found, when a hint opens one of its letters or when a letter-choosing booster needs one; until
// the first row shows, a panel lists the points of each word length.
class WordsSpecialScoreGridUIManager : public UIBaseWordsGrid {
public:
    using CellSizing = WordsPlainGridUIManager::CellSizing;

    void SetScoreParts(engine::VerticalLayoutGroup* grid, engine::HorizontalLayoutGroup* baseRow,
                       WordsSpecialScoreDescriptionUI* scoresDescription);

    bool Activated() const { return _activated; }
    const std::optional<std::vector<std::u32string>>& ShownRows() const { return _shownRows; }
    engine::Vector2 CellSize() const { return _cellSize; }
    engine::HorizontalLayoutGroup* RowOf(const std::u32string& word) const;

    bool GenerateField(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) override;
    ELevelType GetTableStyle() const override { return ELevelType::SpecialScore; }
    bool OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem inventoryItem, bool appear,
                        bool firstOpen, CellCallback callback) override;
    bool OpenLetterCell(UILetterCell* letterCellUi, char32_t letter, int index, EInventoryItem inventoryItem, bool appear,
                        bool openEffect, CellCallback callback) override;
    bool SetWordInCells(const std::u32string& word, EInventoryItem inventoryItem, CellsCallback callback) override;
    void UpdateView() override;
    void ActivateLetterSelect(EInventoryItem inventoryItem, LetterSelectCallback callback) override;
    void OnLetterCellSelected(UILetterCell* cell, EInventoryItem inventoryItem) override;

    virtual void ShowDescription(const std::vector<std::u32string>& words, engine::Vector2 cellSize,
                                 engine::Vector2 cellSpacing);
    virtual void DrawCells(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words);
    virtual bool IsOpenRow(const std::u32string& word) const;
    // Some shown row's word is not yet complete.
    virtual bool HasAvailableRows() const;
    // Shows the row of the longest (or shortest) word whose row is still hidden.
    virtual void ShowNewRow(bool largest, std::function<void()> callback);
    virtual void ShowWordRow(const std::u32string& word, std::function<void()> callback);
    // (words, longest length, 1 column, (longest length, 0)).
    virtual std::tuple<int, int, int, engine::Vector2Int> CalculateCellsCount(const std::vector<std::u32string>& words) const;
    virtual CellSizing CalculateGridCellSize(const engine::RectTransform* rectTransform, int rows, int rowSize) const;

protected:
    void Awake() override;

private:
    void DismissDescription();

    engine::Ref<engine::VerticalLayoutGroup> _grid;
    engine::Ref<engine::HorizontalLayoutGroup> _baseRow;
    engine::Ref<WordsSpecialScoreDescriptionUI> _scoresDescription;
    std::unique_ptr<PoolManager<engine::HorizontalLayoutGroup>> _rowsPoolManager;
    std::map<std::u32string, engine::Ref<engine::HorizontalLayoutGroup>> _rowsDictionary;
    engine::Vector2Int _colsSize{0, 0};
    int _rowSize = 0;
    engine::Vector2 _cellSize;
    engine::Vector2 _cellSpacing;
    bool _activated = false;
    std::optional<std::vector<std::u32string>> _shownRows;
    engine::Tween _freezeTween;
};

}  // namespace Vantor::Words
