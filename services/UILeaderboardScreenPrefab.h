#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::Leaderboard {

// The leaderboard popup's window: an orange header with the title and a close button, the tab
// strip (World, Friends) and the two pages under it.
class UILeaderboardScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UILeaderboardScreen";
    static constexpr int SortingOrder = 550;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::Leaderboard
