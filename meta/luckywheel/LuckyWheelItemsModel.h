#pragma once
// The lucky wheel's reward items as the remote value "lucky_wheel_items" gives them:
// {"items": [ {"type", "probability", "min_level", "rewards"}, ... ]}, in the order given.
#include <optional>
#include <string>
#include <vector>

#include "meta/luckywheel/LuckyWheelItemModel.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelItemsModel {
public:
    std::vector<LuckyWheelItemModelPtr> items;

    bool Empty() const { return items.empty(); }
    // None (logged) for a text that is not such an object.
    static std::optional<LuckyWheelItemsModel> Parse(const std::string& text);
};

}  // namespace Vantor::Screens::LuckyWheel
