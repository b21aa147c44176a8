/*
 * Sets up a test's starting state by writing to the shared singletons the code under test reads,
 * so the static setters take effect without a world object, and only the clock belongs to the
 * instance.
 */
#pragma once
// The store's world with the bus, the game state flags and the placements' remote texts.
#include <string>

#include "../StoreWorld.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfig.h"

namespace Vantor::Testing {

class SubscriptionsWorld : public StoreWorld {
public:
    SubscriptionsWorld() {
        // The result is dropped because the call is made only to reach the singleton before a test
        // does.
        GameEventsManager::Instance();
        GameStateController::Instance().Initialize();
        SetLocalNow(engine::DateTime(2026, 3, 10, 9, 0, 0));
    }

    static void SetRemote(RemoteConfigs::ERemoteConfigKey key, const std::string& text) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, text);
    }
    static void SetPlaces(const std::string& places, const std::string& screens) {
        SetRemote(RemoteConfigs::ERemoteConfigKey::subscription_screen_places, places);
        SetRemote(RemoteConfigs::ERemoteConfigKey::subscription_screen_items, screens);
    }
    static void SetCoins(int coins) {
        auto& wallet = ApplicationController::PlayerDataManager();
        // The wallet takes a change, not a total, so the current count is subtracted: with 30
        // held, asking for 100 passes 70, and asking for 10 passes -20.
        wallet.ChangeCoinsCount(coins - wallet.CoinsCount(), false, ERewardsReason::DEFAULT);
    }
    void SetLocalNow(engine::DateTime local) { GetClock().SetLocalNow(local); }
};

}  // namespace Vantor::Testing
