#pragma once
#include <map>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "puzzle/ELocationType.h"
#include "puzzle/LevelItemModel.h"

namespace Vantor::Words {

// The level sheets from which level files are made:
// {"game_modes": {"<location type>": {"<balance id>": [rows]}}}, types by name or number.
class LocationsConfigsModel {
public:
    using Balances = std::map<std::string, std::vector<LevelItemModel>>;

    std::map<ELocationType, Balances> GameModes;

    friend void from_json(const nlohmann::json& json, LocationsConfigsModel& model);
};

}  // namespace Vantor::Words
