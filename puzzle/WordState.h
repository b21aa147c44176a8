#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "engine/core/Event.h"

namespace Vantor::Words {

// One main word of the level in play and which of its letters are open: the state string holds
// the word's letter where it is open and '*' where it is closed.
class WordState {
public:
    static constexpr char32_t WordsStatesHider = U'*';

    WordState() = default;
    // Every letter closed.
    explicit WordState(std::u32string word);

    const std::u32string& Word() const { return _word; }
    void SetWord(std::u32string word) { _word = std::move(word); }
    const std::u32string& CurrentState() const { return _currentState; }

    // A state of the wrong length is logged and replaced by a fully closed one. Raises
    // onWordComplete when the word becomes solved, unless init.
    void SetState(std::u32string state, bool init);
    bool IsCompleted() const { return _currentState == _word; }
    bool IsSameWord(std::u32string_view word) const { return word == _word; }

    engine::Event<const std::u32string&> onWordComplete;

private:
    std::u32string _word;
    std::u32string _currentState;
};

using WordStatePtr = std::shared_ptr<WordState>;

}  // namespace Vantor::Words
