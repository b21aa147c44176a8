#pragma once
// The test world of the lucky wheel and the daily rewards: the fixtures of
// tests/meta/luckywheel/data/Resources (two English locations of 8 and 4 levels, a wheel of
// Gold 10/20/50, Energy, Respin, Chest and LETTER_SELECT items, day chests day_1..day_3, minimum
// level 1_4 for the daily rewards), English, no advertising service, a fresh wallet.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "meta/BalanceConfigs.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LocationsConfigs.h"
#include "services/AdsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Testing {

inline engine::testing::WorldOptions RewardsWorldOptions() {
    engine::testing::WorldOptions options;
    options.resourcesRoot = (std::filesystem::path(__FILE__).parent_path() / "data" / "Resources").string();
    return options;
}

class RewardsWorld : public engine::testing::World {
public:
    RewardsWorld() : World(RewardsWorldOptions()) {
        Reset();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
    }
    ~RewardsWorld() { Reset(); }

    static void SetRemote(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, value);
    }
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }
    static int Count(Words::EInventoryItem item) { return Words::InventoryController::Instance()->GetCount(item); }

    // Steps frames until the condition holds; false after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20) {
        for (double t = 0; t <= maxSeconds; t += FrameTime()) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

private:
    static void Reset() {
        Words::LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        BalanceConfigs::ResetInstance();
        LocalizationManager::ResetForTests();
        AdsManager::ResetStaticsForTests();
    }
};

}  // namespace Vantor::Testing
