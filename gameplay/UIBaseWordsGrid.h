#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "foundation/EGameAction.h"
#include "foundation/PoolManager.h"
#include "gameplay/BaseLetterCellItem.h"
#include "gameplay/ECellItemId.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/wheel/UITutorialFingerController.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/ELevelType.h"
#include "puzzle/LevelItem.h"
#include "puzzle/crossword/EWordDirection.h"

namespace Vantor::Words {

// The base of the plain, crossword and score grids: every word mapped to its letter cells in
// letter order (a crossing cell is shared), opening of letters and words, restoring the words
// state, letter select, cell items, hint pulses, word blinks and the show and hide sweeps.
// A subclass lays the cells out (GenerateField) and names its table style:
//   class WordsPlainGridUIManager : public UIBaseWordsGrid {
//       bool GenerateField(const LevelItemPtr& level, const std::vector<std::u32string>& words) override;
//       ELevelType GetTableStyle() const override { return ELevelType::Plain; }
//   };
// and the hub drives it:
//   grid->Initialize(level);                         // false when the layout fails
//   grid->SetCellsWithState(level, savedStates);     // the letters found before
//   grid->SetWordInCells(U"CAT", EInventoryItem::NONE, [](const UIBaseWordsGrid::Cells& cells) { ... });
class UIBaseWordsGrid : public engine::Behaviour {
public:
    // Every word of the grid with its cells in letter order, in the order the layout added them.
    using WordCells = std::vector<std::pair<std::u32string, std::vector<UILetterCell*>>>;
    using Cells = std::vector<UILetterCell*>;
    // Called when a cell carrying an item opens; `finish` hides the item and returns it to its pool.
    using SpecialCellCallback = std::function<void(UILetterCell* cell, std::function<void()> finish)>;
    using CellCallback = std::function<void(UILetterCell*)>;
    using CellsCallback = std::function<void(const Cells&)>;
    // Word -> position of the chosen cell in it, with the booster of the letter select.
    using LetterSelectCallback = std::function<void(const std::map<std::u32string, int>&, EInventoryItem)>;
    // Item template per kind.
    using SpecialItemsDictionary = std::map<ECellItemId, engine::Ref<BaseLetterCellItem>>;

    static constexpr float HintOpacity = 0.5f;
    static constexpr float HintTime = 1.0f;
    static constexpr float SweepTime = 0.5f;

    ~UIBaseWordsGrid() override;

    // The templates of the pools and the layer items move to when their cell opens; set before
    // the grid wakes (a later call makes the pools afresh).
    void SetTemplates(UILetterCell* baseLetterCell, UITutorialFingerController* baseTutorFinger,
                      const std::map<ECellItemId, BaseLetterCellItem*>& baseSpecialItems,
                      engine::RectTransform* specialItemsLayer);

