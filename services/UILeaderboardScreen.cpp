#include "services/UILeaderboardScreen.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor::Screens::Leaderboard {

UILeaderboardScreen* UILeaderboardScreen::Instance() {
    if (UILeaderboardScreen* popup = PopupScreenSingleton<UILeaderboardScreen>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<UILeaderboardScreen>(TitleKey);
}

}  // namespace Vantor::Screens::Leaderboard
