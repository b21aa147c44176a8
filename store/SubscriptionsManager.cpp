/*
 * Keeps the subscription list as JSON text in the player prefs and derives everything else from
 * it. Each query reads the stored list again and drops ended entries, so expiry needs no timer;
 * the booster totals are the exception, since they are cached in _gameBoosters and can outlive a
 * plan's end until the next rebuild. Changes go through AddActiveSubscription or
 * RemoveActiveSubscription, which save first and then force that rebuild, because the rebuild
 * reads the saved list.
 */
#include "store/SubscriptionsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/RewardsController.h"
#include "shell/ApplicationController.h"
#include "store/ShopDataConfigs.h"

namespace Vantor {

namespace {

const std::string kActiveKey = "store_active_subscriptions";
const std::string kBoughtKey = "store_bought_subscription";
// SaveActive writes with this format and StoredSubscriptions parses with it, so the two must
// change together. It stops at whole seconds.
constexpr const char* kDateFormat = "yyyyMMddHHmmss";

// Null when there is no catalogue, the id is unknown or the product is not a subscription. The
// result points at the catalogue's own item, so it is used at once and not stored.
const Store::SubscriptionItem* PlanOf(const std::string& storeProductId) {
    const Store::ShopDataConfigs* catalogue = Store::ShopDataConfigs::Instance();
    const Store::IShopItem* item = catalogue ? catalogue->GetStoreItemByStoreProductId(storeProductId) : nullptr;
    if (!item || item->ProductType() != sdk::store::ProductType::Subscription) return nullptr;
    return dynamic_cast<const Store::SubscriptionItem*>(item);
}

// Every stored entry, ended ones included: [{"productId", "expires"}] (a bare id never ends).
std::vector<SubscriptionsManager::ActiveSubscription> StoredSubscriptions() {
    std::vector<SubscriptionsManager::ActiveSubscription> stored;
    const std::string text = PlayerPrefsManager::GetStoredString(kActiveKey, "");
    if (text.empty()) return stored;
    // Broken JSON yields an empty list, since parsing finishes before the loop starts. An entry
    // without "productId" throws midway, and the entries read before it are still returned.
    try {
        for (const auto& entry : nlohmann::json::parse(text)) {
            SubscriptionsManager::ActiveSubscription subscription;
            if (entry.is_string()) {
                subscription.storeProductId = entry.get<std::string>();
            } else {
                subscription.storeProductId = entry.at("productId").get<std::string>();
                engine::DateTime expires;
                const std::string until = entry.value("expires", std::string());
                // An empty "expires" is how SaveActive writes a subscription without an end.
                if (!until.empty() &&
                    engine::DateTime::TryParseExact(until, kDateFormat, expires, engine::DateTimeKind::Utc))
                    subscription.expires = expires;
            }
            stored.push_back(std::move(subscription));
        }
    } catch (const std::exception& e) {
        GameLog::LogError("SubscriptionsManager -> ActiveSubscriptions -> {0}", e.what());
    }
    return stored;
}

// The end itself is exclusive: at exactly that moment the subscription is over.
bool IsActive(const SubscriptionsManager::ActiveSubscription& subscription, const engine::DateTime& now) {
    return !subscription.expires || now < *subscription.expires;
}

}  // namespace

const std::vector<std::string>& SubscriptionsManager::StoredKeys() {
    static const std::vector<std::string> keys = {kActiveKey, kBoughtKey};
    return keys;
}

void SubscriptionsManager::ResetCache() {
    _gameBoosters.reset();
    _needUpdateGameBoosters = false;
}

std::vector<SubscriptionsManager::ActiveSubscription> SubscriptionsManager::ActiveSubscriptions() {
    auto subscriptions = StoredSubscriptions();
    const engine::DateTime now = engine::Clock::UtcNow();
    // Filters just the returned copy. Ended entries leave the storage the next time a subscription
    // is added or removed.
    std::erase_if(subscriptions, [&now](const ActiveSubscription& s) { return !IsActive(s, now); });
    return subscriptions;
}

bool SubscriptionsManager::HasSubscription() { return !ActiveSubscriptions().empty(); }

bool SubscriptionsManager::BoughtSubscription() { return PlayerPrefsManager::GetStoredInt(kBoughtKey, 0) == 1; }

const std::map<EGameBooster, int>& SubscriptionsManager::GameBoosters() {
    if (!_gameBoosters) {
        EngineStatics::Register(&ResetCache);
        // The empty map is put in place before it is filled, so a read of GameBoosters during
        // CheckGameBoosters finds a cache and does not start a second build.
        _gameBoosters.emplace();
        CheckGameBoosters();
        _needUpdateGameBoosters = false;
    }
    return *_gameBoosters;
}

bool SubscriptionsManager::HasNoAds() { return HasBooster(EGameBooster::NO_ADS); }

bool SubscriptionsManager::HasBooster(EGameBooster booster) { return GameBoosters().count(booster) > 0; }

// Sets count in both cases, to 0 when no active plan grants the booster.
bool SubscriptionsManager::HasBoosters(EGameBooster booster, int& count) {
    const auto& boosters = GameBoosters();
    const auto found = boosters.find(booster);
    count = found == boosters.end() ? 0 : found->second;
    return found != boosters.end();
}

void SubscriptionsManager::UpdateGameBoosters(bool canUpdate, bool force) {
    if (force) {
        EngineStatics::Register(&ResetCache);
        // Starts from an empty map, because CheckGameBoosters adds to whatever the cache already
        // holds.
        _gameBoosters.emplace();
        CheckGameBoosters();
        return;
    }
    if (canUpdate && _needUpdateGameBoosters) {
        // Nothing is rebuilt here; the next GameBoosters call does it and clears the stale mark.
        _gameBoosters.reset();
        return;
    }
    _needUpdateGameBoosters = true;
}

// Counts add up across plans: two active plans with 1 and 2 of the same booster give 3. An id
// without a catalogue plan can still grant no-ads through the PlanHasNoAds callback, when one is
// set.
void SubscriptionsManager::CheckGameBoosters() {
    if (!_gameBoosters) _gameBoosters.emplace();
    for (const ActiveSubscription& subscription : ActiveSubscriptions()) {
        if (const Store::SubscriptionItem* plan = PlanOf(subscription.storeProductId)) {
            for (const GameBoosterItem& booster : plan->Boosters())
                (*_gameBoosters)[booster.EntityType()] += booster.EntityCount();
        } else if (PlanHasNoAds && PlanHasNoAds(subscription.storeProductId)) {
            (*_gameBoosters)[EGameBooster::NO_ADS] += 1;
        }
    }
    // Comes last, so the no-ads state is checked against the finished totals.
    if (ApplicationController::HasPlayerDataManager()) ApplicationController::PlayerDataManager().CheckHasNoAds();
}

// Sums equal items over the active plans; plans the catalogue cannot resolve add nothing.
std::map<Words::EInventoryItem, int> SubscriptionsManager::GetDailyRewards() {
    std::map<Words::EInventoryItem, int> rewards;
    for (const ActiveSubscription& subscription : ActiveSubscriptions())
        if (const Store::SubscriptionItem* plan = PlanOf(subscription.storeProductId))
            for (const RewardItem& reward : plan->DailyRewards()) rewards[reward.EntityType()] += reward.EntityCount();
    return rewards;
}

bool SubscriptionsManager::CheckDailyRewards() {
    const std::map<Words::EInventoryItem, int> rewards = GetDailyRewards();
    // Returns before the saved day is touched, so a plan bought later the same day can still grant
    // today's rewards.
    if (rewards.empty()) return false;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime last = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::subscriptions_reward_time);
    // Compares calendar days, not 24-hour spans: after a grant at 23:50 the next one is possible
    // at 00:10. Three days away still bring a single grant, as missed days are not added up.
    if (last.Date() >= now.Date()) return false;
    // Must stay alive until the return, so that the saved day and the rewards fall into the same
    // batch.
    const engine::PrefsBatch together;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::subscriptions_reward_time, now);
    RewardsController::AddRewards(rewards, true, ERewardsReason::SUBSCRIPTION_DAILY_REWARD, 1);
    GameLog::Log("SubscriptionsManager -> CheckDailyRewards -> granted for {0}", now.ToString("yyyy-MM-dd"));
    return true;
}

