#pragma once
// What the booster items, their executor and the ghost's hint ask of the level-play hub, at the
// puzzle's level. The hub links them in when it wakes (LinkToHub in gameplay/); each call goes to
// the live hub and answers false, or does nothing, while there is none.
#include <functional>
#include <vector>

#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

struct HubLinks {
    using Action = std::function<void()>;

    static bool HasHub() { return hasHub && hasHub(); }

    static inline std::function<bool()> hasHub;
    static inline std::function<bool(bool canUsePlane, EInventoryItem, Action)> completeNextWord;
    static inline std::function<bool(EInventoryItem, Action)> completeRandomWord;
    static inline std::function<bool(EInventoryItem, Action)> openNextLetterCell;
    static inline std::function<bool(EInventoryItem, Action)> openRandomLetterCell;
    static inline std::function<bool(char32_t letter, EInventoryItem, Action)> openLetterCellsByLetter;
    static inline std::function<bool(bool allCells, EInventoryItem, Action)> openRandomLetterCells;
    static inline std::function<bool(bool allWords, EInventoryItem, Action)> openRandomLettersWords;
    static inline std::function<std::vector<char32_t>()> nonCompletedLetters;
    static inline std::function<void(bool saveProgress, bool checkCompleted)> syncWithWordsGridStated;
    // The ghost's hint: `hinted` once a letter is shown, `finished` when it is over.
    static inline std::function<bool(Action hinted, Action finished)> hintRandomClosedLetter;
};

}  // namespace Vantor::Words
