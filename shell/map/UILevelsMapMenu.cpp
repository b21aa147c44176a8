/*
 * Runs the menu bar of the map: it binds the buttons, logs the map's life cycle, and offers
 * pending rewards one after another. Popups and availability questions go through the functions in
 * LevelsMapLinks, so the menu does not depend on those screens directly. Setup has to run before
 * Start, which binds only the buttons it finds set.
 */
#include "shell/map/UILevelsMapMenu.h"
#include "engine/core/GameObject.h"
#include "foundation/EGameAction.h"
#include "foundation/EVibrationMode.h"
#include "foundation/GameEventsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "shell/ScenesController.h"
#include "shell/map/LevelsMapLinks.h"

namespace Vantor::Screens::LevelsMap {

void UILevelsMapMenu::Setup(const Buttons& buttons) {
    _backButton = buttons.backButton;
    _settingsButton = buttons.settingsButton;
    _shopButton = buttons.shopButton;
    _dailyRewardsButton = buttons.dailyRewardsButton;
    _leaderboardButton = buttons.leaderboardButton;
}

void UILevelsMapMenu::Start() {
    if (_backButton) _backButton->onClick.Add(this, &UILevelsMapMenu::OnBackClick);
    if (_settingsButton) _settingsButton->onClick.Add(this, &UILevelsMapMenu::OnSettingsClick);
    if (_shopButton) _shopButton->onClick.Add(this, &UILevelsMapMenu::OnShopClick);
    if (_dailyRewardsButton) _dailyRewardsButton->onClick.Add(this, &UILevelsMapMenu::OnDailyRewardsClick);
    if (_leaderboardButton) _leaderboardButton->onClick.Add(this, &UILevelsMapMenu::OnLeaderboardClick);
    GameEventsManager::LogActionHandler(EGameAction::Map_Init);
    CheckScreens();
    CheckButtons();
}

void UILevelsMapMenu::OnEnable() { GameEventsManager::LogActionHandler(EGameAction::Map_Enable); }

void UILevelsMapMenu::OnDisable() { GameEventsManager::LogActionHandler(EGameAction::Map_Disable); }

void UILevelsMapMenu::CheckScreens() { CheckRewardsScreens(); }

// Hides the entries whose feature is off. It runs from Start, so a feature switched later needs
// another call.
void UILevelsMapMenu::CheckButtons() {
    if (_leaderboardButton) _leaderboardButton->GetGameObject()->SetActive(LevelsMapLinks::Ask(LevelsMapLinks::IsLeaderboardEnable));
    if (_dailyRewardsButton)
        _dailyRewardsButton->GetGameObject()->SetActive(LevelsMapLinks::Ask(LevelsMapLinks::IsDailyRewardsEnable));
}

// Opens at most one popup per call, the daily reward before the leaderboard reward. Closing it
// runs the check again, so two pending rewards appear in turn and the chain stops once neither is
// due.
bool UILevelsMapMenu::CheckRewardsScreens() {
    // A popup may close after the map has gone; the reference then tests false and the chain ends.
    const engine::Ref<UILevelsMapMenu> self = this;
    auto again = [self] {
        if (self) self->CheckRewardsScreens();
    };
    // The link is called directly below, so it must be tested as well as the answer.
    if (LevelsMapLinks::Ask(LevelsMapLinks::CanOpenDailyRewards) && LevelsMapLinks::ShowDailyRewards) {
        LevelsMapLinks::ShowDailyRewards(again);
        return true;
    }
    if (LevelsMapLinks::Ask(LevelsMapLinks::CheckRewardForLeaderboard) && LevelsMapLinks::ShowLeaderboardReward) {
        LevelsMapLinks::ShowLeaderboardReward(again);
        return true;
    }
    return false;
}

// Shared by the button handlers, which call it before they act, so the sound and vibration come
// before a scene change or popup.
void UILevelsMapMenu::Feedback() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
}

void UILevelsMapMenu::OnBackClick() {
    Feedback();
    ScenesController::LoadMenu(true);
}

void UILevelsMapMenu::OnSettingsClick() {
    Feedback();
    LevelsMapLinks::Ask(LevelsMapLinks::ShowSettings);
}

void UILevelsMapMenu::OnShopClick() {
    Feedback();
    LevelsMapLinks::Ask(LevelsMapLinks::ShowShop);
}

void UILevelsMapMenu::OnDailyRewardsClick() {
    Feedback();
    // The empty hide callback keeps a popup opened by hand from starting the reward chain when it
    // closes.
    LevelsMapLinks::Ask(LevelsMapLinks::ShowDailyRewards, LevelsMapLinks::OnHide{});
}

void UILevelsMapMenu::OnLeaderboardClick() {
    Feedback();
    LevelsMapLinks::Ask(LevelsMapLinks::ShowLeaderboard);
}

}  // namespace Vantor::Screens::LevelsMap
