#pragma once
// A dictionary import, {"words_dictionary": [WordItemModel, ...]}, from which the dictionary
// configs of the first letters are filled.
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/WordItemModel.h"
#include "puzzle/WordsDictionaryConfig.h"

namespace Vantor::Words {

struct WordsDictionaryModel {
    std::vector<WordItemModel> WordsDictionary;

    // One config per first character (taken as it is); a word met again keeps its last meaning,
    // an empty word is left out.
    std::map<char32_t, WordsDictionaryConfig> ToLetterConfigs() const;
};

void from_json(const nlohmann::json& json, WordsDictionaryModel& model);
void to_json(nlohmann::json& json, const WordsDictionaryModel& model);

}  // namespace Vantor::Words
