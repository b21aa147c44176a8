/*
 * Looks up meanings by exact word and fills the map from JSON, converting the UTF-8 keys to
 * UTF-32. Reading replaces the earlier contents, and a missing or null word list leaves the map
 * empty.
 */
#include "puzzle/WordsDictionaryConfig.h"
#include "foundation/UnicodeText.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

std::optional<std::string> WordsDictionaryConfig::GetWordItem(const std::u32string& word) const {
    const auto it = _wordsDictionary.find(word);
    // An unknown word gives no value, which differs from a known word with an empty meaning.
    if (it == _wordsDictionary.end()) return std::nullopt;
    return it->second;
}

void from_json(const nlohmann::json& json, WordsDictionaryConfig& config) {
    JsonFields::RequireObject(json, "a words dictionary");
    config._wordsDictionary.clear();
    const nlohmann::json* words = JsonFields::Find(json, "wordsDictionary");
    if (!words || words->is_null()) return;
    JsonFields::RequireObject(*words, "the words of a dictionary");
    for (auto it = words->begin(); it != words->end(); ++it) {
        std::string meaning;
        JsonFields::Read(*words, it.key(), meaning);
        config._wordsDictionary[UnicodeText::ToU32(it.key())] = std::move(meaning);
    }
}

}  // namespace Vantor::Words
