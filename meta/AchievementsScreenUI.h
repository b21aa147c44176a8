#pragma once
// The daily tasks and achievements popup. Tasks are not built yet: the window says so.
#include "foundation/ui/PopupScreenSingleton.h"

namespace Vantor {

class AchievementsScreenUI : public UI::PopupScreenSingleton<AchievementsScreenUI> {
public:
    static constexpr const char* TitleKey = "AchievementsTitle";

    // The live popup, else a new one.
    static AchievementsScreenUI* Instance();
};

}  // namespace Vantor
