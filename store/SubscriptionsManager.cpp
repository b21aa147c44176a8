#include "store/SubscriptionsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor {

namespace {
const std::string kActiveKey = "store_active_subscriptions";
const std::string kBoughtKey = "store_bought_subscription";
}  // namespace

const std::vector<std::string>& SubscriptionsManager::StoredKeys() {
    static const std::vector<std::string> keys = {kActiveKey, kBoughtKey};
    return keys;
}

std::vector<std::string> SubscriptionsManager::ActiveSubscriptions() {
    const std::string text = PlayerPrefsManager::GetStoredString(kActiveKey, "");
    if (text.empty()) return {};
    try {
        return nlohmann::json::parse(text).get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        GameLog::LogError("SubscriptionsManager -> ActiveSubscriptions -> {0}", e.what());
        return {};
    }
}

bool SubscriptionsManager::HasSubscription() { return !ActiveSubscriptions().empty(); }

bool SubscriptionsManager::BoughtSubscription() { return PlayerPrefsManager::GetStoredInt(kBoughtKey, 0) == 1; }

bool SubscriptionsManager::HasNoAds() {
    if (!PlanHasNoAds) return false;
    const auto active = ActiveSubscriptions();
    return std::any_of(active.begin(), active.end(), [](const std::string& id) { return PlanHasNoAds(id); });
}

void SubscriptionsManager::SaveActive(const std::vector<std::string>& productIds) {
    PlayerPrefsManager::SetStoredString(kActiveKey, nlohmann::json(productIds).dump(), true);
}

void SubscriptionsManager::AddActiveSubscription(const std::string& storeProductId) {
    auto active = ActiveSubscriptions();
    if (std::find(active.begin(), active.end(), storeProductId) == active.end()) active.push_back(storeProductId);
    SaveActive(active);
    PlayerPrefsManager::SetStoredInt(kBoughtKey, 1, true);
    BoostersChanged();
}

void SubscriptionsManager::RemoveActiveSubscription(const std::string& storeProductId) {
    auto active = ActiveSubscriptions();
    active.erase(std::remove(active.begin(), active.end(), storeProductId), active.end());
    SaveActive(active);
    BoostersChanged();
}

void SubscriptionsManager::BoostersChanged() {
    if (ApplicationController::HasPlayerDataManager()) ApplicationController::PlayerDataManager().CheckHasNoAds();
}

}  // namespace Vantor
