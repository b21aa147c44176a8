/*
 * Passes inventory reads and item consumption to the backend service and turns each answer into
 * one callback. Both methods take the same path: a failed status is logged and reported as a
 * failure value, a good one is logged as JSON and then handed over. The backend answers by return
 * value, so the callback runs before the method returns.
 */
#include "services/backend/PlayFabPlayerController.h"

#include "sdk/backend/BackendService.h"
#include "services/PlayFabController.h"

namespace Vantor::PlayFab {

namespace {
constexpr const char* Owner = "PlayFabPlayerController";
}

void PlayFabPlayerController::GetUserInventory(
    std::function<void(std::optional<std::vector<sdk::backend::InventoryItem>>)> callback) {
    auto answer = sdk::backend::BackendService::Get()->GetUserInventory();
    if (!answer.status.ok) {
        PlayFabController::LogError(Owner, "GetUserInventory", answer.status.error);
        if (callback) callback(std::nullopt);
        return;
    }
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : answer.items)
        items.push_back({{"ItemInstanceId", item.instanceId}, {"ItemId", item.itemId}, {"RemainingUses", item.remainingUses}});
    PlayFabController::LogResult(Owner, "GetUserInventory", items);
    // Moved out only after the log array was built from it. An empty inventory arrives as an empty
    // vector, not as nullopt.
    if (callback) callback(std::move(answer.items));
}

void PlayFabPlayerController::ConsumeItem(const std::string& itemInstanceId, int count, std::function<void(int)> callback) {
    const auto answer = sdk::backend::BackendService::Get()->ConsumeItem(itemInstanceId, count);
    if (!answer.status.ok) {
        PlayFabController::LogError(Owner, "ConsumeItem", answer.status.error);
        if (callback) callback(-1);
        return;
    }
    PlayFabController::LogResult(Owner, "ConsumeItem",
                                 {{"ItemInstanceId", itemInstanceId}, {"RemainingUses", answer.remainingUses}});
    if (callback) callback(answer.remainingUses);
}

}  // namespace Vantor::PlayFab
