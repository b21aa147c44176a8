/*
 * Keeps two lists of extra words: the saved one, whose size is the progress, and an in-memory one
 * that can still be read after the progress is cleared. Counting a word adds it to the lists,
 * raises onChangeExtraWords and then saves. Clearing empties only the saved list; the other keeps
 * its words until CheckCurrentExtraWords finds the saved list empty.
 */
#include "puzzle/ExtraWordsManager.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include "engine/core/Debug.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"

namespace Vantor::Words {

namespace {
bool Contains(const ExtraWordsManager::WordsList& list, const std::u32string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

void ExtraWordsManager::Initialize() { ReadExtraWords(); }

void ExtraWordsManager::ReadExtraWords() {
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_find, std::string(), true);
    WordsList words;
    // Words are gathered in a local list, so unreadable text is logged and leaves both members as
    // they were. Empty text or a JSON null is not an error and gives an empty list.
    try {
        if (!text.empty()) {
            const nlohmann::json json = nlohmann::json::parse(text);
            if (!json.is_null()) {
                if (!json.is_array()) throw JsonReadError("extra_words_find is not an array of texts");
                for (const auto& word : json) {
                    if (!word.is_string()) throw JsonReadError("extra_words_find is not an array of texts");
                    words.push_back(UnicodeText::ToU32(word.get<std::string>()));
                }
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return;
    }
    _extraWords = words;
    // A word stored twice counts twice in _extraWords but appears once in this list.
    _currentExtraWords.clear();
    for (const auto& word : words)
        if (!Contains(_currentExtraWords, word)) _currentExtraWords.push_back(word);
}

bool ExtraWordsManager::IncreaseExtraWordsProgress(const std::u32string& word) {
    if (Contains(_extraWords, word)) return false;
    // Must come before the push: the check acts only while _extraWords is empty, which it no
    // longer is once the new word is in.
    CheckCurrentExtraWords();
    _extraWords.push_back(word);
    if (!Contains(_currentExtraWords, word)) _currentExtraWords.push_back(word);
    onChangeExtraWords.Invoke(_extraWords, false);
    Save();
    return true;
}

bool ExtraWordsManager::TEST_IncreaseExtraWordsProgress(const std::u32string& word) {
    _extraWords.push_back(word);
    if (!Contains(_currentExtraWords, word)) _currentExtraWords.push_back(word);
    CheckCurrentExtraWords();
    onChangeExtraWords.Invoke(_extraWords, false);
    Save();
    return true;
}

void ExtraWordsManager::ClearExtraWordsProgress(bool immediate) {
    _extraWords.clear();
    // Saved before the event, so listeners find the stored progress already empty.
    Save();
    onChangeExtraWords.Invoke(_extraWords, immediate);
}

void ExtraWordsManager::CheckCurrentExtraWords() {
    if (_extraWords.empty() && !_currentExtraWords.empty()) _currentExtraWords.clear();
}

void ExtraWordsManager::UpdateExtraWordsProgress(bool immediate) { onChangeExtraWords.Invoke(_extraWords, immediate); }

void ExtraWordsManager::Save() const {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& word : _extraWords) array.push_back(UnicodeText::ToUtf8(word));
    PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_find, array.dump(), true, true);
}

}  // namespace Vantor::Words
