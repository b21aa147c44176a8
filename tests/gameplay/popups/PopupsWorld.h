#pragma once
// The world of the gameplay popups' tests: packed English levels, fresh services, the popups'
// templates registered and a canvas to hold their wrappers.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/popups/GameplayPopupsPrefabs.h"
#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"
#include "services/AdsManager.h"
#include "tests/gameplay/GameplayTestWorld.h"

namespace Vantor::Words::PopupsTesting {

class PopupsTest : public GameplayTesting::GameplayTest {
protected:
    PopupsTest() : GameplayTest(&AdsManager::ResetStaticsForTests) {
        sdk::share::ShareService::Set(shareSheet);
        GameplayPopupsPrefabs::Register();
        canvas = MakeCanvas();
    }
    ~PopupsTest() override {
        sdk::share::ShareService::Set(nullptr);
        AdsManager::ResetStaticsForTests();
    }

    static PlayerDataManager& Wallet() { return ApplicationController::PlayerDataManager(); }

    // Taps a button the way the player does.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        world.Tap(button->GetGameObject());
    }

    Testing::AnalyticsRecorder& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    std::shared_ptr<sdk::share::FakeShareSheet> shareSheet = std::make_shared<sdk::share::FakeShareSheet>();
    engine::Transform* canvas = nullptr;
};

}  // namespace Vantor::Words::PopupsTesting
