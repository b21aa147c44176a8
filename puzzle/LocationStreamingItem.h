#pragma once
#include <string>
#include <nlohmann/json.hpp>
#include "foundation/ELanguage.h"
#include "puzzle/ELocationType.h"

namespace Vantor::Words {

// One level file of the locations config, with the language and balance it is filed under.
class LocationStreamingItem {
public:
    // Asset path of the level file under the packed resources, without ".json".
    std::string File;
    std::string Balance = "DEFAULT";
    ELanguage Language = ELanguage::None;
    int LocationIndex = 0;
    ELocationType LocationType = ELocationType::Simple;

    // "<location index>.json"
    std::string FileName() const;

    // {"File", "Balance", "Language", "LocationIndex", "LocationType"}; enums by name or number.
    static LocationStreamingItem FromJson(const nlohmann::json& json);
};

}  // namespace Vantor::Words
