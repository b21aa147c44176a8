#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Vantor::Screens::LevelsMap {

// The map's menu bar: back to the main menu, settings, shop, daily rewards and leaderboard; on
// entering the map it opens a pending daily reward, then a pending leaderboard reward.
class UILevelsMapMenu : public engine::Behaviour {
public:
    struct Buttons {
        engine::Button* backButton = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* shopButton = nullptr;
        engine::Button* dailyRewardsButton = nullptr;
        engine::Button* leaderboardButton = nullptr;
    };
    void Setup(const Buttons& buttons);

    virtual void CheckScreens();
    virtual void CheckButtons();
    // Opens a pending reward popup; true when one was opened.
    virtual bool CheckRewardsScreens();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Feedback();
    void OnBackClick();
    void OnSettingsClick();
    void OnShopClick();
    void OnDailyRewardsClick();
    void OnLeaderboardClick();

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _dailyRewardsButton;
    engine::Ref<engine::Button> _leaderboardButton;
};

}  // namespace Vantor::Screens::LevelsMap
