#pragma once
// Builds a leaderboard page: the sliding reset pill (whole days or a countdown), the recycled
// list with its player panel, the empty hint and, for the friends page, the social-login panel
// and the input blocker. Also builds the row cell (medal badges for the top three places).
#include "engine/core/GameObject.h"
#include "services/leaderboard/UILeaderboardCellItem.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardPagePrefab {
public:
    static constexpr float CellHeight = 140;
    static constexpr float CellSpacing = 14;

    // A page of `size` centred at `position` under `parent`; a friends page is a UILeaderboardFriendsPage.
    static UILeaderboardPage* Build(engine::Transform* parent, UILeaderboardPage::ELeaderboardType type,
                                    engine::Vector2 size, engine::Vector2 position, int count = 100);
    // One row cell of `width`, hidden until the list shows it; a `pinned` one (the player panel's)
    // wears the player's look whoever it shows.
    static UILeaderboardCellItem* BuildCell(engine::Transform* parent, float width, bool pinned = false);
};

}  // namespace Vantor::Screens::Leaderboard
