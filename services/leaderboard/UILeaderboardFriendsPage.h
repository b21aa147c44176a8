#pragma once
// The friends page: asks for a social login first (paying a one-time coin reward for the first
// one), and shows the player's global row in the panel meanwhile.
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/leaderboard/UILeaderboardAchievementPage.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardFriendsPage : public UILeaderboardAchievementPage {
public:
    engine::Ref<engine::CanvasGroup> _leaderboardCanvasGroup;
    engine::Ref<engine::CanvasGroup> _facebookCanvasGroup;
    engine::Ref<engine::CanvasGroup> _blockCanvasGroup;
    engine::Ref<engine::Button> _loginButton;

    void ReloadLeaderboard() override;
    virtual void OnLoginButton();
    virtual void OnFacebookLogin(bool success);
    virtual void AddFacebookLoginReward(bool force);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeBlocker(bool show, float seconds);

    engine::Tween _blockTween;
};

}  // namespace Vantor::Screens::Leaderboard
