#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::Leaderboard {

// The weekly result popup's window: the header, the player's result line, last week's board and
// the claim / OK buttons.
class UILeaderboardRewardScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UILeaderboardRewardScreen";
    static constexpr int SortingOrder = 560;
    // Last week's board shows this many rows.
    static constexpr int RowCount = 50;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::Leaderboard
