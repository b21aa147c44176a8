/*
 * Writes texts into the value store, one at a time or from a whole JSON object, where the number 5
 * is kept as the text "5".
 */
#include "services/RemoteConfig.h"

#include "foundation/GameLog.h"
#include "services/RemoteConfigController.h"

namespace Vantor::RemoteConfigs {

void RemoteConfig::SetValue(ERemoteConfigKey key, const std::string& text) {
    if (RemoteConfigController::EnableLogs) GameLog::Log("RemoteConfig -> SetValue: {0} - {1}", ToString(key), text);
    auto it = _items.find(key);
    // A key without an item gets an empty one first, so both cases end in the same write.
    if (it == _items.end()) it = _items.emplace(key, RemoteConfigItem()).first;
    it->second.SetStringValue(text);
}

void from_json(const nlohmann::json& j, RemoteConfig& config) {
    for (const auto& [name, value] : j.items()) {
        ERemoteConfigKey key{};
        if (!TryParse(name, key)) continue;
        config._items.Add(key, RemoteConfigItem(value.is_string() ? value.get<std::string>() : value.dump()));
    }
}

}  // namespace Vantor::RemoteConfigs