    int Cols() const { return _cols; }
    int Rows() const { return _rows; }
    const std::vector<std::u32string>& SortedWords() const { return _sortedWords; }
    virtual const WordCells& CurrentWords() const { return _currentWords; }
    // Words whose cells are all open.
    virtual int CompletedWords() const;

    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    // Orders the level's words (shortest first, equal lengths alphabetically) and lays them out.
    virtual bool Initialize(const LevelItemPtr& levelItem);
    virtual bool GenerateField(const LevelItemPtr& levelItem, const std::vector<std::u32string>& words) = 0;
    // Plain, Cross or SpecialScore.
    virtual ELevelType GetTableStyle() const = 0;
    virtual bool IsAllCellsFilled() const;
    // Every cell of the word shows its letter; false for a word not on the grid.
    virtual bool IsCompletedWord(const std::u32string& word) const;
    virtual bool IsCompletedWord(const std::u32string& word, const Cells& cells) const;
    virtual int GetCountUnopenedLetterOfWord(const std::u32string& word) const;
    virtual EWordDirection GetWordDirection(const std::u32string& word) const;
    // Every cell of an already found word flashes together.
    virtual void ShowWordAlreadyExist(const std::u32string& word);
    // Resets every cell and restores the saved states (word -> '*' per closed letter).
    virtual void SetCellsWithState(const LevelItemPtr& levelItem, const std::map<std::u32string, std::u32string>& wordStates);
    // The word's cells in letter order; null for a word not on the grid.
    virtual const Cells* GetLetterCells(const std::u32string& word) const;
    // The cell of letter `charIndex` of the word; null for a word not on the grid.
    virtual UILetterCell* GetLetterCell(const std::u32string& word, int charIndex) const;
    virtual bool OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem hintInventoryItem, bool appear,
                                bool openEffect, CellCallback callback);
    // Opens one cell; false (after the already-found flash) for an open cell, false for no cell.
    virtual bool OpenLetterCell(UILetterCell* cell, char32_t letter, int index, EInventoryItem inventoryItem, bool appear,
                                bool openEffect, CellCallback callback);
    // Opens every cell of the word; `callback(cells)` once the last new letter has popped.
    virtual bool SetWordInCells(const std::u32string& word, EInventoryItem inventoryItem, CellsCallback callback);
    virtual void CheckCellState(UILetterCell* cell, bool fullWord, bool animated);
    virtual void CheckCellsStates(bool animated);
    virtual void CheckCellsStates(const std::u32string& word, bool animated);
    virtual void CheckCellsStates(const std::u32string& word, const Cells& cells, bool animated);
    // The plain and score grids refresh their layout (the grid's area changed).
    virtual void UpdateView() {}
    virtual bool HintWordEffect(EInventoryItem hintInventoryItem, const Cells& cells, const std::u32string& word,
                                CellsCallback callback);
    virtual bool HintCellEffect(UILetterCell* cell, EInventoryItem hintInventoryItem, std::function<void()> callback,
                                std::function<void()> finishCallback);
    virtual void ActivateLetterSelect(EInventoryItem inventoryItem, LetterSelectCallback callback);
    virtual void DeactivateLetterSelect();
    virtual void OnLetterCellSelected(UILetterCell* cell, EInventoryItem inventoryItem);
    virtual bool ActivateSpecialCell(ECellItemId specialItemId, const std::u32string& word, int letterId,
                                     SpecialCellCallback callback);
    // Places an item of that kind on the cell; false for no cell.
    virtual bool ActivateSpecialCell(ECellItemId specialItemId, UILetterCell* cell, SpecialCellCallback callback);
    virtual void SetSpecialCell(ECellItemId specialItemId, UILetterCell* cell, SpecialCellCallback callback);
    // The item placed on the cell, or null.
    virtual BaseLetterCellItem* GetSpecialItem(UILetterCell* cell) const;
    virtual void HideSpecialItem(UILetterCell* cell, bool animated, std::function<void(BaseLetterCellItem*)> callback);
    virtual void HideSpecialItem(BaseLetterCellItem* item, bool animated, std::function<void(BaseLetterCellItem*)> callback);
    // Forgets every placed item and takes them all back into their pools, deactivated.
    virtual void DeactivateSpecialCells();
    virtual BaseLetterCellItem* GetSpecialItem(ECellItemId specialItemId, engine::Transform* parent);
    virtual void ReturnSpecialItem(ECellItemId specialItemId, BaseLetterCellItem* item);
    // Pulses a closed letter without opening it; false for a word not on the grid or an open cell.
    virtual bool HintLetterCell(const std::u32string& word, int charIndex, CellCallback hintCallback,
                                std::function<void()> finishCallback);
    virtual bool HintLetterCell(UILetterCell* cell, char32_t letter, CellCallback hintCallback,
                                std::function<void()> finishCallback);
    virtual void CheckSweetLetterOpenTutor(UILetterCell* cell);
    virtual void DisableTutorials();
    // Blinks the word's cells one after another.
    virtual void BlinkWord(const std::u32string& word, float time, float scale);
    virtual void ShowCells();
    virtual void ShowCells(bool byOrder, std::function<void()> callback);
    virtual void HideCells(engine::Vector2 offset);
    virtual void HideCells(bool byOrder, engine::Vector2 offset, float delay, std::function<void()> callback);

    // Every cell lent out by the cells pool, in hand-out order.
    Cells LentCells() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    void CreatePoolManagers();
    // A new word of `_currentWords` laid out as one row: a prepared cell per letter under `row`.
    Cells& AddWordRow(const LevelItemPtr& levelItem, const std::u32string& word, engine::Transform* row,
                      engine::Vector2 cellSize, bool weeklyLetters);
    engine::RectTransform* GridRect() const { return GetGameObject()->GetRectTransform(); }
    PoolManager<UILetterCell>& CellsPool() { return *_cellsPoolManager; }
    // A new entry of `_currentWords`, filled by the layout.
    Cells& AddWord(const std::u32string& word);
    void ClearWords() { _currentWords.clear(); }

    int _cols = 0;
    int _rows = 0;

private:
    // The lent cells, by world position when `byOrder` (x ascending, then y either way).
    Cells SweepOrder(bool byOrder, bool yAscending) const;
    static float SweepStep(bool byOrder, size_t count);

    engine::Ref<UILetterCell> _baseLetterCell;
    SpecialItemsDictionary _baseSpecialItems;
    engine::Ref<engine::RectTransform> _specialItemsRectTransform;
    engine::Ref<UITutorialFingerController> _baseTutorFingerController;
    WordCells _currentWords;
    std::vector<std::u32string> _sortedWords;
    std::map<UILetterCell*, engine::Ref<BaseLetterCellItem>> _currentPresentBoxes;
    std::unique_ptr<PoolManager<UILetterCell>> _cellsPoolManager;
    std::unique_ptr<PoolManager<UITutorialFingerController>> _tutorFingerPoolManager;
    std::map<ECellItemId, std::unique_ptr<PoolManager<BaseLetterCellItem>>> _specialItemsPoolManagers;
    LetterSelectCallback _onLetterCellSelectedCallback;
    engine::Sequence _blinkWordSequence;
};

}  // namespace Vantor::Words
