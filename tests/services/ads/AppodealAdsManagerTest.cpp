// The mediation adapter: set-up and targeting, network limits and groups, placement names,
// readiness, results on a later frame, banners and focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AdsTestWorld.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevUI.h"
#include "engine/core/Time.h"
#include "foundation/MonoBehaviourManager.h"
#include "sdk/ads/AdsSdkService.h"
#include "sdk/ads/FakeAdsSdk.h"
#include "services/AdsConfigs.h"
#include "services/ads/AppodealAdsManager.h"

using namespace Vantor;
using Ads::AppodealAdsManager;
using Ads::EAdsGroup;
using RemoteConfigs::ERemoteConfigKey;
using sdk::ads::AdType;
using sdk::ads::FakeAdsSdk;

namespace {

// Exercises AppodealAdsManager against a fake SDK that records the calls it receives and exposes
// the listeners registered with it. A test sets remote values, calls Make() and Initialize(), then
// plays the SDK's part by calling those listeners. Results and events are posted to the main
// thread, so world.Step() must run before they can be checked. The last two tests bring in
// AdsManager as well, since regained focus depends on its banner state and AdsConfigs builds the
// whole chain.
class AppodealAdsManagerTest : public Testing::AdsTestBase {
protected:
    // Does not initialise the adapter, so a test can still prepare its settings. The reference is
    // valid until the next Make(), which replaces the adapter.
    AppodealAdsManager& Make(bool debug = false) {
        adapter_ = std::make_unique<AppodealAdsManager>("app-key", debug, sdk);
        return *adapter_;
    }

    // Shared with the adapter, so the test can inspect calls and fire notifications on the very
    // object the adapter uses.
    std::shared_ptr<FakeAdsSdk> sdk = std::make_shared<FakeAdsSdk>();
    std::unique_ptr<AppodealAdsManager> adapter_;
    std::vector<EAdsShownResult> results;
    // Appends instead of overwriting, so a callback that is wrongly answered twice shows up as a
    // second entry.
    Ads::BaseAdsAdapter::ShownCallback Record() {
        return [this](EAdsShownResult r) { results.push_back(r); };
    }
};

}  // namespace

TEST_F(AppodealAdsManagerTest, InitialisationConfiguresStartsAndListens) {
    Remote(ERemoteConfigKey::ab_test_group_name, "group_b");
    Make(true).Initialize();
    EXPECT_EQ(sdk->logLevel, sdk::ads::AdsLogLevel::Debug);
    EXPECT_EQ(sdk->settings, (std::vector<std::string>{"bannerAnimation=off", "bannerBackground=off", "smartBanners=off",
                                                       "locationCheck=off", "storageCheck=off", "muteVideosIfCallsMuted=on"}));
    EXPECT_TRUE(sdk->disabledNetworks.empty());  // the default group keeps every network
    // The test group name travels to the SDK as the "keywords" entry.
    EXPECT_EQ(sdk->extraData, (std::vector<std::pair<std::string, std::string>>{{"keywords", "group_b"}}));
    ASSERT_EQ(sdk->initializations.size(), 1u);
    EXPECT_EQ(sdk->initializations[0].appKey, "app-key");
    EXPECT_EQ(sdk->initializations[0].adTypes, 135);
    EXPECT_TRUE(sdk->initializations[0].hasConsent);
    // Listeners exist in the fake only after this registration, so tests that fire notifications
    // call Initialize() first.
    EXPECT_EQ(sdk->registrations, (std::vector<std::string>{"interstitial", "rewarded", "banner"}));
}

TEST_F(AppodealAdsManagerTest, WithoutTargetingDataNoExtraDataIsSet) {
    // An empty group name must add no entry at all, not a "keywords" entry with an empty value.
    Remote(ERemoteConfigKey::ab_test_group_name, "");
    Make().Initialize();
    EXPECT_EQ(sdk->logLevel, sdk::ads::AdsLogLevel::None);
    EXPECT_TRUE(sdk->extraData.empty());
}

TEST_F(AppodealAdsManagerTest, TheDeveloperSwitchLimitsTheNetworksAtInitialisation) {
    DebugProperties::AdsGroup.SetValue(EAdsGroup::APPODEAL);
    Make().Initialize();
    // The switch is static and would carry over into other tests, so it is put back before the
    // checks.
    DebugProperties::AdsGroup.SetValue(EAdsGroup::ALL);
    // 30 networks less the two that the group keeps.
    EXPECT_EQ(sdk->disabledNetworks.size(), 28u);
    EXPECT_EQ(std::count(sdk->disabledNetworks.begin(), sdk->disabledNetworks.end(), "appodealx"), 0);
    EXPECT_EQ(sdk->disabledNetworks.front(), "adcolony");
}

