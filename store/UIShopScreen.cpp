#include "store/UIShopScreen.h"

#include "meta/UnavailablePopupPrefab.h"

namespace Vantor::Store {

UIShopScreen* UIShopScreen::Instance() {
    if (UIShopScreen* popup = PopupScreenSingleton<UIShopScreen>::Instance()) return popup;
    return UnavailablePopupPrefab::Create<UIShopScreen>(TitleKey);
}

}  // namespace Vantor::Store
