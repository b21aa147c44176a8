#pragma once
// A headless world over the level fixtures: English, remote balance "B", the Simple locations
// 1 (3 levels), 2 (3 levels) and 3 (2 levels) of the DEFAULT balance.
#include <memory>
#include <string>
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "puzzle/LocationsConfigs.h"
#include "services/RemoteConfig.h"
#include "TestPaths.h"

class PuzzleWorld {
public:
    PuzzleWorld() : _world(Options()) {
        Reset();
        Vantor::LocalizationManager::SetCurrentLanguage(Vantor::ELanguage::English);
    }
    ~PuzzleWorld() { Reset(); }

    engine::testing::World& World() { return _world; }
    static std::string Root() { return std::string(PELLOW_TEST_DATA) + "/Resources"; }

private:
    static engine::testing::WorldOptions Options() {
        engine::testing::WorldOptions options;
        options.resourcesRoot = Root();
        return options;
    }
    static void Reset() {
        Vantor::Words::LocationsConfigs::ResetInstance();
        Vantor::RemoteConfigs::RemoteConfig::ResetInstance();
        Vantor::LocalizationManager::ResetForTests();
    }

    engine::testing::World _world;
};
