/*
 * Keeps one container of level files per location type, fills the map from the config JSON and
 * passes Initialize and Deinitialize on to each container.
 */
#include "puzzle/LocationsConfigs.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

// The pointer leads into the map and stays valid until from_json clears it; a type without a
// container gives null.
LocationsContainer* LocationsConfigs::GetLocationContainer(ELocationType type) {
    const auto it = _locationsContainers.find(type);
    return it == _locationsContainers.end() ? nullptr : &it->second;
}

void LocationsConfigs::Initialize() {
    for (auto& [type, container] : _locationsContainers) container.Initialize();
}

void LocationsConfigs::Deinitialize() {
    for (auto& [type, container] : _locationsContainers) container.Deinitialize();
}

void from_json(const nlohmann::json& json, LocationsConfigs& configs) {
    JsonFields::RequireObject(json, "the locations config");
    configs._locationsContainers.clear();
    const nlohmann::json* containers = JsonFields::Find(json, "locationsContainers");
    if (!containers || containers->is_null()) return;
    JsonFields::RequireObject(*containers, "the locations containers");
    for (auto it = containers->begin(); it != containers->end(); ++it) {
        ELocationType type = ELocationType::None;
        // A key that names no known location type is skipped with its container.
        if (!DictionaryWithSpecialEnumKeyConverter<ELocationType>::TryToEnum(it.key(), type)) continue;
        // A name and a number can stand for the same type, so two different keys may collide here.
        if (!configs._locationsContainers.emplace(type, LocationsContainer::FromJson(*it)).second)
            throw JsonReadError("duplicate location type: " + it.key());
    }
}

}  // namespace Vantor::Words
