/*
 * Decides whether the bottom banner is wanted by combining the no-ads state, the remote switches,
 * a minimum level and the count of completed levels. Callers may just ask, or have the answer
 * applied through AdsManager.
 */
#include "services/AdsBannerController.h"

#include "foundation/PlayerDataManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Ads {

using RemoteConfigs::RemoteConfigValues;

bool AdsBannerController::IsEnableAdsBanner(const Words::LevelItemPtr& levelItem) {
    // A missing level or location falls through to the general switch.
    const auto location = levelItem ? levelItem->LevelLocation() : nullptr;
    if (location && location->LocationType() == Words::ELocationType::FreeGame)
        return RemoteConfigValues::ads_banner_enable_free_game();
    return RemoteConfigValues::ads_banner_enable();
}

bool AdsBannerController::IsWantedByLevelsCount() {
    return PlayerDataManager::CompletedLevels >= RemoteConfigValues::ads_banner_levels_count_from_startup();
}

bool AdsBannerController::CheckShowAdsBanner(const Words::LevelItemPtr& levelItem, bool canShowHide) {
    if (!AdsManager::HasAdsService()) return false;
    bool wanted = false;
    if (!ApplicationController::PlayerDataManager().HasNoAds() && IsEnableAdsBanner(levelItem)) {
        // Menus need no minimum level. Once a level has set the stored flag, levels below the
        // minimum pass too.
        if (!levelItem || PlayerPrefsManager::GetBool(EPlayerPrefsKey::ads_banner_active)) {
            wanted = IsWantedByLevelsCount();
        } else if (Words::LevelItemExtensions::CompareTo(levelItem.get(), RemoteConfigValues::ads_banner_min_level()) >= 0) {
            // Stored even when the caller is only asking, and even if the completed-levels count
            // then says no.
            PlayerPrefsManager::SetBool(EPlayerPrefsKey::ads_banner_active, true);
            wanted = IsWantedByLevelsCount();
        }
    }
    // True means wanted: when applied, the adapter may still refuse the show.
    if (!canShowHide) return wanted;
    if (wanted) {
        AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
        return true;
    }
    AdsManager::HideBanner(true);
    return false;
}

bool AdsBannerController::CheckShowAdsBanner(bool canShowHide) {
    if (!AdsManager::HasAdsService()) return false;
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    return CheckShowAdsBanner(manager ? manager->CurrentLevel : nullptr, canShowHide);
}

}  // namespace Vantor::Ads