TEST_F(AppodealAdsManagerTest, AGroupKeepsOnlyItsNetworks) {
    struct Case {
        EAdsGroup group;
        // Together with the kept names this pins down the list: the size is 30 less the kept
        // networks, and none of those may appear in it.
        size_t disabled;
        std::vector<std::string_view> kept;
    };
    const Case cases[] = {
        {EAdsGroup::ALL, 0, {}},
        {EAdsGroup::NONE, 30, {}},
        {EAdsGroup::APPODEAL, 28, {"appodeal", "appodealx"}},
        {EAdsGroup::ADMOB, 29, {"admob"}},
        {EAdsGroup::ENGINE_ADS, 29, {"engine_ads"}},
    };
    for (const Case& c : cases) {
        const auto disabled = AppodealAdsManager::NetworksToDisable(c.group);
        EXPECT_EQ(disabled.size(), c.disabled) << ToString(c.group);
        for (std::string_view kept : c.kept)
            EXPECT_EQ(std::count(disabled.begin(), disabled.end(), kept), 0) << kept;
        if (c.group == EAdsGroup::NONE) {
            // Disabling everything must return the full list in its own order. This form of
            // std::equal takes its length from the first range, so it relies on the size check
            // above.
            EXPECT_TRUE(std::equal(disabled.begin(), disabled.end(), AppodealAdsManager::AdsNetworks().begin()));
        }
    }
}

TEST_F(AppodealAdsManagerTest, PlacementsResolveToTheirNamesUnlessARemoteValueRenamesThem) {
    // Names are looked up at the time of the call, and GetPlacement is static, so no adapter has
    // to be built for the new name to apply.
    Remote(ERemoteConfigKey::ads_placement_rewarded_chest_double, "chest_x2_b");
    const std::pair<EAdsPlacement, std::string> cases[] = {
        {EAdsPlacement::Default, "default"},
        {EAdsPlacement::Interstitial_LevelEnd, "interstitial_level_end"},
        {EAdsPlacement::Rewarded_LuckyWheel_Spin, "rewarded_video_daily_spin"},
        {EAdsPlacement::Rewarded_Game_Coins, "rewarded_game_coins"},
        {EAdsPlacement::Rewarded_Chest_Double, "chest_x2_b"},
        {EAdsPlacement::Banner_Bottom, "banner_bot_game"},
        {EAdsPlacement::Interstitial_Default, ""},
        {EAdsPlacement::Rewarded_Default, ""},
    };
    for (const auto& [placement, name] : cases) EXPECT_EQ(AppodealAdsManager::GetPlacement(placement), name) << ToString(placement);
}

TEST_F(AppodealAdsManagerTest, ReadinessNeedsALoadedAdThatMayShowAtThePlacement) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    EXPECT_FALSE(ads.CanReward(EAdsPlacement::Rewarded_Game_Coins));
    sdk->loaded[AdType::REWARDED_VIDEO] = true;
    EXPECT_TRUE(ads.CanReward(EAdsPlacement::Rewarded_Game_Coins));
    // The SDK is asked about the specific placement by name, not just about the kind of ad.
    EXPECT_EQ(sdk->readinessQueries.back(), (std::pair<int, std::string>{AdType::REWARDED_VIDEO, "rewarded_game_coins"}));
    // The ad is still loaded here: the placement's own permission is enough to refuse it.
    sdk->canShow[AdType::REWARDED_VIDEO] = false;
    EXPECT_FALSE(ads.CanReward(EAdsPlacement::Rewarded_Game_Coins));
    sdk->loaded[AdType::BANNER] = true;
    // Readiness is asked for BANNER although the show itself uses BANNER_BOTTOM. Asking with the
    // show's kind would miss the loaded flag set above.
    EXPECT_TRUE(ads.CanBanner(EAdsPlacement::Banner_Bottom));  // asked as the banner kind
    EXPECT_FALSE(ads.CanInterstitial(EAdsPlacement::Interstitial_LevelEnd));
}

