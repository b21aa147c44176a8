#pragma once
// The lucky wheel popup. The wheel is not built yet: the window says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor {

class UILuckyWheelScreen : public UI::PopupScreenSingleton<UILuckyWheelScreen> {
public:
    static constexpr const char* TitleKey = "Screen_LuckyWheel";

    // The live popup, else a new one.
    static UILuckyWheelScreen* Instance();
};

}  // namespace Vantor
