#include "meta/AchievementsScreenUI.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor {

AchievementsScreenUI* AchievementsScreenUI::Instance() {
    if (AchievementsScreenUI* popup = PopupScreenSingleton<AchievementsScreenUI>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<AchievementsScreenUI>(TitleKey);
}

}  // namespace Vantor
