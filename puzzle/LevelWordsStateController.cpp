/*
 * Tracks which letters of a level's words are open and which extra words have been found. One
 * WordState per grid word holds the progress; the letter-opening methods find a state, change a
 * copy of its text and hand it back through SetState, and a state's completion event is passed on
 * through onWordComplete. The member versions of these methods forward to static ones that work on
 * whatever list of states they are given. SerializeState and DeserializeState carry the progress
 * to and from JSON text, the latter on a controller already built for the level.
 */
#include "puzzle/LevelWordsStateController.h"
#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "engine/core/Debug.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/UnicodeText.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

namespace {
bool Contains(const std::vector<std::u32string>& list, const std::u32string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

struct FoundLetter {
    WordStatePtr state;
    int index = -1;
};

// Searches letter position by letter position across the words, not word by word: the first
// letters of all words are tried before any second letter. With AT open at its first letter and
// TEA fully closed, the result is TEA at index 0. A given letter restricts the search to places
// where the word has that letter.
FoundLetter FindNextClosedLetter(const WordStates& states, std::optional<char32_t> letter, bool random) {
    WordStates order = states;
    // Shuffles a copy of the list, so the caller's order stays; the copied pointers still lead to
    // the same states.
    if (random) Extensions::CollectionExtensions::Shuffle(order);
    size_t longest = 0;
    for (const auto& state : order) longest = std::max(longest, state->Word().size());
    for (size_t position = 0; position < longest; ++position) {
        for (const auto& state : order) {
            const auto& word = state->Word();
            const auto& current = state->CurrentState();
            if (position >= word.size() || position >= current.size()) continue;
            if (current[position] != WordState::WordsStatesHider) continue;
            if (letter && word[position] != *letter) continue;
            return {state, static_cast<int>(position)};
        }
    }
    return {};
}
}  // namespace

LevelWordsStateController::LevelWordsStateController(LevelItemPtr level) : _levelItem(std::move(level)) {
    if (!_levelItem) return;
    _wordStates.reserve(_levelItem->Words.size());
    for (const auto& word : _levelItem->Words) {
        auto state = std::make_shared<WordState>(word);
        state->onWordComplete.Add(this, &LevelWordsStateController::ForwardWordComplete);
        _wordStates.push_back(std::move(state));
    }
}

LevelWordsStateController::~LevelWordsStateController() {
    // States are shared and may outlive the controller, for example through GetWordState, so the
    // handlers must go or a later completion would call a destroyed object.
    for (const auto& state : _wordStates) state->onWordComplete.Remove(this, &LevelWordsStateController::ForwardWordComplete);
}

void LevelWordsStateController::ForwardWordComplete(const std::u32string& word) { onWordComplete.Invoke(word); }

WordStatePtr LevelWordsStateController::Find(const WordStates& states, const std::u32string& word) {
    for (const auto& state : states)
        if (state->IsSameWord(word)) return state;
    return nullptr;
}

WordStatePtr LevelWordsStateController::GetWordState(const std::u32string& word) const { return Find(_wordStates, word); }

bool LevelWordsStateController::IsWordExistsAndNotCompleted(const std::u32string& word) const {
    const auto state = GetWordState(word);
    return state && !state->IsCompleted();
}

bool LevelWordsStateController::IsWordCompleted(const std::u32string& word) const {
    const auto state = GetWordState(word);
    return state && state->IsCompleted();
}

bool LevelWordsStateController::IsExtraWord(const std::u32string& word) const {
    return _levelItem && Contains(_levelItem->ExtraWords, word);
}

bool LevelWordsStateController::IsExtraWordCompleted(const std::u32string& word) const {
    return Contains(_extraWordsCompleted, word);
}

void LevelWordsStateController::CompleteExtraWord(const std::u32string& word) {
    // Keeps each found word once, in the order found; whether it is an extra word of the level is
    // for the caller to check.
    if (!IsExtraWordCompleted(word)) _extraWordsCompleted.push_back(word);
}

void LevelWordsStateController::CompleteWord(const std::u32string& word) {
    // A state whose text equals its word has every letter open; an unknown word is ignored.
    if (const auto state = GetWordState(word)) state->SetState(word, false);
}

bool LevelWordsStateController::AllWordsCompleted() const {
    // Also true when there are no words, as with a null level.
    return std::all_of(_wordStates.begin(), _wordStates.end(), [](const WordStatePtr& s) { return s->IsCompleted(); });
}

const std::vector<std::u32string>& LevelWordsStateController::GetCompletedWords(bool simple, bool extra) {
    // The returned reference is to a member buffer that the next call refills, so copy the list to
    // keep it. Grid words come first in level order, then extra words in the order found.
    _wordsCompleted.clear();
    if (simple)
        for (const auto& state : _wordStates)
            if (state->IsCompleted()) _wordsCompleted.push_back(state->Word());
    if (extra) _wordsCompleted.insert(_wordsCompleted.end(), _extraWordsCompleted.begin(), _extraWordsCompleted.end());
    return _wordsCompleted;
}

std::map<std::u32string, std::u32string> LevelWordsStateController::CurrentWordsStates() const {
    std::map<std::u32string, std::u32string> states;
    // An existing key is left alone by emplace, so of two equal words the earlier state is
    // reported.
    for (const auto& state : _wordStates) states.emplace(state->Word(), state->CurrentState());
    return states;
}

bool LevelWordsStateController::OpenFirstClosedLetter(std::optional<char32_t> letter, bool random,
                                                      std::u32string& currentStateWord, std::u32string& word,
                                                      int& charIndex) {
    return OpenFirstClosedLetter(_wordStates, letter, random, currentStateWord, word, charIndex);
}

ClosedLetter LevelWordsStateController::GetNextClosedLetter(std::optional<char32_t> letter, bool random) const {
    return GetNextClosedLetter(_wordStates, letter, random);
}

bool LevelWordsStateController::OpenClosedLetterByLetter(char32_t letter, WordLetterPositions& words) {
    return OpenClosedLetterByLetter(_wordStates, letter, words);
}

WordLetterPositions LevelWordsStateController::GetClosedLetterByLetter(char32_t letter) const {
    return GetClosedLetterByLetter(_wordStates, letter);
}

bool LevelWordsStateController::OpenClosedLetter(const std::u32string& word, int index) {
    return OpenClosedLetter(_wordStates, word, index);
}

bool LevelWordsStateController::OpenClosedLetters(const std::u32string& word, const std::vector<int>& indexes) {
    return OpenClosedLetters(_wordStates, word, indexes);
}

bool LevelWordsStateController::OpenFirstClosedLetter(const WordStates& states, std::optional<char32_t> letter,
                                                      bool random, std::u32string& currentStateWord,
                                                      std::u32string& word, int& charIndex) {
    // Cleared up front so that a false result leaves empty texts and index 0.
    currentStateWord.clear();
    word.clear();
    charIndex = 0;
    const FoundLetter found = FindNextClosedLetter(states, letter, random);
    if (!found.state) return false;
    std::u32string state = found.state->CurrentState();
    state[found.index] = found.state->Word()[found.index];
    found.state->SetState(state, false);
    // Read back after SetState, so the caller gets the text the state now holds.
    currentStateWord = found.state->CurrentState();
    word = found.state->Word();
    charIndex = found.index;
    return true;
}

ClosedLetter LevelWordsStateController::GetNextClosedLetter(const WordStates& states, std::optional<char32_t> letter,
                                                            bool random) {
    const FoundLetter found = FindNextClosedLetter(states, letter, random);
    if (!found.state) return {std::u32string(), -1};
    return {found.state->Word(), found.index};
}

WordLetterPositions LevelWordsStateController::GetClosedLetterByLetter(const WordStates& states, char32_t letter) {
    WordLetterPositions result;
    for (const auto& state : states) {
        const auto& word = state->Word();
        if (state->IsCompleted() || word.find(letter) == std::u32string::npos) continue;
        if (std::any_of(result.begin(), result.end(), [&](const auto& entry) { return entry.first == word; })) continue;
        std::vector<int> positions;
        const auto& current = state->CurrentState();
        // Gathers the places where the word has the letter but the state does not: TENT with its
        // first T open gives index 3 for T.
        for (size_t i = 0; i < word.size(); ++i)
            if (word[i] == letter && (i >= current.size() || current[i] != letter)) positions.push_back(static_cast<int>(i));
        // The list may be empty when the word is unfinished but this letter is already open
        // throughout; OpenClosedLetterByLetter skips such entries.
        result.emplace_back(word, std::move(positions));
    }
    return result;
}

bool LevelWordsStateController::OpenClosedLetterByLetter(const WordStates& states, char32_t letter,
                                                         WordLetterPositions& words) {
    words = GetClosedLetterByLetter(states, letter);
    bool opened = false;
    for (const auto& [word, positions] : words) {
        if (positions.empty()) continue;
        // The call stands left of ||, so it runs for each word with closed places; the other way
        // round, opening would stop after the first success.
        opened = OpenClosedLetters(states, word, positions) || opened;
    }
    return opened;
}

bool LevelWordsStateController::OpenClosedLetter(const WordStates& states, const std::u32string& word, int index) {
    const auto state = Find(states, word);
    if (!state || index < 0 || index >= static_cast<int>(word.size())) return false;
    std::u32string current = state->CurrentState();
    current[index] = word[index];
    state->SetState(current, false);
    // True also when the letter was already open, unlike OpenClosedLetters, which reports a real
    // change.
    return true;
}

bool LevelWordsStateController::OpenClosedLetters(const WordStates& states, const std::u32string& word,
                                                  const std::vector<int>& indexes) {
    const auto state = Find(states, word);
    if (!state) return false;
    std::u32string current = state->CurrentState();
    bool changed = false;
    for (int index : indexes) {
        // Indexes outside the word and open letters are passed over one by one, so the others in
        // the same list still open.
        if (index < 0 || index >= static_cast<int>(word.size()) || current[index] == word[index]) continue;
        current[index] = word[index];
        changed = true;
    }
    if (!changed) return false;
    // One SetState for the whole batch, so the state changes once and not letter by letter.
    state->SetState(current, false);
    return true;
}

void LevelWordsStateController::SyncWithWordsGridStated(const UIBaseWordsGrid& grid,
                                                        const std::function<void(const std::u32string&)>& callback) {
    for (const auto& state : _wordStates) {
        // Picks words the grid shows as complete but the state does not yet; the grid itself is
        // not changed.
        if (state->IsCompleted() || !grid.IsCompletedWord(state->Word())) continue;
        const std::u32string word = state->Word();
        state->SetState(word, false);
        // Called after SetState, so the callback finds the state already updated.
        if (callback) callback(word);
    }
}

std::string LevelWordsStateController::SerializeState() {
    _tempStates = _wordStates;
    _extraStates.clear();
    for (const auto& word : _extraWordsCompleted) {
        // Found extra words are wrapped as fully open states, so both kinds share one entry
        // format, such as {"Word":"CAT","CurrentState":"CAT"}.
        auto state = std::make_shared<WordState>(word);
        state->SetState(word, true);
        _extraStates.push_back(state);
    }
    _tempStates.insert(_tempStates.end(), _extraStates.begin(), _extraStates.end());
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& state : _tempStates) {
        nlohmann::ordered_json entry;
        entry["Word"] = UnicodeText::ToUtf8(state->Word());
        entry["CurrentState"] = UnicodeText::ToUtf8(state->CurrentState());
        array.push_back(std::move(entry));
    }
    return array.dump();
}

void LevelWordsStateController::DeserializeState(const std::string& text) {
    // Closes the grid words first, one hider per letter, so empty, null or unparsable text leaves
    // them closed.
    for (const auto& state : _wordStates) state->SetState(std::u32string(state->Word().size(), WordState::WordsStatesHider), true);
    if (text.empty()) return;
    try {
        const nlohmann::json entries = nlohmann::json::parse(text);
        if (entries.is_null()) return;
        if (!entries.is_array()) throw JsonReadError("The words state is not an array");
        for (const auto& entry : entries) {
            JsonFields::RequireObject(entry, "a word state");
            std::u32string word;
            std::u32string current;
            JsonFields::Read(entry, "Word", word);
            JsonFields::Read(entry, "CurrentState", current);
            if (const auto state = GetWordState(word)) state->SetState(current, true);
            // An extra word counts as found by being listed; its CurrentState plays no part.
            if (IsExtraWord(word)) CompleteExtraWord(word);
        }
    } catch (const std::exception& e) {
        // A bad entry ends the reading with a log line and no exception to the caller; entries
        // before it stay applied.
        engine::Debug::LogError(e.what());
    }
}

}  // namespace Vantor::Words
