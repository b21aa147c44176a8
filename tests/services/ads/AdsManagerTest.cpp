// The ads manager: adapter set-up, interstitials that hold game time, rewarded videos, banner
// states and height, adapter events and bought no-ads.
#include <gtest/gtest.h>

#include <vector>

#include "AdsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
using Analytics::EAnalyticsEvent;

namespace {

// Drives the static AdsManager calls over the scripted adapter and checks what follows: game time,
// bus actions, analytics, logs and banner state. Start() builds the manager and returns the
// adapter's State, which a test uses to refuse shows, to answer a held one or to raise
// notifications. Accepted shows stay pending until Answer() is called, so a test can look at the
// manager before and after a result. The base class resets the manager's statics for each test, so
// listeners are added in the test body.
class AdsManagerTest : public Testing::AdsTestBase {};

}  // namespace

TEST_F(AdsManagerTest, BuildingTheManagerInitialisesTheAdapterAndAppliesTheBannerRule) {
    // Must be set before Start(), because the banner rule runs while the manager is being built.
    PlayerDataManager::CompletedLevels = 5;  // the packed defaults want the banner in the menus
    int shown = 0;
    // Subscribed before Start() as well: the show happens inside it, and a later listener would
    // count 0.
    AdsManager::onBannerShow.Add([&](bool show) { shown += show ? 1 : 0; });
    Start();
    EXPECT_EQ(adapter.initialized, 1);
    EXPECT_TRUE(AdsManager::Instance()->IsInitialized());
    EXPECT_EQ(adapter.bannerShows, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(AdsManager::IsShowBanner());
}

TEST_F(AdsManagerTest, ARefusedInterstitialStopsNoTimeAndIsCountedAsFailed) {
    Start().accept = false;
    std::vector<EAdsShownResult> results;
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { results.push_back(r); }, true);
    // The adapter reports a refusal twice, by calling back with Failed and by returning false. The
    // caller must still hear exactly one result.
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Failed});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Tracked(EAnalyticsEvent::InterstitialShowFailed), 1);
    EXPECT_EQ(Tracked(EAnalyticsEvent::InterstitialShown), 0);
    // ASSERT, because the next check dereferences the last recorded event. Complete is tracked
    // even for a failed show, with the outcome in its "result" parameter.
    ASSERT_EQ(Tracked(EAnalyticsEvent::InterstitialComplete), 1);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*analytics.Last(EAnalyticsEvent::InterstitialComplete), "result")),
              "Failed");
    EXPECT_EQ(actions.Count(EGameAction::Ads_Interstitial_Shown), 0);
    EXPECT_TRUE(world.HasLog("AdsManager -> ShowInterstitial: False"));
}

TEST_F(AdsManagerTest, AnInterstitialHoldsGameTimeUntilItsResultOrFifteenSecondsOfRealTime) {
    Start();
    EAdsShownResult got = EAdsShownResult::Unknown;
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { got = r; }, true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(actions.Count(EGameAction::Ads_Interstitial_Shown), 1);
    EXPECT_EQ(Tracked(EAnalyticsEvent::InterstitialShown), 1);
    // Two seconds is well under the limit, so it is the answer below that restarts time, not the
    // timeout.
    world.Advance(2);
    adapter.Answer(EAdsType::INTERSTITIAL, EAdsShownResult::Shown);
    EXPECT_EQ(got, EAdsShownResult::Shown);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(actions.Count(EGameAction::Ads_Interstitial_Complete), 1);

    // A second show before the first answer restarts the limit.
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, nullptr, false);
    // Counted from the first show: the second comes at 10 s and moves the limit from 15 s to 25 s.
    // At 20 s time is still stopped, and at 25.1 s it runs again although no result has arrived.
    world.Advance(10);
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { got = r; }, false);
    world.Advance(10);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world.Advance(5.1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    adapter.Answer(EAdsType::INTERSTITIAL, EAdsShownResult::Skipped);  // late: still reaches the caller
    EXPECT_EQ(got, EAdsShownResult::Skipped);
    // Still 1 from the first show: the later two passed false as the last argument, so their end
    // is not published on the bus.
    EXPECT_EQ(actions.Count(EGameAction::Ads_Interstitial_Complete), 1);
}

TEST_F(AdsManagerTest, OnlyAWatchedRewardedVideoCompletes) {
    Start();
    struct Case {
        EAdsShownResult result;
        // Decides only whether the completion goes out on the bus. Analytics track a watched video
        // either way, as the first two rows show.
        bool sendSuccess;
        int completeTracked;
        int completePublished;
    };
    const Case cases[] = {
        {EAdsShownResult::Shown, false, 1, 0},
        {EAdsShownResult::Shown, true, 1, 1},
        {EAdsShownResult::Skipped, true, 0, 0},
        {EAdsShownResult::Failed, true, 0, 0},
    };
    for (const Case& c : cases) {
        // The recorders accumulate, so without clearing them the counts of one case would run into
        // the next.
        actions.Clear();
        analytics.Clear();
        EAdsShownResult got = EAdsShownResult::Unknown;
        AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Game_Coins, [&](EAdsShownResult r) { got = r; }, c.sendSuccess);
        EXPECT_EQ(actions.Count(EGameAction::Ads_Reward_Shown), 1);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // no time stop for rewarded videos
        adapter.Answer(EAdsType::REWARDED_VIDEO, c.result);
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(Tracked(EAnalyticsEvent::RewardedComplete), c.completeTracked) << ToString(c.result);
        EXPECT_EQ(actions.Count(EGameAction::Ads_Reward_Complete), c.completePublished) << ToString(c.result);
    }
}

