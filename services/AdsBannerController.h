#pragma once
// Whether the bottom banner belongs on screen for a level (or, without one, in the menus), and
// showing or hiding it accordingly.
#include "puzzle/LevelItem.h"

namespace Vantor::Ads {

class AdsBannerController {
public:
    // The rule for the level (or none); with canShowHide also shows or hides the banner. False
    // without an advertising service.
    static bool CheckShowAdsBanner(const Words::LevelItemPtr& levelItem, bool canShowHide);
    // The same for the current level of the current levels manager.
    static bool CheckShowAdsBanner(bool canShowHide);
    // The remote on-off switch for the level (the free-game one for a free-game level).
    static bool IsEnableAdsBanner(const Words::LevelItemPtr& levelItem);

private:
    static bool IsWantedByLevelsCount();
};

}  // namespace Vantor::Ads
