/*
 * Switches the page between the login offer and the friends rows, and runs the login that leads
 * from one to the other. ReloadLeaderboard makes the choice anew on each call, from the Facebook
 * login and permission state. A press on the login button raises the blocker, OnFacebookLogin
 * lowers it again for either result, and a success also goes through the reward check. One tween
 * member serves both directions of the blocker's fade.
 */
#include "services/leaderboard/UILeaderboardFriendsPage.h"

#include "engine/core/GameObject.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "services/AnalyticsController.h"
#include "services/FacebookController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::Leaderboard {

// Parts extends the base page's Parts, so one object feeds both levels; the base call stores the
// shared widgets and only the friends ones are kept here.
void UILeaderboardFriendsPage::Setup(const Parts& parts) {
    UILeaderboardAchievementPage::Setup(parts);
    _leaderboardCanvasGroup = parts.leaderboardCanvasGroup;
    _facebookCanvasGroup = parts.facebookCanvasGroup;
    _blockCanvasGroup = parts.blockCanvasGroup;
    _loginButton = parts.loginButton;
}

using Facebook::FacebookController;
using UI::CanvasGroupAdvancedMethods;

void UILeaderboardFriendsPage::Awake() {
    UILeaderboardAchievementPage::Awake();
    if (_loginButton) _loginButton->onClick.Add(this, &UILeaderboardFriendsPage::OnLoginButton);
}

void UILeaderboardFriendsPage::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_blockTween);
    UILeaderboardAchievementPage::OnDestroy();
}

void UILeaderboardFriendsPage::ReloadLeaderboard() {
    if (FacebookController::IsLogin() && FacebookController::HasPermissions()) {
        CanvasGroupAdvancedMethods::SetState(_facebookCanvasGroup.Get(), false);
        CanvasGroupAdvancedMethods::SetState(_leaderboardCanvasGroup.Get(), true);
        UILeaderboardAchievementPage::ReloadLeaderboard();
        return;
    }
    CanvasGroupAdvancedMethods::SetState(_facebookCanvasGroup.Get(), true);
    CanvasGroupAdvancedMethods::SetState(_leaderboardCanvasGroup.Get(), false);
    InitializeCurrentUserPanel(false);
    // GLOBAL is passed in place of the page's own type, so this request needs neither friends data
    // nor a stored previous version.
    if (_userPanel) LoadCurrentPlayerStats(ELeaderboardType::GLOBAL);
}

void UILeaderboardFriendsPage::FadeBlocker(bool show, float seconds) {
    if (!_blockCanvasGroup) return;
    // Show and hide share _blockTween, so the running fade is ended before another one drives the
    // same alpha.
    UI::SequenceExtensions::SafeKill(_blockTween);
    engine::GameObject* blocker = _blockCanvasGroup->GetGameObject();
    if (show) {
        blocker->SetActive(true);
        _blockCanvasGroup->SetAlpha(0);
        _blockTween = CanvasGroupAdvancedMethods::Show(_blockCanvasGroup.Get(), seconds);
        return;
    }
    engine::Ref<engine::GameObject> object = blocker;
    _blockTween = CanvasGroupAdvancedMethods::Hide(_blockCanvasGroup.Get(), seconds, true, [object] {
        if (object) object->SetActive(false);
    });
}

void UILeaderboardFriendsPage::OnLoginButton() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    // The blocker goes up before LogIn is called: if the answer came at once, raising it
    // afterwards would cover the page with nothing left to lower it.
    FadeBlocker(true, 0.5f);
    engine::Ref<UILeaderboardFriendsPage> self = this;
    FacebookController::LogIn([self](bool success) {
        if (self) self->OnFacebookLogin(success);
    });
}

void UILeaderboardFriendsPage::OnFacebookLogin(bool success) {
    if (!success) {
        FadeBlocker(false, 0.5f);
        return;
    }
    engine::Ref<UILeaderboardFriendsPage> self = this;
    CoroutineExecutor::Perform(
        [self] {
            if (self) self->FadeBlocker(false, 1.5f);
        },
        1.0f, GetGameObject());
    AddFacebookLoginReward(false);
}

void UILeaderboardFriendsPage::AddFacebookLoginReward(bool force) {
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_login_once) && !force) return;
    // The flag is written before the coins are paid, so a repeated login finds it set and returns
    // above. Passing force as true pays again regardless.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::fb_login_once, true);
    const int coins = RemoteConfigs::RemoteConfigValues::coins_for_fb_login();
    ApplicationController::PlayerDataManager().ChangeCoinsCount(coins, true, true, ERewardsReason::APP_FB_LOGIN);
    Analytics::AnalyticsController::TrackFbFirstLoginSuccess(coins, Analytics::SocialEventProviders);
}

}  // namespace Vantor::Screens::Leaderboard
