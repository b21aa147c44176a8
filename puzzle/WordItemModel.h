#pragma once
// One word of a dictionary import: {"Word": "<word>", "Description": "<meaning>"}.
#include <string>

#include <nlohmann/json.hpp>

namespace Vantor::Words {

struct WordItemModel {
    std::string Word;
    std::string Description;
};

void from_json(const nlohmann::json& json, WordItemModel& item);
void to_json(nlohmann::json& json, const WordItemModel& item);

}  // namespace Vantor::Words
