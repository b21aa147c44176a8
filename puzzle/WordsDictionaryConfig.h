#pragma once
#include <map>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

namespace Vantor::Words {

// The meanings of the words of one first letter: {"wordsDictionary": {"<word>": "<meaning>"}}.
class WordsDictionaryConfig {
public:
    std::optional<std::string> GetWordItem(const std::u32string& word) const;
    void SetWordItem(const std::u32string& word, std::string meaning) { _wordsDictionary[word] = std::move(meaning); }

    friend void from_json(const nlohmann::json& json, WordsDictionaryConfig& config);

private:
    std::map<std::u32string, std::string> _wordsDictionary;
};

}  // namespace Vantor::Words
