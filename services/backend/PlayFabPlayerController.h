#pragma once
// The player's backend inventory: read it, consume uses of an item.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/backend/IOnlineBackend.h"

namespace Vantor::PlayFab {

class PlayFabPlayerController {
public:
    static void GetUserInventory(std::function<void(std::optional<std::vector<sdk::backend::InventoryItem>>)> callback);
    // callback(uses left), -1 on failure.
    static void ConsumeItem(const std::string& itemInstanceId, int count, std::function<void(int)> callback);
};

}  // namespace Vantor::PlayFab
