#pragma once
// The calls of the words grid and its cells into the weekly phrase and the hint effects. Each
// goes to the live service (the weekly phrases controller, the narratives, the scene's hint effect
// controllers) unless an override is set; Reset() clears the overrides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/WeeklyPhraseLetterCell.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/crossword/EWordDirection.h"

namespace Vantor::Words {

class UILetterCell;

struct GridLinks {
    using Record = std::shared_ptr<::Vantor::WeeklyPhraseLetterCell>;
    using Action = std::function<void()>;
    using CellLetterCallback = std::function<void(UILetterCell*, char32_t)>;

    // Overrides; empty means the live service.
    static inline std::function<bool(UILetterCell* cell, EInventoryItem item, Action reached, Action finished)>
        playCellEffect;
    static inline std::function<bool(const std::vector<UILetterCell*>& cells, const std::u32string& word,
                                     EWordDirection direction, EInventoryItem item, CellLetterCallback reached,
                                     Action finished)>
        playWordEffect;
    static inline std::function<bool()> isPhraseActive;
    static inline std::function<bool(const std::u32string& word, int letterIndex)> isLetterCell;
    static inline std::function<Record()> letterRecord;
    static inline std::function<void()> setLetterCellOpen;
    static inline std::function<void(char32_t letter)> addCompleteLetter;
    static inline std::function<void()> showFirstLetterTutorial;

    static bool IsPhraseActive();
    // The cell of that word and letter carries the weekly letter.
    static bool IsLetterCell(const std::u32string& word, int letterIndex);
    // The current letter-cell record; none without one.
    static Record LetterRecord();
    // Marks the record open and saves it.
    static void SetLetterCellOpen();
    // The letter joins the phrase (saved, completing it with its last letter).
    static void AddCompleteLetter(char32_t letter);
    static void ShowFirstLetterTutorial();
    // The hint effect of the item on one cell, or along a word; false when the item has none (or
    // the scene has no effects). `reached` runs when the cell (each cell of the word, with its
    // letter) is to open, `finished` at the end.
    static bool PlayCellEffect(UILetterCell* cell, EInventoryItem item, Action reached, Action finished);
    static bool PlayWordEffect(const std::vector<UILetterCell*>& cells, const std::u32string& word,
                               EWordDirection direction, EInventoryItem item, CellLetterCallback reached,
                               Action finished);

    // Every link back to empty.
    static void Reset();
};

}  // namespace Vantor::Words
