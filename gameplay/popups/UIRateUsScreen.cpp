/*
 * Decides when to ask for a rating, counts the levels in between and runs the row of stars. The
 * state lives in the player prefs, because separate parties share it: the wrapper in the scene
 * listens for rewarded levels and writes the counter, the static CheckShow reads it, and the popup
 * resets it when shown. Accepting sets the rated flag, which ends the asking.
 */
#include "gameplay/popups/UIRateUsScreen.h"

#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/screen/TapFeedback.h"
#include "meta/LevelsChestsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

bool UIRateUsScreen::CheckShow() {
    // A player who rated is never asked again.
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_rated)) return false;
    if (!PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_unlock)) return false;
    // The first request needs no distance. After it the counter decides: with a distance of 10, 9
    // levels give false and 10 give true.
    if (!PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_request_show)) return true;
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::rate_us_levels_completed) >=
           RemoteConfigs::RemoteConfigValues::rate_us_levels_distance();
}

void UIRateUsScreen::Setup(std::vector<UIRateUsStar*> stars, engine::Button* acceptButton) {
    _starsButtons.assign(stars.begin(), stars.end());
    _acceptButton = acceptButton;
}

void UIRateUsScreen::Awake() {
    IResourcesPopupScreen::Awake();
    // The scene's placeholder counts the levels from its creation on.
    if (IsResourcesWrapper() && !PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_rated)) {
        GameEventsManager::onHappenedAction.Add(this, &UIRateUsScreen::OnGameEventHandler);
        // Remembers the subscription, so that OnDestroy removes the handler only where it was
        // added.
        _listening = true;
    }
}

void UIRateUsScreen::Start() {
    IResourcesPopupScreen::Start();
    for (auto& star : _starsButtons)
        if (star) star->onClick.Add(this, &UIRateUsScreen::OnStarClicked);
    if (_acceptButton) _acceptButton->onClick.Add(this, &UIRateUsScreen::OnAcceptButtonClick);
}

void UIRateUsScreen::OnDestroy() {
    IResourcesPopupScreen::OnDestroy();
    if (_listening) GameEventsManager::onHappenedAction.Remove(this, &UIRateUsScreen::OnGameEventHandler);
    _listening = false;
}

void UIRateUsScreen::OnGameEventHandler(EGameAction action, const std::any& data) {
    if (action != EGameAction::Level_Rewarded) return;
    // The pointer form of any_cast gives null for another type instead of throwing, and the second
    // test rejects an empty level pointer.
    if (const LevelItemPtr* level = std::any_cast<LevelItemPtr>(&data); level && *level) OnLevelRewardedHandler(*level);
}

void UIRateUsScreen::OnLevelRewardedHandler(const LevelItemPtr& levelItem) {
    // The level that unlocks the request is not counted itself, as only one branch runs; counting
    // starts with the next one.
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_unlock))
        PlayerPrefsManager::IncInt(EPlayerPrefsKey::rate_us_levels_completed, 1);
    else if (LevelsChestsController::HasRewardOnLevel(levelItem))
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_unlock, true);
}

void UIRateUsScreen::OnBeforeShow() {
    IResourcesPopupScreen::OnBeforeShow();
    for (auto& star : _starsButtons)
        if (star) star->SetState(false);
    if (_acceptButton) _acceptButton->SetInteractable(false);
    // Both values are written on showing and not on closing, so a player who dismisses the popup
    // also starts a new distance from 0.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_request_show, true);
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::rate_us_levels_completed, 0);
}

void UIRateUsScreen::OnStarButtonClick(UIRateUsStar* star) {
    // A star that is not in the list leaves -1, which clears the row and disables the accept
    // button.
    int index = -1;
    for (size_t i = 0; i < _starsButtons.size(); ++i)
        if (_starsButtons[i].Get() == star) index = static_cast<int>(i);
    OnStarButtonClick(index);
}

void UIRateUsScreen::OnStarButtonClick(int index) {
    // Lights every star up to the chosen one, so index 2 gives three. The cast to int matters for
    // -1, which an unsigned comparison would turn into a huge number and light them all.
    for (size_t i = 0; i < _starsButtons.size(); ++i)
        if (_starsButtons[i]) _starsButtons[i]->SetState(static_cast<int>(i) <= index);
    if (_acceptButton) _acceptButton->SetInteractable(index >= 0);
}

void UIRateUsScreen::OnAcceptButtonClick() {
    TapFeedback::Play();
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_rated, true);
    ApplicationController::RateUs(UI::EScreenId::RateUs);
    Hide(true, false);
}

}  // namespace Vantor::Words
