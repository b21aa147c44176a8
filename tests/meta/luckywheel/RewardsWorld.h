#pragma once
// The test world of the lucky wheel and the daily rewards: the fixtures of
// tests/meta/luckywheel/data/Resources (two English locations of 8 and 4 levels, a wheel of
// Gold 10/20/50, Energy, Respin, Chest and LETTER_SELECT items, day chests day_1..day_3, minimum
// level 1_4 for the daily rewards), English, no advertising service, a fresh wallet.
#include <filesystem>
#include <functional>

#include "puzzle/InventoryController.h"
#include "tests/meta/MetaWorld.h"

namespace Vantor::Testing {

class RewardsWorld : public MetaWorld {
public:
    RewardsWorld() : MetaWorld(std::string(PELLOW_SOURCE_DIR) + "/tests/meta/luckywheel/data/Resources") {}

    static int Count(Words::EInventoryItem item) { return Words::InventoryController::Instance()->GetCount(item); }

    // Steps frames until the condition holds; false after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20) {
        for (double t = 0; t <= maxSeconds; t += FrameTime()) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
};

}  // namespace Vantor::Testing
