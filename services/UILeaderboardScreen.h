#pragma once
// The weekly leaderboard popup. No online backend is connected: the window says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardScreen : public UI::PopupScreenSingleton<UILeaderboardScreen> {
public:
    static constexpr const char* TitleKey = "Screen_Leaderboard";

    // The live popup, else a new one.
    static UILeaderboardScreen* Instance();
};

}  // namespace Vantor::Screens::Leaderboard
