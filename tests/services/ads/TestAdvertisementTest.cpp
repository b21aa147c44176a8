// The test advertisement: rewarded videos paid only when watched, interstitials that hold game
// time, failed shows, and the banner and its layout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "sdk/ads/TestAdsSdk.h"
#include "services/ads/AppodealAdsManager.h"

using namespace Vantor;
using sdk::ads::TestAdOverlay;
using sdk::ads::TestAdsSdk;

// The whole path of the desktop game: the ads manager over the mediation adapter over the local
// test advertisements, in the test world with its fake clock.
namespace {

// Each test asks the static ads manager for a show, moves the world's time past the load, fade and
// play lengths, and then compares the results in the order they came. The constructor installs a
// manager and waits one load time so that a test begins with ads ready; the last test replaces the
// manager and the SDK to begin without them. The fixture keeps its own pointer to the SDK, which
// is how it reaches the overlay's button and the banner behind the manager.
class TestAdvertisementTest : public Testing::AdsTestBase {
protected:
    TestAdvertisementTest() {
        // Members are initialised before this body runs, so sdk already exists here although it is
        // declared further down.
        AdsManager::Create(std::make_unique<Ads::AppodealAdsManager>("", false, sdk));
        world.Advance(TestAdsSdk::LoadSeconds);
    }
    // Taps the first button found under the overlay, so it may be called only while an ad is on
    // screen.
    void TapSkip() { world.Tap(sdk->Overlay()->GetGameObject()->GetComponentInChildren<engine::Button>()->GetGameObject()); }

    std::shared_ptr<TestAdsSdk> sdk = std::make_shared<TestAdsSdk>();
    std::vector<EAdsShownResult> results;
    // The callback holds a raw pointer to the fixture and must not run after it is gone. All shows
    // of a test append to one list, so their order can be checked as well.
    AdsManager::ShownCallback Record() {
        return [this](EAdsShownResult r) { results.push_back(r); };
    }
};

}  // namespace

TEST_F(TestAdvertisementTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    ASSERT_TRUE(AdsManager::IsReadyRewardedAd(EAdsPlacement::Rewarded_Game_Coins));
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Game_Coins, Record(), false);
    world.Advance(2);
    TapSkip();
    world.Advance(TestAdOverlay::FadeSeconds);
    world.Step();
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Skipped});
    EXPECT_FALSE(AdsManager::IsReadyRewardedAd(EAdsPlacement::Rewarded_Game_Coins));  // the next one is loading

    world.Advance(TestAdsSdk::LoadSeconds);
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Game_Coins, Record(), false);
    // A full play is the ad's length plus a fade at each end; the extra 0.1 keeps the clock off
    // the exact boundary. The list was not cleared, so the earlier Skipped still comes first.
    world.Advance(TestAdsSdk::RewardedSeconds + 2 * TestAdOverlay::FadeSeconds + 0.1);
    EXPECT_EQ(results, (std::vector<EAdsShownResult>{EAdsShownResult::Skipped, EAdsShownResult::Shown}));
}

TEST_F(TestAdvertisementTest, AnInterstitialHoldsGameTimeWhileItIsOnScreen) {
    int opened = 0, closed = 0;
    AdsManager::onAdOpening.Add([&] { ++opened; });
    AdsManager::onAdClosed.Add([&] { ++closed; });
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, Record(), true);
    // Time stops inside the show call itself, before any frame has run; the opening event is
    // checked only after a frame.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world.Step();
    EXPECT_EQ(opened, 1);
    // The ad has to run to its end while TimeScale is 0, so its timing cannot depend on scaled
    // game time.
    world.Advance(TestAdsSdk::InterstitialSeconds + 2 * TestAdOverlay::FadeSeconds);
    world.Step();
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Shown});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(actions.Count(EGameAction::Ads_Interstitial_Complete), 1);
}

TEST_F(TestAdvertisementTest, AShowThatCannotStartFails) {
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, Record(), true);
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Chest_Double, Record(), false);  // one ad at a time
    world.Step();
    // The single entry belongs to the rewarded video: the interstitial is still on screen and has
    // not reported yet.
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Failed});
    EXPECT_EQ(Tracked(Analytics::EAnalyticsEvent::RewardedShowFailed), 1);
}

TEST_F(TestAdvertisementTest, TheBannerShowsWithTheGameEventAndTheHeightLayoutsReserve) {
    std::vector<bool> events;
    AdsManager::onBannerShow.Add([&](bool show) { events.push_back(show); });
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    ASSERT_NE(sdk->Banner(), nullptr);
    EXPECT_FALSE(AdsManager::NeedShowBanner());
    EXPECT_EQ(AdsManager::GetBannerHeight(), static_cast<float>(TestAdsSdk::BannerHeightPixels() + 3));
    AdsManager::HideBanner(false);  // a popup
    EXPECT_EQ(sdk->Banner(), nullptr);
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, false);
    EXPECT_NE(sdk->Banner(), nullptr);
    AdsManager::HideBanner(true);
    // Four calls give two events. The first show and the last hide pass true and are heard; the
    // popup's hide and show pass false and stay silent.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(TestAdvertisementTest, ABannerAskedForBeforeItLoadedShowsWhenItLoads) {
    // The constructor's manager has already loaded its ads, so both it and the SDK are replaced,
    // and no time passes before the banner is asked for.
    AdsManager::ResetStaticsForTests();
    sdk = std::make_shared<TestAdsSdk>();
    AdsManager::Create(std::make_unique<Ads::AppodealAdsManager>("", false, sdk));
    std::vector<bool> events;
    AdsManager::onBannerShow.Add([&](bool show) { events.push_back(show); });
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    EXPECT_TRUE(AdsManager::NeedShowBanner());
    world.Advance(TestAdsSdk::LoadSeconds + 0.05);
    EXPECT_NE(sdk->Banner(), nullptr);
    EXPECT_FALSE(AdsManager::NeedShowBanner());
    // One event comes with the request and another by the time the banner has loaded, so a
    // listener has to accept true twice in a row.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
}
