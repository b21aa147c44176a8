/*
 * Keeps a word's open letters as a masked copy and reports when the last one opens. Each new state
 * is checked against the word before it is stored.
 */
#include "puzzle/WordState.h"
#include <fmt/format.h>
#include "engine/core/Debug.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Words {

namespace {
// Every position holds either the closed mark or the word's own letter.
bool Matches(const std::u32string& word, const std::u32string& state) {
    if (state.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (state[i] != WordState::WordsStatesHider && state[i] != word[i]) return false;
    return true;
}
}  // namespace

WordState::WordState(std::u32string word)
    : _word(std::move(word)), _currentState(_word.size(), WordsStatesHider) {}

void WordState::SetState(std::u32string state, bool init) {
    // Taken before the state changes, so setting a solved word again raises nothing.
    const bool wasCompleted = IsCompleted();
    if (!Matches(_word, state)) {
        engine::Debug::LogError(fmt::format("WordState: SetState: state not match to the word: {} {}",
                                            UnicodeText::ToUtf8(_word), UnicodeText::ToUtf8(state)));
        // A wrong letter closes everything too: for "cat", "c*t" is kept but "cab" becomes "***".
        state.assign(_word.size(), WordsStatesHider);
    }
    _currentState = std::move(state);
    if (!wasCompleted && !init && IsCompleted()) onWordComplete.Invoke(_word);
}

}  // namespace Vantor::Words
