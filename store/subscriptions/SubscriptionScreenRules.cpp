#include "store/subscriptions/SubscriptionScreenRules.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "foundation/GameLog.h"
#include "foundation/SoundManager.h"
#include "store/ShopDataConfigs.h"

namespace Vantor::Screens::Subscriptions {

std::optional<int> SubscriptionScreenRules::Profit(float perDay, float maxPerDay) {
    if (maxPerDay <= 0 || perDay <= 0) return std::nullopt;
    // Worked in double from the float inputs, so 12.5 stays a half and goes to the even 12.
    const double saving = (1.0 - static_cast<double>(perDay) / static_cast<double>(maxPerDay)) * 100.0;
    return static_cast<int>(std::nearbyint(std::round(saving * 1e4) / 1e4));
}

SubscriptionScreenRules::Plan SubscriptionScreenRules::DefaultPlan(const std::vector<Plan>& plans,
                                                                   Store::EInAppPurchaseItem defaultItem) {
    if (plans.empty()) return nullptr;
    if (defaultItem != Store::EInAppPurchaseItem::NONE)
        for (const Plan& plan : plans)
            if (plan->ItemId() == defaultItem) return plan;
    return plans[plans.size() / 2];
}

std::vector<SubscriptionScreenRules::Plan> SubscriptionScreenRules::Plans(const std::vector<Store::EInAppPurchaseItem>& items) {
    std::vector<Plan> plans;
    const Store::ShopDataConfigs* catalogue = Store::ShopDataConfigs::Instance();
    if (!catalogue) return plans;
    for (Store::EInAppPurchaseItem id : items) {
        // Looked up as the catalogue does (packs first), so an id of a pack is never a plan.
        if (!dynamic_cast<const Store::SubscriptionItem*>(catalogue->GetStoreItemByItemId(id))) continue;
        for (const auto& plan : catalogue->SubscriptionItems())
            if (plan && plan->ItemId() == id) {
                plans.push_back(plan);
                break;
            }
    }
    return plans;
}

bool SubscriptionScreenRules::IsWebLink(const std::string& url) {
    // Encrypted links only: the legal pages are never fetched in the clear.
    const std::string prefix = "https://";
    return url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0 &&
           url.find_first_of(" \t\r\n\"'`") == std::string::npos;
}

void SubscriptionScreenRules::OpenLink(const std::string& url) {
    if (url.empty()) return;
    if (!IsWebLink(url)) {
        GameLog::LogWarning("UIBaseSubscriptionScreen -> OpenLink: not a web link, ignored");
        return;
    }
    engine::Application::OpenURL(url);
}

void SubscriptionScreenRules::PlaySound(ESound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

}  // namespace Vantor::Screens::Subscriptions
