#pragma once
// The world of the gameplay-screen tests: the packed English levels (DEFAULT balance), fresh
// services and the screen's links reset to the live game before each test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/GameRecorders.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/GameplayLinks.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words::ScreenTesting {

// The scene's hub, with the all-solved answer set by the test.
class FakeHub : public SelectorLettersController {
public:
    bool IsAllCompleted() const override { return allCompleted; }
    bool allCompleted = false;
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
        GameStateController::ResetForTests();
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        GameStateController::Instance().Initialize();
        GameplayLinks::Reset();
        manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
        ApplicationController::SetCurrentLevelsManager(manager);
    }
    ~ScreenTest() override {
        GameplayLinks::Reset();
        LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
        GameStateController::ResetForTests();
    }

    // The level by id, opened as the player's current level (the levels before it completed).
    LevelItemPtr OpenLevel(const std::string& id) {
        const LevelPosition at = LevelItemExtensions::ParseLevelIndexString(id);
        manager->OpenLevels(at.first, at.second, true);
        LevelItemPtr level = manager->GetLevelItem(id);
        manager->SetCurrentLevel(level);
        return level;
    }

    static void SetRemote(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, value);
    }

    // A screen canvas at the 1080x1920 reference.
    static engine::Transform* MakeCanvas() {
        auto* root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        return root->GetTransform();
    }

    static void SetCoins(int coins) { ApplicationController::PlayerDataManager().SetCoinsCount(coins); }

    engine::testing::World world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    SimpleLevelsManager* manager = nullptr;
};

}  // namespace Vantor::Words::ScreenTesting
