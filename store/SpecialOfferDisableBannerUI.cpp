/*
 * Drives the ad-removal offer from two pieces of state: a saved count of rewarded levels and an
 * in-memory flag for the current session. Game events raise the count and reopen the session,
 * CanShow reads both, and OnBeforeShow uses them up.
 */
#include "store/SpecialOfferDisableBannerUI.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Store {

namespace {
// Without a player data manager this answers false, so the player is treated as still seeing ads.
bool HasNoAds() {
    return ApplicationController::HasPlayerDataManager() && ApplicationController::PlayerDataManager().HasNoAds();
}
}  // namespace

int SpecialOfferDisableBannerUI::LevelsCompletedNumberForShow() {
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::levels_completed_number_for_show_disable_banner_offer, 0);
}

void SpecialOfferDisableBannerUI::SetLevelsCompletedNumberForShow(int value) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::levels_completed_number_for_show_disable_banner_offer, value);
}

int SpecialOfferDisableBannerUI::NeedLevelsCompletedNumberForShow() {
    return RemoteConfigs::RemoteConfigValues::special_offer_disable_banner_levels_completed_number_for_show();
}

// With a needed number of 5, a saved count of 4 refuses and the next Level_Rewarded makes it pass.
// A needed number of 0 passes at once.
bool SpecialOfferDisableBannerUI::CanShow() {
    if (HasNoAds() || !_canShownInCurrentSession) return false;
    const bool purchasePopupOpen =
        GameStateController::HasInstance() && static_cast<bool>(GameStateController::Instance().InIapPopups);
    return LevelsCompletedNumberForShow() >= NeedLevelsCompletedNumberForShow() && !purchasePopupOpen;
}

void SpecialOfferDisableBannerUI::EnableHandlers() {
    EngineStatics::Register(&ResetStatics);
    // A player without ads never gets the base handlers attached here.
    if (!HasNoAds()) BaseSpecialOfferUI<SpecialOfferDisableBannerUI>::EnableHandlers();
}

void SpecialOfferDisableBannerUI::OnGameEventHandler(EGameAction action, const std::any&) {
    if (action == EGameAction::Level_Rewarded) SetLevelsCompletedNumberForShow(LevelsCompletedNumberForShow() + 1);
    else if (action == EGameAction::SessionStart) _canShownInCurrentSession = true;
}

void SpecialOfferDisableBannerUI::OnBeforeShow() {
    BaseSpecialOfferUI<SpecialOfferDisableBannerUI>::OnBeforeShow();
    // Closes the session flag and restarts the count, so the next offer needs both a SessionStart
    // and a full new run of levels.
    _canShownInCurrentSession = false;
    SetLevelsCompletedNumberForShow(0);
}

}  // namespace Vantor::Store
