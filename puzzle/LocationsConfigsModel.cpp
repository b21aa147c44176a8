/*
 * Reads the level sheets into GameModes, grouped by location type and then balance id.
 */
#include "puzzle/LocationsConfigsModel.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

void from_json(const nlohmann::json& json, LocationsConfigsModel& model) {
    JsonFields::RequireObject(json, "the level sheets");
    // Cleared first, so absent modes, or modes that give no result, leave the model empty.
    model.GameModes.clear();
    if (const nlohmann::json* modes = JsonFields::Find(json, "game_modes"))
        if (auto read = DictionaryWithSpecialEnumKeyConverter<ELocationType>::Read<LocationsConfigsModel::Balances>(*modes))
            model.GameModes = std::move(*read);
}

}  // namespace Vantor::Words
