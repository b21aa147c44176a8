#pragma once
// The weekly phrase: letters of a phrase hidden in levels and collected through the week. No
// phrase source is part of the game, so no phrase is ever current; the saved letter-cell record is
// still read, answered and kept up to date for the callers.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/ELanguage.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "meta/WeeklyPhraseLetterCell.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {
class SelectorLettersController;
}

namespace Vantor {

class WeeklyPhrasesController : public MonoBehaviourCreatedSingleton<WeeklyPhrasesController> {
public:
    static inline bool EnableLogs = true;

    engine::Event<char32_t> onCompleteLetter;

    // A phrase of the current week is saved and the week is not over.
    bool IsActive() const;
    // The weekly window is unset or over (local time).
    static bool IsTimeIsUp();
    // Starts a new phrase for the current language: clears the collected letters and the
    // rewarded flag; whether a phrase is now current (never, without a phrase source).
    bool InitializeNewPhrase();

    // The saved record, read once from `weekly_phrases_letter_cell`; none when absent or
    // unreadable (logged).
    std::shared_ptr<::Vantor::WeeklyPhraseLetterCell> WeeklyPhraseLetterCell();

    // Whether the level has a letter cell: the saved one when it belongs to this level and
    // language; no new one is picked while no phrase is current.
    bool CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                Words::SelectorLettersController& hub);
    // Whether the level's letter cell can be collected (it is this level's and not skipped).
    bool CheckActivateLetterCell(const Words::LevelItemPtr& level);
    bool IsLetterCell(const std::u32string& word, int letterId);
    void SetWeeklyPhraseLetterCellAsOpen(bool save);
    // Adds a missing letter of the current phrase (never, without one); with checkComplete the
    // record is then marked open and collected whatever the result.
    bool AddCompleteLetter(char32_t letter, bool save, bool checkComplete);

private:
    void SaveLetterCell();

    std::shared_ptr<::Vantor::WeeklyPhraseLetterCell> _letterCell;
    bool _letterCellRead = false;
};

}  // namespace Vantor