TEST_F(AppodealAdsManagerTest, ResultsComeFromTheNotificationsOnALaterFrame) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    struct Case {
        const char* what;
        bool rewarded;
        // Looks up the listener when it is called, so the one registered by Initialize() is used.
        std::function<void()> notify;
        EAdsShownResult expected;
    };
    const Case cases[] = {
        {"interstitial closed", false, [this] { sdk->interstitial->onInterstitialClosed(); }, EAdsShownResult::Shown},
        {"interstitial show failed", false, [this] { sdk->interstitial->onInterstitialShowFailed(); }, EAdsShownResult::Failed},
        {"video closed after its end", true, [this] { sdk->rewarded->onRewardedVideoClosed(true); }, EAdsShownResult::Shown},
        {"video closed before its end", true,
         [this] {
             // The flag given to the close decides the result: even after a Finished notification,
             // a close with false still counts as Skipped.
             sdk->rewarded->onRewardedVideoFinished(1, "coins");  // only logs
             sdk->rewarded->onRewardedVideoClosed(false);
         },
         EAdsShownResult::Skipped},
        {"video show failed", true, [this] { sdk->rewarded->onRewardedVideoShowFailed(); }, EAdsShownResult::Failed},
    };
    for (const Case& c : cases) {
        results.clear();
        const bool started = c.rewarded ? ads.ShowReward(EAdsPlacement::Rewarded_Game_Coins, Record())
                                        : ads.ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, Record());
        EXPECT_TRUE(started) << c.what;
        c.notify();
        EXPECT_TRUE(results.empty()) << c.what;  // posted to the main thread
        // Runs the posted work. A caller is therefore never answered from inside the SDK's own
        // notification.
        world.Step();
        EXPECT_EQ(results, std::vector<EAdsShownResult>{c.expected}) << c.what;
        // The first result used up the stored callback, so a repeated notification finds none and
        // cannot pay a reward twice.
        c.notify();  // a result with no pending show is ignored
        world.Step();
        EXPECT_EQ(results.size(), 1u) << c.what;
    }
    EXPECT_EQ(sdk->shows.front(), (std::pair<int, std::string>{AdType::INTERSTITIAL, "interstitial_level_end"}));
}

TEST_F(AppodealAdsManagerTest, EveryShowIsAnsweredAndTheAdOnScreenKeepsItsOwnCallback) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    sdk->acceptShows = false;
    EXPECT_FALSE(ads.ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, Record()));
    // A refusal is reported through both the return value and the callback, and the callback is
    // checked after a frame, like any other result.
    world.Step();
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Failed});

    // A rewarded video on screen, and a second show that the SDK refuses: the refused one fails,
    // the video watched to the end still pays its own caller.
    sdk->acceptShows = true;
    // Separate lists, because what matters here is which caller gets which result.
    std::vector<EAdsShownResult> onScreen, refused;
    EXPECT_TRUE(ads.ShowReward(EAdsPlacement::Rewarded_Game_Coins, [&](EAdsShownResult r) { onScreen.push_back(r); }));
    sdk->acceptShows = false;
    EXPECT_FALSE(
        ads.ShowReward(EAdsPlacement::Rewarded_Chest_Double, [&](EAdsShownResult r) { refused.push_back(r); }));
    world.Step();
    EXPECT_EQ(refused, std::vector<EAdsShownResult>{EAdsShownResult::Failed});
    // The refused show must not overwrite or use up the callback of the video still on screen. If
    // it did, the viewer would lose the reward.
    EXPECT_TRUE(onScreen.empty());
    sdk->rewarded->onRewardedVideoClosed(true);
    world.Step();
    EXPECT_EQ(onScreen, std::vector<EAdsShownResult>{EAdsShownResult::Shown});

    // A show that the SDK takes in place of a waiting one: the replaced caller hears Failed at once.
    sdk->acceptShows = true;
    results.clear();
    std::vector<EAdsShownResult> replaced;
    ads.ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { replaced.push_back(r); });
    ads.ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, Record());
    // The replaced caller has its answer before the new ad closes, so it does not wait for a
    // result that belongs to another show.
    world.Step();
    EXPECT_EQ(replaced, std::vector<EAdsShownResult>{EAdsShownResult::Failed});
    sdk->interstitial->onInterstitialClosed();
    world.Step();
    // The close goes to the second caller only, as the first was already answered.
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Shown});
    EXPECT_EQ(replaced.size(), 1u);  // answered once
}

TEST_F(AppodealAdsManagerTest, ABannerHideAnswersItsPendingShowWithSkipped) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    // An accepted banner leaves its callback waiting, and here it is the hide that settles it,
    // with Skipped rather than Failed.
    EXPECT_TRUE(ads.ShowBanner(EAdsPlacement::Banner_Bottom, Record()));
    EXPECT_EQ(sdk->shows.back(), (std::pair<int, std::string>{AdType::BANNER_BOTTOM, "banner_bot_game"}));
    ads.HideBanner();
    world.Step();
    EXPECT_EQ(results, std::vector<EAdsShownResult>{EAdsShownResult::Skipped});
    EXPECT_EQ(sdk->hides, std::vector<int>{AdType::BANNER_BOTTOM});
}

