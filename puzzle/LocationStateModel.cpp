/*
 * Converts a location's saved progress to JSON text and back. Both directions write states as
 * numbers or read them through JsonFields, with level indexes as object keys.
 */
#include "puzzle/LocationStateModel.h"
#include <charconv>
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

std::string LocationStateModel::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    // If an index occurs twice, the later state replaces the earlier one, since both share a key.
    for (const auto& [index, state] : LevelStates) levels[std::to_string(index)] = static_cast<int>(state);
    nlohmann::ordered_json json;
    json["LocationState"] = static_cast<int>(LocationState);
    json["LevelStates"] = std::move(levels);
    return json.dump();
}

LocationStateModel LocationStateModel::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    JsonFields::RequireObject(json, "a location state");
    LocationStateModel model;
    JsonFields::ReadEnum(json, "LocationState", model.LocationState,
                         [](std::string_view name, ELevelState& out) { return TryParse(name, out); });
    const nlohmann::json* levels = JsonFields::Find(json, "LevelStates");
    if (!levels || levels->is_null()) return model;
    JsonFields::RequireObject(*levels, "the level states");
    // The parsed object walks its keys in string order, so "10" comes before "2" and LevelStates
    // is filled in that order.
    for (auto it = levels->begin(); it != levels->end(); ++it) {
        int index = 0;
        const std::string& key = it.key();
        const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be an int: "12" gives 12, while "12a", an empty key or an overflowing
        // number fails.
        if (ec != std::errc() || ptr != key.data() + key.size()) JsonFields::Fail(key, *it, "a level index key");
        ELevelState state = ELevelState::Locked;
        JsonFields::ReadEnum(*levels, key, state, [](std::string_view name, ELevelState& out) { return TryParse(name, out); });
        model.LevelStates.emplace_back(index, state);
    }
    return model;
}

}  // namespace Vantor::Words
