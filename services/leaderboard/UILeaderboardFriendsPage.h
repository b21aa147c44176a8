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
    struct Parts : UILeaderboardAchievementPage::Parts {
        engine::CanvasGroup* leaderboardCanvasGroup = nullptr;
        engine::CanvasGroup* facebookCanvasGroup = nullptr;  // the login offer
        engine::CanvasGroup* blockCanvasGroup = nullptr;     // over the page while a login runs
        engine::Button* loginButton = nullptr;
    };
    void Setup(const Parts& parts);

    void ReloadLeaderboard() override;
    virtual void OnLoginButton();
    virtual void OnFacebookLogin(bool success);
    virtual void AddFacebookLoginReward(bool force);

    engine::CanvasGroup* LeaderboardCanvasGroup() const { return _leaderboardCanvasGroup.Get(); }
    engine::CanvasGroup* FacebookCanvasGroup() const { return _facebookCanvasGroup.Get(); }
    engine::CanvasGroup* BlockCanvasGroup() const { return _blockCanvasGroup.Get(); }
    engine::Button* LoginButton() const { return _loginButton.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeBlocker(bool show, float seconds);

    engine::Ref<engine::CanvasGroup> _leaderboardCanvasGroup;
    engine::Ref<engine::CanvasGroup> _facebookCanvasGroup;
    engine::Ref<engine::CanvasGroup> _blockCanvasGroup;
    engine::Ref<engine::Button> _loginButton;
    engine::Tween _blockTween;
};

}  // namespace Vantor::Screens::Leaderboard
