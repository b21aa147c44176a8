#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>
#include "foundation/ISingletonProjectConfigs.h"
#include "puzzle/WordsDictionaryConfig.h"

namespace Vantor::Words {

// Config asset "Configs/WordsDictionaryConfigs": the meaning of a word, from one dictionary
// asset per first letter, loaded on first use.
class WordsDictionaryConfigs : public ISingletonProjectConfigs<WordsDictionaryConfigs> {
public:
    static constexpr int ORDER = 302;
    static constexpr const char* ConfigsFolder = "WordsDictionary/Configs/";

    std::optional<std::string> GetWordItem(const std::u32string& word);
    // The loaded config of the letter (exact character); none without a path or when it does not load.
    const WordsDictionaryConfig* GetWordsDictionaryConfig(char32_t letter);
    void ClearRuntimeDictionary();

    // {"configsDictionary": {"<letter>": "<asset path>"}}
    friend void from_json(const nlohmann::json& json, WordsDictionaryConfigs& configs);

private:
    std::map<char32_t, std::unique_ptr<WordsDictionaryConfig>> _wordsDictionary;
    std::map<char32_t, std::string> _configsDictionary;
};

}  // namespace Vantor::Words
