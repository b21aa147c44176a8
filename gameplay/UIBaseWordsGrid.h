#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "gameplay/ECellItemId.h"
#include "puzzle/ELevelType.h"

namespace Vantor::Words {

class UILetterCell;
class BaseLetterCellItem;

// The base of the plain, crossword and score grids: every word mapped to its letter cells.
class UIBaseWordsGrid : public engine::Behaviour {
public:
    // Every word of the grid with its cells in letter order, in the order the layout added them.
    using WordCells = std::vector<std::pair<std::u32string, std::vector<UILetterCell*>>>;
    // Called when a cell carrying an item opens; `finish` hides the item and returns it to its pool.
    using SpecialCellCallback = std::function<void(UILetterCell* cell, std::function<void()> finish)>;

    ~UIBaseWordsGrid() override = default;

    // Every cell of the word shows its letter.
    virtual bool IsCompletedWord(const std::u32string& word) const = 0;

    // The operations below answer "nothing here" until the grid itself implements them.

    // Plain, Cross or SpecialScore.
    virtual ELevelType GetTableStyle() const { return ELevelType::None; }
    virtual const WordCells& CurrentWords() const {
        static const WordCells none;
        return none;
    }
    // The cell of letter `charIndex` of the word; null for a word not on the grid.
    virtual UILetterCell* GetLetterCell(const std::u32string& word, int charIndex) const {
        (void)word;
        (void)charIndex;
        return nullptr;
    }
    // Places an item of that kind on the cell; false for no cell.
    virtual bool ActivateSpecialCell(ECellItemId specialItemId, UILetterCell* cell, SpecialCellCallback callback) {
        (void)specialItemId;
        (void)callback;
        return cell != nullptr;
    }
    // The item placed on the cell, or null.
    virtual BaseLetterCellItem* GetSpecialItem(UILetterCell* cell) const {
        (void)cell;
        return nullptr;
    }
    // Forgets every placed item and takes them all back into their pools.
    virtual void DeactivateSpecialCells() {}
    // Blinks the word's cells one after another.
    virtual void BlinkWord(const std::u32string& word, float time, float scale) {
        (void)word;
        (void)time;
        (void)scale;
    }
};

}  // namespace Vantor::Words
