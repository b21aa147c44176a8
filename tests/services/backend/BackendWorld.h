#pragma once
// A test world for the online backend: a scripted backend and social network in place of the
// platform's, English texts, fresh remote values and a clean leaderboard state.
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "meta/BalanceConfigs.h"
#include "sdk/backend/BackendService.h"
#include "sdk/backend/FakeBackend.h"
#include "sdk/social/FakeSocialLogin.h"
#include "sdk/social/SocialService.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfig.h"

namespace Vantor::Testing {

class BackendWorld : public engine::testing::World {
public:
    std::shared_ptr<sdk::backend::FakeBackend> backend = std::make_shared<sdk::backend::FakeBackend>();
    std::shared_ptr<sdk::social::FakeSocialLogin> social = std::make_shared<sdk::social::FakeSocialLogin>();

    BackendWorld() {
        RemoteConfigs::RemoteConfig::ResetInstance();
        BalanceConfigs::ResetInstance();
        LocalizationManager::ResetForTests();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        sdk::backend::BackendService::Set(backend);
        sdk::social::SocialService::Set(social);
    }
    ~BackendWorld() {
        RemoteConfigs::RemoteConfig::ResetInstance();
        BalanceConfigs::ResetInstance();
    }

    static void SetRemote(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(key, value);
    }
    static PlayFab::PlayFabController& Controller() { return *PlayFab::PlayFabController::Instance(); }

    // The feature on and logged in by this device.
    PlayFab::PlayFabController& LoggedIn() {
        auto& controller = Controller();
        controller.Initialize(true);
        return controller;
    }
    // Moves the wall clock by whole days.
    void AdvanceDays(double days) { GetClock().SetLocalNow(engine::Clock::Now().AddDays(days)); }
};

}  // namespace Vantor::Testing
