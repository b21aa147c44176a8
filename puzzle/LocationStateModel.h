#pragma once
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "puzzle/ELevelState.h"

namespace Vantor::Words {

// The saved progress of one location: its state and the state of each level by level index.
class LocationStateModel {
public:
    ELevelState LocationState = ELevelState::Locked;
    // Level index -> state, in the location's list order.
    std::vector<std::pair<int, ELevelState>> LevelStates;

    // {"LocationState": n, "LevelStates": {"<level index>": n, ...}}
    std::string ToJson() const;
    // Throws JsonReadError on a text that is not such an object.
    static LocationStateModel FromJson(const std::string& text);
};

}  // namespace Vantor::Words
