#pragma once
// The seven-day daily rewards popup. Daily rewards are not built yet: the feature never switches
// on and the window says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor::Screens::DailyRewards {

class UIDaily7Screen : public UI::PopupScreenSingleton<UIDaily7Screen> {
public:
    static constexpr const char* TitleKey = "DailyRewardsTitle";

    // The live popup, else a new one.
    static UIDaily7Screen* Instance();
    // The feature is switched on; never yet.
    static bool IsEnable() { return false; }
    // The popup has a chest to give today; never while the feature is off.
    static bool CanOpen() { return false; }
    // Switches the feature on when due and, with `show`, opens the popup; nothing while it is off.
    static void Initialize(bool show) { (void)show; }
};

}  // namespace Vantor::Screens::DailyRewards
