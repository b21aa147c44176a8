/*
 * Keeps the coin balance, the bought no-ads state and the first-start grant in the saved
 * preferences, and announces their changes. ChangeCoinsCount checks the new balance, reports the
 * change to events and analytics, stores the result and then raises onChangeCoins. The balance and
 * the no-ads flag are cached at their first read, so an instance that has read them does not see
 * the same keys written elsewhere. ClearData rewrites the store with only the entries that the key
 * lists and IsKeptEntry let through.
 */
#include "foundation/PlayerDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/platform/PlayerPrefs.h"
#include "foundation/AnalyticsLinks.h"
#include "foundation/EnumNames.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LocationItem.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"
#include "store/InAppPurchasesManager.h"
#include "store/SubscriptionsManager.h"

namespace Vantor {

using K = EPlayerPrefsKey;

// A key listed here survives ClearData together with its postfixed entries. The four lists are
// merged into one set there, so the split by type does not affect what is kept.
const std::vector<EPlayerPrefsKey>& PlayerDataManager::MainStringKeys() {
    static const std::vector<EPlayerPrefsKey> keys = {
        K::buildVersion,     K::build_versions, K::last_session_time, K::last_open_game_time,
        K::last_open_game_date, K::install_time, K::first_session_per_day_start_time, K::remote_configs,
        K::ads_campaign,     K::inventory_items, K::subscriptions_reward_time};
    return keys;
}

const std::vector<EPlayerPrefsKey>& PlayerDataManager::MainIntKeys() {
    static const std::vector<EPlayerPrefsKey> keys = {
        K::session_number,  K::session_number_per_day, K::coins,          K::locale,
        K::debug_log_level, K::debug_stack_level,      K::ads_inter_number, K::ads_rewarded_number,
        K::hint_use_number, K::levels_completed_number};
    return keys;
}

const std::vector<EPlayerPrefsKey>& PlayerDataManager::MainBoolKeys() {
    static const std::vector<EPlayerPrefsKey> keys = {
        K::gdpr_accept,        K::no_ads,           K::fb_like,
        K::fb_login_once,      K::set_default_inventory_item, K::give_first_coins,
        K::first_open_shop,    K::notification_init, K::request_notification_permission,
        K::settings_sound,     K::settings_music,   K::settings_vibration,
        K::settings_enable_autozoom, K::rate_us_rated};
    return keys;
}

const std::vector<EPlayerPrefsKey>& PlayerDataManager::MainFloatKeys() {
    static const std::vector<EPlayerPrefsKey> keys = {K::time_in_app};
    return keys;
}

int PlayerDataManager::CoinsCount() {
    // A negative cache means the balance has not been read yet. The first read also writes back,
    // so a stored -5 or a missing key becomes a saved 0.
    if (_coinsCount < 0) {
        int stored = PlayerPrefsManager::GetInt(K::coins, 0, false);
        if (stored < 0) {
            GameLog::LogWarning("PlayerDataManager -> CoinsCount -> a stored balance of {0} reads as 0", stored);
            stored = 0;
        }
        SetCoinsCount(stored);
    }
    return _coinsCount;
}

// Stores the value without a range check and without raising onChangeCoins. The value must not be
// negative, because a negative cache counts as unread.
void PlayerDataManager::SetCoinsCount(int value) {
    _coinsCount = value;
    PlayerPrefsManager::SetInt(K::coins, value, false, true);
}

bool PlayerDataManager::ChangeCoinsCount(int delta, bool update, ERewardsReason reason) {
    return ChangeCoinsCount(delta, update, false, reason);
}

bool PlayerDataManager::ChangeCoinsCount(int delta, bool update, bool playTop, ERewardsReason reason) {
    if (delta == 0) return false;
    // Added in 64 bits so that the sum cannot overflow before the check. A balance of 2147483647
    // plus 1 is refused as too large, and 30 with a delta of -50 is refused as -20.
    const int64_t result = static_cast<int64_t>(CoinsCount()) + delta;
    if (result < 0 || result > std::numeric_limits<int32_t>::max()) return false;

    if (delta < 0) {
        // The event carries the amount as a positive number while the analytics call gets the
        // signed delta: -20 is sent as 20 and as -20. The negation cannot overflow, since the
        // lowest int was refused above for any balance.
        GameEventsManager::LogActionHandler(EGameAction::SpendCoins, -delta);
        AnalyticsLinks::TrackCoinsDecrease(delta, reason);
    } else {
        // Only gains are added to the current location's total; spending does not lower it.
        if (const auto location = ApplicationController::CurrentLocation()) AddCoinsByLocation(*location, delta);
        GameEventsManager::LogActionHandler(EGameAction::AddCoins, delta);
        AnalyticsLinks::TrackCoinsIncrease(delta, reason);
    }
    // Stored before ChangeCoins and onChangeCoins, so their handlers read the new balance.
    // Handlers of SpendCoins and AddCoins run earlier and still read the old one.
    SetCoinsCount(static_cast<int>(result));
    GameEventsManager::LogActionHandler(EGameAction::ChangeCoins, delta);
    OnChangeCoins(update, playTop);
    return true;
}

// Can also be called alone to announce the present balance again without changing it.
void PlayerDataManager::OnChangeCoins(bool update, bool playTop) {
    if (!onChangeCoins.Empty()) onChangeCoins.Invoke(CoinsCount(), update, playTop);
}

int PlayerDataManager::ApplyRewardForLevel(const Words::LevelItemPtr& level, bool updateCoins, bool playTop) {
    int reward = 0;
    // Payment depends on IsCompleted being false at this moment, and the method does not set it
    // itself, so call it before the level is marked completed. A null or completed level gives 0.
    if (level && !level->IsCompleted()) {
        ++CompletedLevels;
        ChangeCoinsCount(level->Gold, updateCoins, playTop, ERewardsReason::GAME_LEVEL_COMPLETE);
        reward = level->Gold;
    }
    GameEventsManager::LogActionHandler(EGameAction::Level_Rewarded, level);
    return reward;
}

void PlayerDataManager::AddCoinsByLocation(Words::LocationItem& location, int delta) {
    location.SetCoinsByLocation(location.CoinsByLocation() + delta);
}

int PlayerDataManager::GetCoinsByLocation(Words::LocationItem& location) { return location.CoinsByLocation(); }

// A purchase answers at once; the subscription is asked on each call where there is none, and its
// answer is not cached here.
bool PlayerDataManager::HasNoAds() { return BoughtNoAds() || SubscriptionsManager::HasNoAds(); }

bool PlayerDataManager::BoughtNoAds() {
    if (!_initHasNoAds) {
        // The presence of the key is the flag; its value is not read.
        _hasNoAds = PlayerPrefsManager::HasKey(K::no_ads);
        _initHasNoAds = true;
    }
    return _hasNoAds;
}

void PlayerDataManager::SetBoughtNoAds(bool value) {
    // Compare with the stored state, not with a cache that was never read.
    if (value != BoughtNoAds()) {
        // Clearing deletes the key instead of storing false, because BoughtNoAds would read any
        // stored entry as bought.
        if (value)
            PlayerPrefsManager::SetBool(K::no_ads, true, false, true);
        else
            PlayerPrefsManager::DeleteKey(K::no_ads, {}, false, true);
        _hasNoAds = value;
        // Sent after the cache is updated, so a handler that asks again gets the new state. It
        // carries the purchase alone, while CheckHasNoAds sends purchase and subscription
        // combined.
        SendHasNoAds(value);
    }
    _hasNoAds = value;
}

void PlayerDataManager::SendHasNoAds(bool hasNoAds) {
    GameEventsManager::LogActionHandler(EGameAction::Player_HasNoAds, hasNoAds);
}

void PlayerDataManager::CheckHasNoAds() { SendHasNoAds(HasNoAds()); }

void PlayerDataManager::Initialize() { CheckFirstCoins(); }

void PlayerDataManager::CheckFirstCoins() {
    if (PlayerPrefsManager::IsMarked(K::give_first_coins)) return;
    // The marker and the coins commit together: a kill leaves both or neither.
    const engine::PrefsBatch together;
    // The batch object lives until the function returns, so the save asked for here and the one
    // made by the coin change both fall inside it.
    PlayerPrefsManager::SetBool(K::give_first_coins, true, false, true);
    const int startCoins = RemoteConfigs::RemoteConfigValues::start_coins_count();
    // Goes through the shared manager so that its cached balance, the events and the analytics
    // follow the grant. With 0 start coins nothing is added, but the marker remains set.
    ApplicationController::PlayerDataManager().ChangeCoinsCount(startCoins, true, false, ERewardsReason::APP_INITIALIZE);
    GameLog::Log("GameplayUI -> CheckFirstCoins -> startCoins = {0}", startCoins);
}

namespace {

// The key whose member name is the longest prefix of `name` (a stored global key without its
// leading "_"), with the rest as postfix.
bool SplitStoredKey(std::string_view name, EPlayerPrefsKey& key, std::string_view& postfix) {
    // The longest match is needed because one name can begin another: "session_number_per_day"
    // also starts with "session_number", and stopping there would leave "_per_day" as a false
    // postfix.
    size_t best = 0;
    for (const auto& entry : EnumTable(EPlayerPrefsKey{}).Entries()) {
        if (entry.name.size() > best && name.substr(0, entry.name.size()) == entry.name) {
            best = entry.name.size();
            key = entry.value;
        }
    }
    if (best == 0) return false;
    postfix = name.substr(best);
    return true;
}

// Global keys kept by a clearing: the main keys, and markers of one-time rewards, with every
// postfixed entry of the same names.
const std::set<EPlayerPrefsKey>& KeptKeyNames() {
    static const std::set<EPlayerPrefsKey> names = [] {
        std::set<EPlayerPrefsKey> set;
        for (const auto* list : {&PlayerDataManager::MainStringKeys(), &PlayerDataManager::MainIntKeys(),
                                 &PlayerDataManager::MainBoolKeys(), &PlayerDataManager::MainFloatKeys()})
            set.insert(list->begin(), list->end());
        set.insert({K::leaderboard_claim_reward, K::dynamicLink, K::daily7_active, K::daily7_next_open_time,
                    K::daily7_open_chests});
        return set;
    }();
    return names;
}

// Entries with fixed names of their own are matched whole first. The rest must be global keys,
// which start with "_": "_coins" is kept, but the same name saved under a language code has the
// code in front and is dropped.
bool IsKeptEntry(const std::string& storedKey) {
    const auto& storeKeys = SubscriptionsManager::StoredKeys();
    if (std::find(storeKeys.begin(), storeKeys.end(), storedKey) != storeKeys.end()) return true;
    if (storedKey == Store::InAppPurchasesManager::GrantedTransactionsKey) return true;
    if (storedKey.empty() || storedKey.front() != '_') return false;
    EPlayerPrefsKey key{};
    std::string_view postfix;
    if (!SplitStoredKey(std::string_view(storedKey).substr(1), key, postfix)) return false;
    // The keyed methods cannot write such a postfix, so "_coins.bak" does not pass as an entry of
    // coins.
    if (!postfix.empty() && !PlayerPrefsManager::IsSafePostfix(postfix)) return false;
    return KeptKeyNames().count(key) > 0;
}

}  // namespace

void PlayerDataManager::ClearData() {
    CompletedLevels = 0;
    std::map<std::string, PlayerPrefsManager::StoredValue> kept;
    // ReadAll returns its own map, so moving the values out does not touch the store.
    for (auto& [storedKey, value] : PlayerPrefsManager::ReadAll())
        if (IsKeptEntry(storedKey)) kept.emplace(storedKey, std::move(value));
    // One commit: a failure leaves the store as it was.
    if (!PlayerPrefsManager::ReplaceAll(kept)) GameLog::LogError("PlayerDataManager -> ClearData -> the store kept its data");
}

}  // namespace Vantor
