#pragma once

#include "engine/core/GameObject.h"

namespace Vantor {

// The tasks window: a dimmed backdrop, a cream panel with an orange title ribbon and a close
// button, two swipeable pages (daily tasks with a sliding "New tasks in" countdown ribbon, and a
// scrolling list of achievements) and the page dots. Each task is a white card with a drawn chest,
// the task's name, a progress bar with "3/5", a green "Claim" button or a "Done!" tick.
class AchievementsScreenUIPrefab {
public:
    static constexpr const char* Path = "Screens/AchievementsScreenUI";
    static constexpr int SortingOrder = 500;  // under the chest popup that a claim opens
    static constexpr float PageWidth = 900;
    static constexpr float PageHeight = 1280;
    static constexpr float RowHeight = 230;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
    // One task row (a daily or an achievement row), copyable by the rows' pools.
    static engine::GameObject* BuildDailyRow(engine::Transform* parent);
    static engine::GameObject* BuildAchievementRow(engine::Transform* parent);
};

}  // namespace Vantor
