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

    friend void from_json(const nlohmann::json& json, WordsDictionaryConfig& config);

private:
    std::map<std::u32string, std::string> _wordsDictionary;
};

}  // namespace Vantor::Words
