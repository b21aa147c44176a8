/*
 * Reads one map chunk from JSON: the level points and the size must be present or reading throws,
 * while references and colours may be left out.
 */
#include "shell/LevelsMapItemConfig.h"
#include <stdexcept>

namespace Vantor::Screens::LevelsMap {

engine::Color ReadHtmlColor(const nlohmann::json& json) {
    engine::Color color;
    if (!engine::Color::TryParseHtml(json.get<std::string>(), color))
        throw std::invalid_argument("not a colour: " + json.dump());
    return color;
}

void from_json(const nlohmann::json& json, LevelsMapItemConfig& config) {
    config.MapItemPrefabReference.RuntimeKey = json.value("MapItemPrefabReference", "");
    config.GameBackgroundSpriteReference.RuntimeKey = json.value("GameBackgroundSpriteReference", "");
    json.at("LevelsMapPoints").get_to(config.LevelsMapPoints);
    const auto& size = json.at("ItemSize");
    config.ItemSize = {size.at(0).get<float>(), size.at(1).get<float>()};
    // The key is tested first because indexing a const JSON object with an absent key is
    // undefined; without it the colour stays white.
    if (json.contains("MainColor")) config.MainColor = ReadHtmlColor(json["MainColor"]);
    if (json.contains("GroundColor")) config.GroundColor = ReadHtmlColor(json["GroundColor"]);
}

}  // namespace Vantor::Screens::LevelsMap
