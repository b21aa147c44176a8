#pragma once
#include <string>
#include <vector>
#include "engine/core/Event.h"

namespace Vantor::Words {

// Counts the extra words found across levels towards the extra-words chest: each word once until
// the chest opens. Saved per language under extra_words_find.
class ExtraWordsManager {
public:
    using WordsList = std::vector<std::u32string>;

    ExtraWordsManager() = default;
    ExtraWordsManager(const ExtraWordsManager&) = delete;
    ExtraWordsManager& operator=(const ExtraWordsManager&) = delete;

    void Initialize();
    void ReadExtraWords();
    int ExtraWordsProgress() const { return static_cast<int>(_extraWords.size()); }
    const WordsList& GetCurrentExtraWords() const { return _currentExtraWords; }
    // False (and nothing happens) for a word already counted.
    bool IncreaseExtraWordsProgress(const std::u32string& word);
    // Developer form: counts the word even when it is counted already.
    bool TEST_IncreaseExtraWordsProgress(const std::u32string& word);
    void ClearExtraWordsProgress(bool immediate);
    // A new chest cycle: forgets the last cycle's words once the chest has been opened.
    void CheckCurrentExtraWords();
    void UpdateExtraWordsProgress(bool immediate);

    engine::Event<const WordsList&, bool> onChangeExtraWords;

private:
    void Save() const;

    WordsList _extraWords;
    WordsList _currentExtraWords;
};

}  // namespace Vantor::Words