void SubscriptionsManager::SaveActive(const std::vector<ActiveSubscription>& subscriptions) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& s : subscriptions)
        rows.push_back({{"productId", s.storeProductId}, {"expires", s.expires ? s.expires->ToString(kDateFormat) : ""}});
    PlayerPrefsManager::SetStoredString(kActiveKey, rows.dump(), true);
}

// An id appears once in the list. For a known plan the later end wins: an end on day 10 and a new
// one on day 40 give day 40, and the reverse order gives the same. Without a new end the plan
// becomes open-ended, and an entry that is already open-ended stays so.
void SubscriptionsManager::AddActiveSubscription(const std::string& storeProductId,
                                                 std::optional<engine::DateTime> expires) {
    auto active = ActiveSubscriptions();
    const auto found = std::find_if(active.begin(), active.end(),
                                    [&](const ActiveSubscription& s) { return s.storeProductId == storeProductId; });
    if (found == active.end()) {
        active.push_back({storeProductId, expires});
    } else if (found->expires) {
        found->expires = expires ? std::optional(std::max(*found->expires, *expires)) : std::nullopt;
    }
    SaveActive(active);
    PlayerPrefsManager::SetStoredInt(kBoughtKey, 1, true);
    UpdateGameBoosters(true, true);
}

// An id that is not in the list changes nothing in it, but the list is still saved and the
// boosters rebuilt. The bought mark stays set.
void SubscriptionsManager::RemoveActiveSubscription(const std::string& storeProductId) {
    auto active = ActiveSubscriptions();
    std::erase_if(active, [&](const ActiveSubscription& s) { return s.storeProductId == storeProductId; });
    SaveActive(active);
    UpdateGameBoosters(true, true);
}

}  // namespace Vantor
