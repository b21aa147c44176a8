#pragma once
// The phrase of the week: a phrase of the player's language whose letters are hidden in levels
// (one marked grid cell per level) and collected through the week; once every letter is in, its
// reward chest can be claimed until the week's window ends (Monday 09:00 local time). The phrases
// come from "Configs/WeeklyPhrasesConfig"; a new phrase and window are taken when none is current
// or the window is over. A level's set-up asks it for the level's letter cell:
//   auto* phrases = WeeklyPhrasesController::Instance();
//   if (!phrases->IsActive() || WeeklyPhrasesController::IsTimeIsUp()) phrases->InitializeNewPhrase();
//   const bool hasLetter = phrases->IsActive() && phrases->CheckCurrentLetterCell(level, language, hub);
//   phrases->IsLetterCell(word, index);  // the grid marks that cell
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/EGameAction.h"
#include "foundation/ELanguage.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "meta/WeeklyPhraseLetterCell.h"
#include "meta/phrases/WeeklyPhraseItem.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {
class SelectorLettersController;
}

namespace Vantor {

class WeeklyPhrasesController : public MonoBehaviourCreatedSingleton<WeeklyPhrasesController> {
public:
    using PhraseItem = WeeklyPhrases::WeeklyPhraseItem;
    // Each unsolved word of a level with its state ("*" for a closed letter).
    using WordsStatus = std::vector<std::pair<std::u32string, std::u32string>>;

    static inline bool EnableLogs = true;

    engine::Event<> onCompleteLetter;
    engine::Event<> onCompletePhrase;
    engine::Event<> onCompleteReward;

    // The current phrase: cached, else the saved uid looked up in the current language.
    const PhraseItem* WeeklyPhraseItem();
    // Saves the phrase's uid, or deletes it for none.
    void SetWeeklyPhraseItem(const PhraseItem* item);
    // A phrase is current.
    bool IsActive();

    // The saved record, read once from `weekly_phrases_letter_cell`; none when absent or
    // unreadable (logged).
    std::shared_ptr<::Vantor::WeeklyPhraseLetterCell> WeeklyPhraseLetterCell();
    // The collected letters (cached; a new empty list when absent or unreadable).
    const std::u32string& WeeklyPhrasesCurrentLetters();
    // uid -> false (completed) or true (its reward taken).
    const std::map<std::string, bool>& WeeklyPhrasesCompletedPhrases();
    static engine::DateTime WeeklyPhrasesStartTime();
    static engine::DateTime WeeklyPhrasesFinishTime();
    static bool WeeklyPhrasesCompletedRewarded();
    // The window is unset or over (local time).
    static bool IsTimeIsUp();
    // A phrase is current and none of its letters is missing.
    bool CompletedLetter();
    bool CanGetReward();
    bool HasNewOpenLetter() const { return _hasNewOpenLetter; }
    void SetHasNewOpenLetter(bool value) { _hasNewOpenLetter = value; }

    // Drops the current phrase, its letters, its letter cell and the rewarded mark, then makes the
    // next phrase of the current language current; a window is set when there is none running.
    // Whether a phrase is now current.
    bool InitializeNewPhrase();
    // Makes the phrase after the current one (or the first) current.
    void SetNextWeeklyPhrase(ELanguage language);
    // start := now; finish := the next Monday after today at 09:00 local time.
    static void SetWeeklyPhraseTime();
    // In order from `currentId`, the first phrase other than `currentUid` not yet completed; then
    // from the start; with every phrase completed the next one in order comes round again.
    const PhraseItem* GetNextPhrase(ELanguage language, const std::string& currentUid, int currentId);

    // Whether the level has a letter cell: the saved one when it is this level's, else a new one
    // drawn among the closed letters of the unsolved words that the phrase still misses.
    bool CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                Words::SelectorLettersController& hub);
    bool CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                const std::vector<std::u32string>& sortedWords, const WordsStatus& unsolved);
    // Whether the level shows its letter cell; a cell crossed by a special cell is skipped.
    bool CheckActivateLetterCell(const Words::LevelItemPtr& level);
    bool IsLetterCell(const std::u32string& word, int letterId);
    void SetWeeklyPhraseLetterCellAsOpen(bool save);
    // Adds a missing letter of the current phrase (completing it with the last one); with
    // checkComplete the record is then marked open and collected whatever the result.
    bool AddCompleteLetter(char32_t letter, bool save, bool checkComplete);

    // The phrase's lines with every letter not yet collected as "*"; none without a phrase of
    // that language.
    std::vector<std::u32string> GetCurrentPhraseLines();
    std::vector<std::u32string> GetCurrentPhraseLines(ELanguage language);
    std::u32string GetNonCompletedLetters();
    std::u32string GetNonCompletedLetters(ELanguage language);
    // -1 without a phrase of that language.
    int GetCountNonCompletedLetters();
    int GetCountNonCompletedLetters(ELanguage language);

    // True when no letter is missing; completes the phrase when sendEvents.
    bool CheckComplete(bool sendEvents);
    void SetCompleteWeeklyPhrase();
    // The reward of the current phrase was taken (the screen grants it).
    void SetCompleteReward();

    // Developer operations.
    void TestClearPhrase();
    void TestNextPhrase();
    void TestAddLetter();
    void TestCompletePhrase();
    void TestCompletePhraseNearly();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGlobalAction(EGameAction action, const std::any& data);
    void OnSceneAction(EGameAction action, const std::any& data);
    void AddSceneListener();
    void SaveLetterCell();
    void DeleteLetterCell();
    void SaveLetters();
    void SaveCompletedPhrases();
    void CompleteLetters(bool leaveLast);
    // The phrase after the one of that uid (or the first one).
    const PhraseItem* NextAfter(ELanguage language, const std::string& uid);
    void ClearCache();

    std::optional<PhraseItem> _phrase;
    bool _phraseRead = false;
    std::shared_ptr<::Vantor::WeeklyPhraseLetterCell> _letterCell;
    bool _letterCellRead = false;
    std::optional<std::u32string> _letters;
    std::optional<std::map<std::string, bool>> _completedPhrases;
    bool _hasNewOpenLetter = false;
};

namespace WeeklyPhrases {
using ::Vantor::WeeklyPhrasesController;
}

}  // namespace Vantor
