// Advertising through the ads manager: no service, shown ads announced and called back, banner
// retries and rule, and game time held during an interstitial.
#include <gtest/gtest.h>

#include <memory>

#include "ScriptedAdsService.h"
#include "tests/services/ads/AdsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerDataManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItem.h"
#include "services/AdsBannerController.h"
#include "services/AdsConfigs.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
using RemoteConfigs::ERemoteConfigKey;

namespace {

// The ads manager with no service, or with the scripted one of tests/services.
class AdsTest : public Testing::AdsTestBase {};

}  // namespace

TEST_F(AdsTest, WithoutAServiceNothingIsReadyAndEveryShowFails) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    int opened = 0;
    AdsManager::onAdOpening.Add([&] { ++opened; });
    EXPECT_FALSE(AdsManager::IsReadyRewardedAd(EAdsPlacement::Rewarded_Game_Coins));
    EXPECT_FALSE(AdsManager::IsReadyInterstitialAd(EAdsPlacement::Interstitial_LevelEnd));
    std::vector<EAdsShownResult> results;
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Game_Coins, [&](EAdsShownResult r) { results.push_back(r); }, true);
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { results.push_back(r); }, true);
    EXPECT_EQ(results, (std::vector<EAdsShownResult>{EAdsShownResult::Failed, EAdsShownResult::Failed}));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(actions.entries.empty());
    Ads::AdsConfigs configs;
    configs.Initialize();
    EXPECT_FALSE(AdsManager::HasAdsService());
    EXPECT_TRUE(world.HasLog("AdsConfigs -> Initialize"));
}

TEST_F(AdsTest, AShownAdvertisementIsAnnouncedAndCalledBack) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    auto& ads = Testing::ScriptedAdsService::Install();
    int opened = 0, closed = 0;
    AdsManager::onAdOpening.Add([&] { ++opened; });
    AdsManager::onAdClosed.Add([&] { ++closed; });
    struct Case {
        bool rewarded;
        EAdsShownResult result;
        bool sendSuccess;
        std::vector<EGameAction> published;
    };
    const Case cases[] = {
        {true, EAdsShownResult::Shown, true, {EGameAction::Ads_Reward_Shown, EGameAction::Ads_Reward_Complete}},
        {true, EAdsShownResult::Shown, false, {EGameAction::Ads_Reward_Shown}},
        {true, EAdsShownResult::Skipped, true, {EGameAction::Ads_Reward_Shown}},
        {false, EAdsShownResult::Shown, false, {EGameAction::Ads_Interstitial_Shown}},
        {false, EAdsShownResult::Shown, true, {EGameAction::Ads_Interstitial_Shown, EGameAction::Ads_Interstitial_Complete}},
        // A started show is announced whatever its end.
        {false, EAdsShownResult::Failed, true, {EGameAction::Ads_Interstitial_Shown}},
    };
    for (const auto& c : cases) {
        actions.Clear();
        ads.result = c.result;
        EAdsShownResult got = EAdsShownResult::Unknown;
        const auto callback = [&](EAdsShownResult r) { got = r; };
        if (c.rewarded) AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Default, callback, c.sendSuccess);
        else AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, callback, c.sendSuccess);
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(actions.Actions(), c.published);
    }
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(closed, 6);
    ads.rewardedReady = false;
    EAdsShownResult got = EAdsShownResult::Unknown;
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Default, [&](EAdsShownResult r) { got = r; }, true);
    EXPECT_EQ(got, EAdsShownResult::Failed);
    EXPECT_EQ(opened, 6);
}

TEST_F(AdsTest, ARefusedBannerIsRetriedWhenOneLoads) {
    auto& ads = Testing::ScriptedAdsService::Install();
    ads.bannerAccepted = false;
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    EXPECT_TRUE(AdsManager::IsShowBanner());
    EXPECT_TRUE(world.HasLog("AdsManager -> ShowBanner: False"));
    ads.bannerAccepted = true;
    AdsManager::OnBannerLoaded();
    EXPECT_EQ(ads.bannerShows, 2);
    AdsManager::OnBannerLoaded();
    EXPECT_EQ(ads.bannerShows, 2);  // nothing pending any more
}

TEST_F(AdsTest, TheBannerRuleForMenusAndLevels) {
    ApplicationController::PlayerDataManager();
    // Packed defaults: banner on, minimum level 1_10, two levels completed since start-up.
    EXPECT_FALSE(Ads::AdsBannerController::CheckShowAdsBanner(nullptr, true));  // no service
    auto& ads = Testing::ScriptedAdsService::Install();
    EXPECT_FALSE(Ads::AdsBannerController::CheckShowAdsBanner(nullptr, false));
    PlayerDataManager::CompletedLevels = 2;
    EXPECT_TRUE(Ads::AdsBannerController::CheckShowAdsBanner(nullptr, false));
    EXPECT_FALSE(Ads::AdsBannerController::CheckShowAdsBanner(Level(1, 9), false));  // below the minimum level
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::ads_banner_active));
    EXPECT_TRUE(Ads::AdsBannerController::CheckShowAdsBanner(Level(1, 10), true));
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::ads_banner_active));
    EXPECT_TRUE(AdsManager::IsShowBanner());
    EXPECT_EQ(ads.bannerShows, 1);
    EXPECT_TRUE(Ads::AdsBannerController::CheckShowAdsBanner(Level(1, 2), false));  // reached once: levels alone decide
    Remote(ERemoteConfigKey::ads_banner_enable, "false");
    EXPECT_FALSE(Ads::AdsBannerController::CheckShowAdsBanner(Level(1, 12), true));
    EXPECT_FALSE(AdsManager::IsShowBanner());
    Remote(ERemoteConfigKey::ads_banner_enable, "true");
    ApplicationController::PlayerDataManager().SetBoughtNoAds(true);
    EXPECT_FALSE(Ads::AdsBannerController::CheckShowAdsBanner(Level(1, 12), false));
}

TEST_F(AdsTest, GameTimeStandsStillDuringAnInterstitialForAtMostFifteenSeconds) {
    auto& ads = Testing::ScriptedAdsService::Install();
    ads.holdResult = true;
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, nullptr, false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ads.Release();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, nullptr, false);
    world.Advance(14.5);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world.Advance(0.6);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ads.Release();  // the late answer leaves time running
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
