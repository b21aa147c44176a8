#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "puzzle/ELevelType.h"

namespace Vantor::Words {

// One row of a level sheet, from which level files are made: up to ten word columns and ten
// mode parameters.
class LevelItemModel {
public:
    static constexpr int ColumnsCount = 10;

    int LocationIndex = 0;
    int LevelUID = 0;
    int LevelIndex = 0;
    std::optional<int> Gold;
    std::string RewardId;
    ELevelType TableStyle = ELevelType::None;
    std::vector<char32_t> Letters;
    std::optional<std::vector<std::u32string>> ExtraWords;
    std::optional<int> Seed;
    std::array<std::string, ColumnsCount> Params;
    std::array<std::optional<std::vector<std::u32string>>, ColumnsCount> WordColumns;

    // A sheet row: "LOCATION", "LEVEL", "LEVEL_INDEX", "GOLD", "REWARD", "TABLE" (file name of the
    // style), "LETTER" (a text, upper-cased), "BONUS" and "1".."10" (comma-separated words),
    // "Seed", "PARAM_1".."PARAM_10".
    friend void from_json(const nlohmann::json& json, LevelItemModel& row);
};

}  // namespace Vantor::Words