TEST_F(AdsManagerTest, WithoutAManagerNothingIsReadyAndTheBannerStateStays) {
    // There is no Start() here, so these static calls run with no manager instance behind them.
    EXPECT_FALSE(AdsManager::IsReadyBannerAd(EAdsPlacement::Banner_Bottom));
    EAdsShownResult got = EAdsShownResult::Unknown;
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_LuckyWheel_Spin, [&](EAdsShownResult r) { got = r; }, true);
    // The caller gets its answer within the call, so code waiting for a reward is not left hanging
    // when advertising never started.
    EXPECT_EQ(got, EAdsShownResult::Failed);
    EXPECT_TRUE(world.HasLog("AdsManager -> RewardedVideo"));
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    EXPECT_FALSE(AdsManager::IsShowBanner());
    EXPECT_TRUE(analytics.calls.empty());
    EXPECT_TRUE(actions.entries.empty());
}

TEST_F(AdsManagerTest, BannerStatesFollowShowsHidesAndLoads) {
    Start();
    std::vector<bool> events;
    AdsManager::onBannerShow.Add([&](bool show) { events.push_back(show); });
    // The order is wanted, hidden, still to be shown. The first two can be true together: a popup
    // hides a banner that remains wanted.
    auto state = [] { return std::vector<bool>{AdsManager::IsShowBanner(), AdsManager::IsHideBanner(), AdsManager::NeedShowBanner()}; };
    auto expect = [&](const char* what, bool show, bool hide, bool need, int adapterShows) {
        EXPECT_EQ(state(), (std::vector<bool>{show, hide, need})) << what;
        EXPECT_EQ(adapter.bannerShows, adapterShows) << what;
    };
    // CompletedLevels is 0 in this test, so Start() has not shown a banner and there is nothing to
    // hide.
    AdsManager::HideBanner(true);
    expect("hide while not wanted", false, false, false, 0);
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    expect("shown", true, false, false, 1);
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    expect("shown again: nothing", true, false, false, 1);
    AdsManager::HideBanner(false);
    expect("hidden by a popup", true, true, false, 1);
    // One hide after two HideBanner calls: the earlier one, with no banner wanted, did not reach
    // the adapter.
    EXPECT_EQ(adapter.bannerHides, 1);
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, false);
    expect("the popup closed", true, false, false, 2);
    adapter.accept = false;
    AdsManager::HideBanner(true);
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    // A refusal does not drop the request. The banner stays wanted and is marked as still to be
    // shown, which lets a later load retry it.
    expect("refused: pending", true, false, true, 3);
    adapter.accept = true;
    adapter.adapter->OnAdLoaded(EAdsType::INTERSTITIAL);
    expect("another kind loaded", true, false, true, 3);
    // Only a load of the banner kind triggers the retry, seen as the fourth show on the adapter.
    adapter.adapter->OnAdLoaded(EAdsType::BANNER);
    expect("a banner loaded: shown", true, false, false, 4);
    AdsManager::HideBanner(true);
    expect("hidden for good", false, true, false, 4);
    // Not every step raises the event: the adapter gets four shows and a wanted banner is hidden
    // three times, yet only five events arrive.
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(AdsManagerTest, AHideAnswersAPendingBannerShowWithSkipped) {
    Start();
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, false);
    AdsManager::HideBanner(false);
    // ShowBanner takes no callback from its caller, so the log is where the result can be seen.
    EXPECT_TRUE(world.HasLog("AdsManager -> OnShowBanner: Skipped"));
}

TEST_F(AdsManagerTest, AdapterNotificationsBecomeTheManagersEvents) {
    Start();
    std::vector<std::string> seen;
    AdsManager::onAdOpening.Add([&] { seen.push_back("opening"); });
    AdsManager::onAdClosed.Add([&] { seen.push_back("closed"); });
    AdsManager::onAdLoaded.Add([&](EAdsType type) { seen.push_back("loaded " + ToString(type)); });
    // State::adapter points at the live adapter owned by the manager, so raising its events here
    // takes the same path as a real notification.
    adapter.adapter->OnAdOpened(EAdsType::REWARDED_VIDEO);
    adapter.adapter->OnAdClosed(EAdsType::REWARDED_VIDEO);
    adapter.adapter->OnAdLoaded(EAdsType::REWARDED_VIDEO);
    EXPECT_EQ(seen, (std::vector<std::string>{"opening", "closed", "loaded REWARDED_VIDEO"}));
}

TEST_F(AdsManagerTest, BuyingNoAdsHidesTheBannerAtOnce) {
    PlayerDataManager::CompletedLevels = 5;
    Start();
    // ASSERT, because without a visible banner the checks below would pass without proving
    // anything.
    ASSERT_TRUE(AdsManager::IsShowBanner());
    ApplicationController::PlayerDataManager().SetBoughtNoAds(true);  // publishes Player_HasNoAds
    EXPECT_FALSE(AdsManager::IsShowBanner());
    // A repeated notification must leave the banner hidden rather than toggle it.
    AdsManager::Instance()->OnChangeHasNoAds(true);
    EXPECT_FALSE(AdsManager::IsShowBanner());
}

TEST_F(AdsManagerTest, TheBannerHeightFollowsTheScreenDensity) {
    // The values fit dpi * 50 / 160, rounded, plus 3: 160 gives 50 + 3 = 53. A half goes to the
    // even neighbour, so 8 gives 2.5, then 2 + 3 = 5, while 24 gives 7.5, then 8 + 3 = 11. No
    // manager is needed for this call.
    const std::pair<float, float> cases[] = {{160, 53}, {480, 153}, {0, 3}, {8, 5} /* 2.5 rounds to even */, {24, 11}};
    for (const auto& [dpi, height] : cases) {
        engine::Screen::SetDpi(dpi);
        EXPECT_EQ(AdsManager::GetBannerHeight(), height) << dpi;
    }
}
