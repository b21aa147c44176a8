/*
 * Finds a word's meaning through its first character: the character selects an asset path, the
 * asset is loaded into a cached config, and that config is asked for the word. Reading the JSON
 * fills only the paths, so dictionaries are loaded when a lookup first needs them.
 */
#include "puzzle/WordsDictionaryConfigs.h"
#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "foundation/UnicodeText.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

std::optional<std::string> WordsDictionaryConfigs::GetWordItem(const std::u32string& word) {
    if (word.empty()) return std::nullopt;
    const WordsDictionaryConfig* config = GetWordsDictionaryConfig(word.front());
    return config ? config->GetWordItem(word) : std::nullopt;
}

const WordsDictionaryConfig* WordsDictionaryConfigs::GetWordsDictionaryConfig(char32_t letter) {
    if (const auto loaded = _wordsDictionary.find(letter); loaded != _wordsDictionary.end()) return loaded->second.get();
    const auto path = _configsDictionary.find(letter);
    if (path == _configsDictionary.end()) return nullptr;
    const auto json = engine::Resources::LoadJson(path->second);
    // Failures are not cached, here or in the catch below, so the next lookup for this letter
    // tries to load again.
    if (!json) return nullptr;
    try {
        auto config = std::make_unique<WordsDictionaryConfig>();
        from_json(*json, *config);
        return _wordsDictionary.emplace(letter, std::move(config)).first->second.get();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return nullptr;
    }
}

// Destroys the loaded configs, so pointers returned earlier become invalid; the paths stay and
// later lookups reload.
void WordsDictionaryConfigs::ClearRuntimeDictionary() { _wordsDictionary.clear(); }

void from_json(const nlohmann::json& json, WordsDictionaryConfigs& configs) {
    JsonFields::RequireObject(json, "the words dictionary configs");
    configs._configsDictionary.clear();
    // Configs loaded through the old paths must not answer for the new ones.
    configs._wordsDictionary.clear();
    const nlohmann::json* paths = JsonFields::Find(json, "configsDictionary");
    if (!paths || paths->is_null()) return;
    JsonFields::RequireObject(*paths, "the dictionary paths");
    for (auto it = paths->begin(); it != paths->end(); ++it) {
        const std::u32string letter = UnicodeText::ToU32(it.key());
        // Counted after conversion to UTF-32, so a letter of several UTF-8 bytes still counts as
        // one.
        if (letter.size() != 1) JsonFields::Fail(it.key(), *it, "a one-letter key");
        std::string path;
        JsonFields::Read(*paths, it.key(), path);
        configs._configsDictionary[letter.front()] = std::move(path);
    }
}

}  // namespace Vantor::Words
