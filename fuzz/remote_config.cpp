// One remote configuration value as the game receives it: "<key name>\n<value text>". The value
// is read through every converter (read, write, read gives the same value), through the typed
// reads of every key (campaign values included) and by the readers of the JSON-valued keys.
#include <cmath>

#include "FuzzWorld.h"
#include "foundation/EnumNames.h"
#include "meta/luckywheel/LuckyWheelItemsModel.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LevelItemExtensions.h"
#include "services/ERemoteConfigKey.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfig.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigConverters.h"
#include "services/RemoteConfigValues.h"
#include "shell/notifications/NotificationManager.h"
#include "store/ShopDataConfigs.h"

using namespace Vantor;
using namespace Vantor::RemoteConfigs;

namespace {

using C = RemoteConfigConverters;

// NaN never equals itself, so without the second test a text read as NaN would fail the read-back
// check.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Any text may come in, and what it first reads as is not judged. The rule is that the value, once
// written out, reads back as itself.
void CheckConverters(const std::string& text) {
    const int i = C::IntFromString(text);
    pellow_fuzz::Check(C::IntFromString(C::IntToString(i)) == i, "an int reads back otherwise:", text);
    const float f = C::FloatFromString(text);
    pellow_fuzz::Check(Same(C::FloatFromString(C::FloatToString(f)), f), "a float reads back otherwise:", text);
    const bool b = C::BoolFromString(text);
    pellow_fuzz::Check(C::BoolFromString(C::BoolToString(b)) == b, "a bool reads back otherwise:", text);
    const engine::Color c = C::ColorFromString(text);
    // Colours are compared in written form, so precision lost in the first writing does not count,
    // but a second writing must change nothing more.
    pellow_fuzz::Check(C::ColorToString(C::ColorFromString(C::ColorToString(c))) == C::ColorToString(c),
                       "a colour reads back otherwise:", text);
}

// Reads every key as each type, whatever type the key is meant for, so the applied value also
// meets readers it does not suit. The results are dropped, since only a crash or a failed check
// matters.
void ReadEveryKey() {
    const RemoteConfig* config = RemoteConfigController::GetRemoteConfig();
    for (const auto& entry : EnumTable(ERemoteConfigKey{}).Entries()) {
        RemoteConfigController::GetValue<int>(entry.value, 0);
        RemoteConfigController::GetValue<float>(entry.value, 0.0f);
        RemoteConfigController::GetValue<bool>(entry.value, false);
        RemoteConfigController::GetValue<std::string>(entry.value, std::string());
        // The colour is read from the config object itself, which may be null, hence the test.
        if (config) config->GetValue<engine::Color>(entry.value, engine::Color::White());
    }
}

// Takes its texts from the stored configuration, so it has an effect only after ApplyValue has
// run.
void ReadJsonValues() {
    Words::InventoryController::ParseStringValue(RemoteConfigValues::inventory_items());
    Screens::LuckyWheel::LuckyWheelItemsModel::Parse(RemoteConfigValues::lucky_wheel_items());
    PlayFab::PlayFabController::LeaderboardRewards();
    NotificationManager::DeliveryDays();
    if (Store::ShopDataConfigs* shop = Store::ShopDataConfigs::Instance()) {
        shop->SetShopInfo(RemoteConfigValues::shop_items());
        shop->SetSubscriptionsInfo(RemoteConfigValues::subscription_items());
    }
    // A fixed level to compare with; the varying side is the level id text held by each of the
    // keys below.
    Words::LevelItem level;
    level.LocationIndex = 2;
    level.LevelIndex = 5;
    for (const std::string& levelId :
         {RemoteConfigValues::ads_double_coins_min_level(), RemoteConfigValues::ads_interstitial_min_level(),
          RemoteConfigValues::achievements_min_level(), RemoteConfigValues::daily_reward_min_level(),
          RemoteConfigValues::weekly_phrases_min_level(), RemoteConfigValues::leaderboard_min_level(),
          RemoteConfigValues::ads_banner_min_level(), RemoteConfigValues::finish_continue_button_delay_min_level(),
          RemoteConfigValues::notification_request_level()})
        Words::LevelItemExtensions::CompareTo(&level, levelId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A new engine for each input, so that a value applied by one input cannot change what the
    // next one reads.
    pellow_fuzz::Fresh();
    const std::string input = pellow_fuzz::Text(data, size);
    const size_t newline = input.find('\n');
    const std::string name = input.substr(0, newline);
    // Without a newline the whole input is the name and the value is empty. The case needs its own
    // branch because npos + 1 wraps to 0 and would make the whole input the value too. Only the
    // first newline splits: "a\nb\nc" gives the name "a" and the value "b\nc".
    const std::string value = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    CheckConverters(value);
    // The name is handed over as it came, so unknown keys are tried as well.
    RemoteConfigController::ApplyValue(name, value);
    ReadEveryKey();
    ReadJsonValues();
    return 0;
}
