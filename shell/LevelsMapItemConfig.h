#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "foundation/AssetReference.h"
#include "shell/map/LevelsMapPointsConfig.h"

namespace Vantor::Screens::LevelsMap {

// One chunk of the levels map: its art, the game background of its levels, its level slots,
// its height and its colours.
class LevelsMapItemConfig {
public:
    virtual ~LevelsMapItemConfig() = default;

    AssetReference MapItemPrefabReference;
    AssetReference GameBackgroundSpriteReference;
    LevelsMapPointsConfig LevelsMapPoints;
    engine::Vector2 ItemSize;
    engine::Color MainColor = engine::Color::White();
    engine::Color GroundColor = engine::Color::White();

    int PointsCount() const { return LevelsMapPoints.PointsCount(); }

    friend void from_json(const nlohmann::json& json, LevelsMapItemConfig& config);
};

using LevelsMapItemConfigPtr = std::shared_ptr<LevelsMapItemConfig>;

// "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
engine::Color ReadHtmlColor(const nlohmann::json& json);

}  // namespace Vantor::Screens::LevelsMap
