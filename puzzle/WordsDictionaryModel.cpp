/*
 * Turns an imported flat word list into one dictionary per first letter, and reads and writes that
 * list as JSON. Reading drops the previous list first, so a missing or null array leaves it empty.
 */
#include "puzzle/WordsDictionaryModel.h"

#include "foundation/UnicodeText.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

std::map<char32_t, WordsDictionaryConfig> WordsDictionaryModel::ToLetterConfigs() const {
    std::map<char32_t, WordsDictionaryConfig> configs;
    for (const WordItemModel& item : WordsDictionary) {
        const std::u32string word = UnicodeText::ToU32(item.Word);
        if (word.empty()) continue;
        // Indexing creates the letter's config at its first word: "cat", "car" and "dog" give two
        // configs, for c and d.
        configs[word.front()].SetWordItem(word, item.Description);
    }
    return configs;
}

void from_json(const nlohmann::json& json, WordsDictionaryModel& model) {
    JsonFields::RequireObject(json, "a dictionary import");
    model.WordsDictionary.clear();
    const nlohmann::json* words = JsonFields::Find(json, "words_dictionary");
    if (!words || words->is_null()) return;
    if (!words->is_array()) JsonFields::Fail("words_dictionary", *words, "an array");
    model.WordsDictionary = words->get<std::vector<WordItemModel>>();
}

void to_json(nlohmann::json& json, const WordsDictionaryModel& model) {
    json = nlohmann::json{{"words_dictionary", model.WordsDictionary}};
}

}  // namespace Vantor::Words
