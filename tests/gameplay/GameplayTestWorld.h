#pragma once
// The shared world of the gameplay tests: the packed English levels (DEFAULT balance), fresh
// services and the screen's links reset to the live game before and after each test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/GameRecorders.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "gameplay/screen/GameplayLinks.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words::GameplayTesting {

class GameplayTest : public ::testing::Test {
protected:
    // `resetMore` runs after the statics are cleared and before the game starts.
    explicit GameplayTest(void (*resetMore)() = nullptr) {
        ResetStatics();
        if (resetMore) resetMore();
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        GameStateController::Instance().Initialize();
        GameplayLinks::Reset();
        manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
        ApplicationController::SetCurrentLevelsManager(manager);
    }
    ~GameplayTest() override {
        GameplayLinks::Reset();
        ResetStatics();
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

    engine::testing::World world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    SimpleLevelsManager* manager = nullptr;

private:
    static void ResetStatics() {
        LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
        GameStateController::ResetForTests();
    }
};

}  // namespace Vantor::Words::GameplayTesting
