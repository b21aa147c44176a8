#pragma once
// The world of the gameplay-screen tests: the packed English levels (DEFAULT balance), fresh
// services and the screen's links reset to the live game before each test.
#include "gameplay/SelectorLettersController.h"
#include "tests/gameplay/GameplayTestWorld.h"

namespace Vantor::Words::ScreenTesting {

// The scene's hub, with the all-solved answer set by the test.
class FakeHub : public SelectorLettersController {
public:
    bool IsAllCompleted() const override { return allCompleted; }
    bool allCompleted = false;
};

class ScreenTest : public GameplayTesting::GameplayTest {
protected:
    static void SetCoins(int coins) { ApplicationController::PlayerDataManager().SetCoinsCount(coins); }
};

}  // namespace Vantor::Words::ScreenTesting
