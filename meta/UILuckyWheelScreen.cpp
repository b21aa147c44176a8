#include "meta/UILuckyWheelScreen.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor {

UILuckyWheelScreen* UILuckyWheelScreen::Instance() {
    if (UILuckyWheelScreen* popup = PopupScreenSingleton<UILuckyWheelScreen>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<UILuckyWheelScreen>(TitleKey);
}

}  // namespace Vantor
