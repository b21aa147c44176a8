#pragma once
// The world of the gameplay popups' tests: packed English levels, fresh services, the popups'
// templates registered and a canvas to hold their wrappers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "foundation/GameRecorders.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/popups/GameplayPopupsPrefabs.h"
#include "gameplay/screen/GameplayLinks.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"
#include "services/AdsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words::PopupsTesting {

class PopupsTest : public ::testing::Test {
protected:
    PopupsTest() {
        LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
        GameStateController::ResetForTests();
        AdsManager::ResetStaticsForTests();
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        GameStateController::Instance().Initialize();
        GameplayLinks::Reset();
        manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
        ApplicationController::SetCurrentLevelsManager(manager);
        sdk::share::ShareService::Set(shareSheet);
        GameplayPopupsPrefabs::Register();
        canvas = MakeCanvas();
    }
    ~PopupsTest() override {
        sdk::share::ShareService::Set(nullptr);
        GameplayLinks::Reset();
        AdsManager::ResetStaticsForTests();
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

    static engine::Transform* MakeCanvas() {
        auto* root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        return root->GetTransform();
    }

    static PlayerDataManager& Wallet() { return ApplicationController::PlayerDataManager(); }

    // Taps a button the way the player does.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        world.Tap(button->GetGameObject());
    }

    engine::testing::World world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    Testing::AnalyticsRecorder& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    std::shared_ptr<sdk::share::FakeShareSheet> shareSheet = std::make_shared<sdk::share::FakeShareSheet>();
    SimpleLevelsManager* manager = nullptr;
    engine::Transform* canvas = nullptr;
};

}  // namespace Vantor::Words::PopupsTesting
