#include "meta/UIDaily7Screen.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor::Screens::DailyRewards {

UIDaily7Screen* UIDaily7Screen::Instance() {
    if (UIDaily7Screen* popup = PopupScreenSingleton<UIDaily7Screen>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<UIDaily7Screen>(TitleKey);
}

}  // namespace Vantor::Screens::DailyRewards