TEST_F(AppodealAdsManagerTest, OpenedClosedAndLoadedArePostedWithTheirKind) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    std::vector<std::string> seen;
    ads.onAdOpened.Add([&](EAdsType t) { seen.push_back("opened " + ToString(t)); });
    ads.onAdClosed.Add([&](EAdsType t) { seen.push_back("closed " + ToString(t)); });
    ads.onAdLoaded.Add([&](EAdsType t) { seen.push_back("loaded " + ToString(t)); });
    sdk->interstitial->onInterstitialLoaded(false);
    sdk->rewarded->onRewardedVideoShown();
    // There is no pending show in this test, yet the closed event is still raised: the events do
    // not depend on a waiting callback.
    sdk->rewarded->onRewardedVideoClosed(true);
    sdk->banner->onBannerLoaded(50, false);
    sdk->banner->onBannerShown();  // only logs
    EXPECT_TRUE(seen.empty());
    // One frame delivers everything posted so far, in the order in which it was notified.
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded INTERSTITIAL", "opened REWARDED_VIDEO", "closed REWARDED_VIDEO",
                                              "loaded BANNER"}));
    EXPECT_TRUE(world.HasLog("AppodealAdsManager -> onBannerLoaded: height = 50 isPrecache = False"));
}

TEST_F(AppodealAdsManagerTest, RegainedFocusResumesAWantedBanner) {
    AppodealAdsManager& ads = Make();
    ads.Initialize();
    MonoBehaviourManager::Instance()->onApplicationFocus.Invoke(true);
    // No manager exists yet, so no banner is wanted and regained focus leaves the SDK alone.
    EXPECT_TRUE(sdk->resumes.empty());
    Testing::ScriptedAdsAdapter::State state;
    // The manager runs over a scripted adapter just to hold a wanted banner. The adapter under
    // test listens for focus and consults the manager's static state.
    AdsManager::Create(std::make_unique<Testing::ScriptedAdsAdapter>(state));
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, false);
    MonoBehaviourManager::Instance()->onApplicationFocus.Invoke(false);
    MonoBehaviourManager::Instance()->onApplicationFocus.Invoke(true);
    // A single entry after both calls: losing focus resumes nothing, regaining it resumes once.
    EXPECT_EQ(sdk->resumes, std::vector<int>{AdType::BANNER_BOTTOM});
    // The scripted adapter refers to the local state and writes to it when destroyed, so the
    // manager has to go before this scope ends. The reset in the base destructor would come too
    // late.
    AdsManager::ResetStaticsForTests();
}

TEST_F(AppodealAdsManagerTest, AdsConfigsStartsAdvertisingOnceOverThePlatformSdk) {
    sdk::ads::AdsSdkService::Set(sdk);
    // Being active turns on debug mode for the adapter, seen below as the Debug log level.
    DevUI::SetActive(true);
    Ads::AdsConfigs configs;
    configs.SetKeys({"local-key"});
    configs.Initialize();
    // The second call must not start the SDK again, which the single recorded initialisation
    // confirms.
    configs.Initialize();
    // Both globals are put back before the first ASSERT, which leaves the test on failure and
    // would otherwise let them leak into later tests.
    DevUI::SetActive(false);
    sdk::ads::AdsSdkService::Set(nullptr);
    ASSERT_NE(AdsManager::Instance(), nullptr);
    ASSERT_EQ(sdk->initializations.size(), 1u);
    EXPECT_EQ(sdk->initializations[0].appKey, "local-key");
    EXPECT_EQ(sdk->logLevel, sdk::ads::AdsLogLevel::Debug);

    // Still works after the service was cleared, because the running adapter keeps using the same
    // fake SDK.
    sdk->loaded[AdType::INTERSTITIAL] = true;
    EAdsShownResult got = EAdsShownResult::Unknown;
    ASSERT_TRUE(AdsManager::IsReadyInterstitialAd(EAdsPlacement::Interstitial_LevelEnd));
    AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, [&](EAdsShownResult r) { got = r; }, true);
    sdk->interstitial->onInterstitialClosed();
    // The close notification alone changes nothing for the caller. The result passes through the
    // adapter's posted work, then the manager, and only then reaches the callback.
    EXPECT_EQ(got, EAdsShownResult::Unknown);
    world.Step();
    EXPECT_EQ(got, EAdsShownResult::Shown);
    // The result also ends the time stop that the manager began with the show.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
