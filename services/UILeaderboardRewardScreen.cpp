#include "services/UILeaderboardRewardScreen.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor::Screens::Leaderboard {

UILeaderboardRewardScreen* UILeaderboardRewardScreen::Instance() {
    if (UILeaderboardRewardScreen* popup = PopupScreenSingleton<UILeaderboardRewardScreen>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<UILeaderboardRewardScreen>(TitleKey);
}

}  // namespace Vantor::Screens::Leaderboard
