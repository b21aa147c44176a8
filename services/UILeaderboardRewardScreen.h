#pragma once
// The popup of last week's leaderboard reward. No online backend is connected, so no reward is
// ever due and the window only says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardRewardScreen : public UI::PopupScreenSingleton<UILeaderboardRewardScreen> {
public:
    static constexpr const char* TitleKey = "Screen_Leaderboard";

    // The live popup, else a new one.
    static UILeaderboardRewardScreen* Instance();
};

}  // namespace Vantor::Screens::Leaderboard
