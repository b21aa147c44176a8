#pragma once
// The shop popup. The shop is not built yet: the window says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor::Store {

class UIShopScreen : public UI::PopupScreenSingleton<UIShopScreen> {
public:
    static constexpr const char* TitleKey = "ShopTitle";

    // The live popup, else a new one.
    static UIShopScreen* Instance();
};

}  // namespace Vantor::Store

namespace Vantor {
using Store::UIShopScreen;
}
