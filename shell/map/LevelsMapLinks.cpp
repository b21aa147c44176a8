/*
 * Connects the levels map to the features around it. Each Feature function forwards to a
 * controller or popup and serves as the default target of the replaceable link of the same
 * purpose, which callers go through with Ask. The links are static, so a replacement holds for the
 * whole program until Reset.
 */
#include "shell/map/LevelsMapLinks.h"
#include "meta/AchievementsController.h"
#include "meta/AchievementsScreenUI.h"
#include "meta/LevelsChestsController.h"
#include "meta/UIDaily7Screen.h"
#include "services/FacebookController.h"
#include "services/PlayFabController.h"
#include "services/UILeaderboardRewardScreen.h"
#include "services/UILeaderboardScreen.h"
#include "shell/UISettingsScreen.h"
#include "store/UIShopScreen.h"

namespace Vantor::Screens::LevelsMap {

namespace {

// Shows a popup (animated, not forced) and gives it the hide callback when there is one.
template <typename Popup>
void ShowPopup(Popup* popup, const LevelsMapLinks::OnHide& onHide) {
    // With no popup instance the request is dropped and onHide is never called, so callers can't
    // rely on the callback to continue their flow.
    if (!popup) return;
    popup->Show(true, false);
    // An empty callback is not handed over, so it can't overwrite one the popup already has.
    if (onHide) popup->OnHide(onHide);
}

}  // namespace

bool LevelsMapLinks::FeatureHasRewardOnLevel(const Words::LevelItemPtr& level) {
    return Pellow::LevelsChests::LevelsChestsController::HasRewardOnLevel(level);
}

bool LevelsMapLinks::FeatureIsLogin() { return Facebook::FacebookController::IsLogin(); }

// Turns the user info reply into a plain optional address, so the map needs to know nothing of the
// social types.
void LevelsMapLinks::FeatureGetUserPictureUrl(PictureAnswer answer) {
    // The closure owns the answer, which keeps it valid however late the reply comes.
    Facebook::FacebookController::GetUserInfo([answer = std::move(answer)](std::optional<Facebook::FBUserInfo> info) {
        // Calling an empty std::function throws, so a caller that passed none is skipped here.
        if (!answer) return;
        // Missing info and an empty address both become nullopt; a caller that receives a string
        // can count on it not being empty.
        if (info && !info->Picture.Data.Url.empty())
            answer(info->Picture.Data.Url);
        else
            answer(std::nullopt);
    });
}

bool LevelsMapLinks::FeatureIsLeaderboardEnable() { return PlayFab::PlayFabController::IsEnable(); }

// Answers false when there is no controller instance, the same as when no reward waits.
bool LevelsMapLinks::FeatureCheckRewardForLeaderboard() {
    auto* playFab = PlayFab::PlayFabController::Instance();
    return playFab && playFab->CheckRewardForLeaderboard();
}

// The caller's callback goes on to the popup, which lets the map continue once the reward screen
// closes.
void LevelsMapLinks::FeatureShowLeaderboardReward(OnHide onHide) {
    ShowPopup(Leaderboard::UILeaderboardRewardScreen::Instance(), onHide);
}

// The nullptr becomes an empty OnHide, so ShowPopup registers no callback.
void LevelsMapLinks::FeatureShowLeaderboard() { ShowPopup(Leaderboard::UILeaderboardScreen::Instance(), nullptr); }

bool LevelsMapLinks::FeatureIsDailyRewardsEnable() { return DailyRewards::UIDaily7Screen::IsEnable(); }

bool LevelsMapLinks::FeatureCanOpenDailyRewards() { return DailyRewards::UIDaily7Screen::CanOpen(); }

void LevelsMapLinks::FeatureShowDailyRewards(OnHide onHide) { ShowPopup(DailyRewards::UIDaily7Screen::Instance(), onHide); }

void LevelsMapLinks::FeatureShowShop() { ShowPopup(Store::UIShopScreen::Instance(), nullptr); }

void LevelsMapLinks::FeatureShowSettings() { ShowPopup(UISettingsScreen::Instance(), nullptr); }

bool LevelsMapLinks::FeatureIsEnableAchievements() { return AchievementsController::IsEnableAchievements(); }

// The achievements button shows its badge for a count above zero and hides it otherwise.
int LevelsMapLinks::FeatureCountRewards() { return AchievementsController::CountRewards(); }

void LevelsMapLinks::FeatureShowAchievements() { ShowPopup(AchievementsScreenUI::Instance(), nullptr); }

// Repeats the default targets given in the class. A new link has to be added here as well, or a
// replacement of it would survive the reset.
void LevelsMapLinks::Reset() {
    HasRewardOnLevel = &FeatureHasRewardOnLevel;
    IsLogin = &FeatureIsLogin;
    GetUserPictureUrl = &FeatureGetUserPictureUrl;
    IsLeaderboardEnable = &FeatureIsLeaderboardEnable;
    CheckRewardForLeaderboard = &FeatureCheckRewardForLeaderboard;
    ShowLeaderboardReward = &FeatureShowLeaderboardReward;
    ShowLeaderboard = &FeatureShowLeaderboard;
    IsDailyRewardsEnable = &FeatureIsDailyRewardsEnable;
    CanOpenDailyRewards = &FeatureCanOpenDailyRewards;
    ShowDailyRewards = &FeatureShowDailyRewards;
    ShowShop = &FeatureShowShop;
    ShowSettings = &FeatureShowSettings;
    IsEnableAchievements = &FeatureIsEnableAchievements;
    CountRewards = &FeatureCountRewards;
    ShowAchievements = &FeatureShowAchievements;
}

}  // namespace Vantor::Screens::LevelsMap
