/*
 * Turns the wheel's JSON text into shared item models, which are then shared by pointer.
 */
#include "meta/luckywheel/LuckyWheelItemsModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Vantor::Screens::LuckyWheel {

std::optional<LuckyWheelItemsModel> LuckyWheelItemsModel::Parse(const std::string& text) {
    // With exceptions off, malformed text comes back as a discarded value, tested below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Debug::LogError("LuckyWheelItemsModel -> Parse -> not a wheel items object");
        return std::nullopt;
    }
    LuckyWheelItemsModel model;
    // An object without an "items" array yields an empty model, not a failure.
    if (const auto list = json.find("items"); list != json.end() && list->is_array())
        for (const auto& entry : *list) model.items.push_back(std::make_shared<LuckyWheelItemModel>(entry.get<LuckyWheelItemModel>()));
    return model;
}

}  // namespace Vantor::Screens::LuckyWheel
