#pragma once
// Daily tasks and achievements. The tasks are not built yet: the feature stays switched off and
// no task ever waits to be claimed.
namespace Vantor {

class AchievementsController {
public:
    static void Initialize() {}
    // The tasks feature is open to the player.
    static bool IsEnableAchievements() { return false; }
    // Completed tasks not yet claimed.
    static int CountRewards() { return 0; }
};

}  // namespace Vantor
