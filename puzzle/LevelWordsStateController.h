#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Event.h"
#include "puzzle/LevelItem.h"
#include "puzzle/WordState.h"

namespace Vantor::Words {

class UIBaseWordsGrid;

// Word -> letter positions, in the level's word order.
using WordLetterPositions = std::vector<std::pair<std::u32string, std::vector<int>>>;
// (word, letter position); an empty word and -1 for none.
using ClosedLetter = std::pair<std::u32string, int>;
using WordStates = std::vector<WordStatePtr>;

// Which letters of each main word of the level in play are open, and which extra words were
// found in this level. Serialises to the words-state JSON saved between sessions.
class LevelWordsStateController {
public:
    explicit LevelWordsStateController(LevelItemPtr level);
    ~LevelWordsStateController();
    LevelWordsStateController(const LevelWordsStateController&) = delete;
    LevelWordsStateController& operator=(const LevelWordsStateController&) = delete;

    const LevelItemPtr& Level() const { return _levelItem; }
    const WordStates& GetWordStates() const { return _wordStates; }
    WordStatePtr GetWordState(const std::u32string& word) const;

    bool IsWordExistsAndNotCompleted(const std::u32string& word) const;
    bool IsWordCompleted(const std::u32string& word) const;
    bool IsExtraWord(const std::u32string& word) const;
    bool IsExtraWordCompleted(const std::u32string& word) const;
    void CompleteExtraWord(const std::u32string& word);
    void CompleteWord(const std::u32string& word);
    bool AllWordsCompleted() const;
    // Solved main words in level order (simple), then the extra words found (extra). The list
    // is reused by every call.
    const std::vector<std::u32string>& GetCompletedWords(bool simple, bool extra);
    std::map<std::u32string, std::u32string> CurrentWordsStates() const;

    // The letters are scanned position by position across the words: all first letters before
    // any second letter. With random, the words are visited in a shuffled order.
    bool OpenFirstClosedLetter(std::optional<char32_t> letter, bool random, std::u32string& currentStateWord,
                               std::u32string& word, int& charIndex);
    ClosedLetter GetNextClosedLetter(std::optional<char32_t> letter, bool random) const;
    // Opens every closed occurrence of the letter; true only when a letter was opened.
    bool OpenClosedLetterByLetter(char32_t letter, WordLetterPositions& words);
    WordLetterPositions GetClosedLetterByLetter(char32_t letter) const;
    bool OpenClosedLetter(const std::u32string& word, int index);
    bool OpenClosedLetters(const std::u32string& word, const std::vector<int>& indexes);

    static bool OpenFirstClosedLetter(const WordStates& states, std::optional<char32_t> letter, bool random,
                                      std::u32string& currentStateWord, std::u32string& word, int& charIndex);
    static ClosedLetter GetNextClosedLetter(const WordStates& states, std::optional<char32_t> letter, bool random);
    static bool OpenClosedLetterByLetter(const WordStates& states, char32_t letter, WordLetterPositions& words);
    static WordLetterPositions GetClosedLetterByLetter(const WordStates& states, char32_t letter);
    static bool OpenClosedLetter(const WordStates& states, const std::u32string& word, int index);
    static bool OpenClosedLetters(const WordStates& states, const std::u32string& word, const std::vector<int>& indexes);

    // Every unsolved main word that the grid shows complete becomes solved; the callback hears
    // each such word.
    void SyncWithWordsGridStated(const UIBaseWordsGrid& grid, const std::function<void(const std::u32string&)>& callback);

    // JSON array of {"Word", "CurrentState"}: main words in level order, then the extra words
    // found in this level (fully open).
    std::string SerializeState();
    // Restores a words-state JSON; never raises onWordComplete.
    void DeserializeState(const std::string& text);

    engine::Event<const std::u32string&> onWordComplete;

private:
    void ForwardWordComplete(const std::u32string& word);
    static WordStatePtr Find(const WordStates& states, const std::u32string& word);

    LevelItemPtr _levelItem;
    WordStates _wordStates;
    std::vector<std::u32string> _extraWordsCompleted;
    WordStates _tempStates;
    WordStates _extraStates;
    std::vector<std::u32string> _wordsCompleted;
};

}  // namespace Vantor::Words
