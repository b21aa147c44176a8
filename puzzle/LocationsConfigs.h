#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include "foundation/ISingletonProjectConfigs.h"
#include "puzzle/ELocationType.h"
#include "puzzle/LocationsContainer.h"

namespace Vantor::Words {

// Config asset "Configs/LocationsConfigs": the level files of each location type.
class LocationsConfigs : public ISingletonProjectConfigs<LocationsConfigs> {
public:
    static constexpr int ORDER = 301;
    static constexpr const char* ConfigsFolder = "Locations/Configs";

    LocationsContainer* GetLocationContainer(ELocationType type);
    void Initialize();
    void Deinitialize();

    // {"locationsContainers": {"<ELocationType>": container}}; keys by name or number.
    friend void from_json(const nlohmann::json& json, LocationsConfigs& configs);

private:
    std::map<ELocationType, LocationsContainer> _locationsContainers;
};

}  // namespace Vantor::Words
