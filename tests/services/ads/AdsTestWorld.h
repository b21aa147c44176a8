#pragma once
// The test world of the advertising tests: a fresh ads manager state, the packed remote defaults
// and recorders of the bus actions and analytics events.
#include <memory>
#include <string>

#include "ScriptedAdsAdapter.h"
#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerDataManager.h"
#include "puzzle/LevelItem.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfig.h"

namespace Vantor::Testing {

class AdsTestBase : public ::testing::Test {
protected:
    AdsTestBase() {
        AdsManager::ResetStaticsForTests();
        RemoteConfigs::RemoteConfig::ResetInstance();
        PlayerDataManager::CompletedLevels = 0;
    }
    ~AdsTestBase() override { AdsManager::ResetStaticsForTests(); }

    static void Remote(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, value);
    }
    static Words::LevelItemPtr Level(int location, int level) {
        auto item = std::make_shared<Words::LevelItem>();
        item->LocationIndex = location;
        item->LevelIndex = level;
        return item;
    }
    // Starts advertising over the scripted adapter.
    ScriptedAdsAdapter::State& Start() {
        AdsManager::Create(std::make_unique<ScriptedAdsAdapter>(adapter));
        return adapter;
    }
    int Tracked(Analytics::EAnalyticsEvent event) const {
        int n = 0;
        for (const auto& call : analytics.calls) n += call.eventId == event ? 1 : 0;
        return n;
    }

    engine::testing::World world;
    GameActionsRecorder& actions = world.Recorder<GameActionsRecorder>();
    AnalyticsRecorder& analytics = world.Recorder<AnalyticsRecorder>();
    ScriptedAdsAdapter::State adapter;
};

}  // namespace Vantor::Testing
