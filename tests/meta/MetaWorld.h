#pragma once
// The test world of the meta-game: the fixtures of tests/meta/data/Resources (remote word-score cap
// 3, two English locations of 8 and 4 levels with chests on 1_5 and 2_2, small balance tables),
// English, no advertising service, a fresh wallet.
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "meta/BalanceConfigs.h"
#include "puzzle/LocationsConfigs.h"
#include "services/AdsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"
#include "TestPaths.h"

namespace Vantor::Testing {

inline engine::testing::WorldOptions MetaWorldOptions(std::string resourcesRoot) {
    engine::testing::WorldOptions options;
    options.resourcesRoot = std::move(resourcesRoot);
    return options;
}

class MetaWorld : public engine::testing::World {
public:
    // `resourcesRoot`: the folder of the packed assets the test reads (this folder's fixtures by default).
    explicit MetaWorld(std::string resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources")
        : World(MetaWorldOptions(std::move(resourcesRoot))) {
        Reset();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
    }
    ~MetaWorld() { Reset(); }

    static void SetRemote(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, value);
    }
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }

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
