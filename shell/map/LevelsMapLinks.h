#pragma once
// What the levels map asks of the reward, social, leaderboard, shop, settings and tasks features.
// Each link calls the feature itself unless replaced (tests replace them); Reset puts the
// features back.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::LevelsMap {

class LevelsMapLinks {
public:
    using OnHide = std::function<void()>;
    using PictureAnswer = std::function<void(std::optional<std::string>)>;

    static bool FeatureHasRewardOnLevel(const Words::LevelItemPtr& level);
    static bool FeatureIsLogin();
    static void FeatureGetUserPictureUrl(PictureAnswer answer);
    static bool FeatureIsLeaderboardEnable();
    static bool FeatureCheckRewardForLeaderboard();
    static void FeatureShowLeaderboardReward(OnHide onHide);
    static void FeatureShowLeaderboard();
    static bool FeatureIsDailyRewardsEnable();
    static bool FeatureCanOpenDailyRewards();
    static void FeatureShowDailyRewards(OnHide onHide);
    static void FeatureShowShop();
    static void FeatureShowSettings();
    static bool FeatureIsEnableAchievements();
    static int FeatureCountRewards();
    static void FeatureShowAchievements();

    // Level chests: the level carries a chest.
    static inline std::function<bool(const Words::LevelItemPtr&)> HasRewardOnLevel = &FeatureHasRewardOnLevel;
    // Social login: logged in; the profile picture address (nullopt without one).
    static inline std::function<bool()> IsLogin = &FeatureIsLogin;
    static inline std::function<void(PictureAnswer)> GetUserPictureUrl = &FeatureGetUserPictureUrl;
    // Weekly leaderboard: switched on; an unclaimed reward waits; the popups (a hide callback
    // replaces the popup's one-shot callback when given).
    static inline std::function<bool()> IsLeaderboardEnable = &FeatureIsLeaderboardEnable;
    static inline std::function<bool()> CheckRewardForLeaderboard = &FeatureCheckRewardForLeaderboard;
    static inline std::function<void(OnHide)> ShowLeaderboardReward = &FeatureShowLeaderboardReward;
    static inline std::function<void()> ShowLeaderboard = &FeatureShowLeaderboard;
    // Seven-day daily rewards: switched on; a chest can open; the popup.
    static inline std::function<bool()> IsDailyRewardsEnable = &FeatureIsDailyRewardsEnable;
    static inline std::function<bool()> CanOpenDailyRewards = &FeatureCanOpenDailyRewards;
    static inline std::function<void(OnHide)> ShowDailyRewards = &FeatureShowDailyRewards;
    // Shop and settings popups.
    static inline std::function<void()> ShowShop = &FeatureShowShop;
    static inline std::function<void()> ShowSettings = &FeatureShowSettings;
    // Tasks and achievements: switched on; rewards waiting to be claimed; the popup.
    static inline std::function<bool()> IsEnableAchievements = &FeatureIsEnableAchievements;
    static inline std::function<int()> CountRewards = &FeatureCountRewards;
    static inline std::function<void()> ShowAchievements = &FeatureShowAchievements;

    // The answer of a link; "off" (false, 0, nothing) for a link set to none.
    template <typename R, typename... Params, typename... Args>
    static R Ask(const std::function<R(Params...)>& link, Args&&... args) {
        if (link) return link(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    static void Reset();
};

}  // namespace Vantor::Screens::LevelsMap
