// The stand-in ads SDK: load delay, interstitials and rewarded videos that count down and close,
// the banner strip, and no SDK in tests unless set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsSdkService.h"
#include "sdk/ads/TestAdsSdk.h"

using namespace sdk::ads;

namespace {

// Writes down every notification of the SDK, in order.
class Notifications : public IInterstitialAdListener, public IRewardedVideoAdListener, public IBannerAdListener {
public:
    std::vector<std::string> seen;

    void onInterstitialLoaded(bool) override { seen.push_back("interstitial loaded"); }
    void onInterstitialFailedToLoad() override { seen.push_back("interstitial failed to load"); }
    void onInterstitialShowFailed() override { seen.push_back("interstitial show failed"); }
    void onInterstitialShown() override { seen.push_back("interstitial shown"); }
    void onInterstitialClosed() override { seen.push_back("interstitial closed"); }
    // Clicks and expiry are not written down, so they cannot disturb the exact list comparisons in
    // the tests.
    void onInterstitialClicked() override {}
    void onInterstitialExpired() override {}
    void onRewardedVideoLoaded(bool) override { seen.push_back("video loaded"); }
    void onRewardedVideoFailedToLoad() override {}
    void onRewardedVideoShowFailed() override { seen.push_back("video show failed"); }
    void onRewardedVideoShown() override { seen.push_back("video shown"); }
    void onRewardedVideoFinished(double, const std::string&) override { seen.push_back("video finished"); }
    // The flag becomes part of the text, so a list shows whether the viewer watched to the end.
    void onRewardedVideoClosed(bool finished) override { seen.push_back(finished ? "video closed watched" : "video closed early"); }
    void onRewardedVideoExpired() override {}
    void onRewardedVideoClicked() override {}
    void onBannerLoaded(int height, bool) override { seen.push_back("banner loaded " + std::to_string(height)); }
    void onBannerFailedToLoad() override {}
    void onBannerShown() override { seen.push_back("banner shown"); }
    void onBannerClicked() override {}
    void onBannerExpired() override {}
};

// One SDK object with a single listener for three ad kinds, so the notes keep the order across
// kinds. Members are destroyed in reverse order: the SDK goes first, then the notes it reports to,
// then the world.
class TestAdsSdkTest : public ::testing::Test {
protected:
    TestAdsSdkTest() {
        // Listeners are set before Initialize, so they are in place for the first loads.
        sdk->SetInterstitialCallbacks(&notes);
        sdk->SetRewardedVideoCallbacks(&notes);
        sdk->SetBannerCallbacks(&notes);
        sdk->Initialize("key", 135, true);
    }

    // Each text is followed by a bar, so a search for |3| finds a label that is exactly 3 and not
    // a digit within a longer text.
    std::string Texts(engine::GameObject* root) {
        std::string all;
        for (auto* text : root->GetComponentsInChildren<engine::Text>()) all += text->GetText() + "|";
        return all;
    }
    // Takes the first button found in the overlay, so an ad must be on screen when this is called.
    engine::GameObject* SkipButton() {
        return sdk->Overlay()->GetGameObject()->GetComponentInChildren<engine::Button>()->GetGameObject();
    }

    engine::testing::World world;
    Notifications notes;
    std::shared_ptr<TestAdsSdk> sdk = std::make_shared<TestAdsSdk>();
};

}  // namespace

TEST_F(TestAdsSdkTest, AdsLoadAfterAShortWaitAndNothingShowsBefore) {
    EXPECT_FALSE(sdk->IsLoaded(AdType::INTERSTITIAL));
    EXPECT_FALSE(sdk->Show(AdType::INTERSTITIAL, "interstitial_level_end"));  // fails: nothing loaded
    EXPECT_FALSE(sdk->Show(AdType::BANNER_BOTTOM, "banner_bot_game"));
    world.Advance(TestAdsSdk::LoadSeconds);
    EXPECT_TRUE(sdk->IsLoaded(AdType::INTERSTITIAL));
    EXPECT_TRUE(sdk->IsLoaded(AdType::REWARDED_VIDEO));
    EXPECT_TRUE(sdk->CanShow(AdType::BANNER, "banner_bot_game"));
    // The exact list also shows that the two refused calls above reported nothing to the listener:
    // their answer was just the false return value.
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"interstitial loaded", "video loaded",
                                                    "banner loaded " + std::to_string(TestAdsSdk::BannerHeightPixels())}));
}

TEST_F(TestAdsSdkTest, AnInterstitialCountsDownInRealTimeAndClosesByItself) {
    world.Advance(TestAdsSdk::LoadSeconds);
    notes.seen.clear();
    // With game time frozen, the fades and the countdown can pass only if they run on real time.
    engine::Time::SetTimeScale(0);  // game time stands still meanwhile
    ASSERT_TRUE(sdk->Show(AdType::INTERSTITIAL, "interstitial_level_end"));
    ASSERT_NE(sdk->Overlay(), nullptr);
    auto* group = sdk->Overlay()->GetGameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f);  // it fades in, in real time
    world.Advance(TestAdOverlay::FadeSeconds);
    EXPECT_EQ(group->Alpha(), 1.0f);
    const std::string texts = Texts(sdk->Overlay()->GetGameObject());
    EXPECT_NE(texts.find("Test advertisement|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("|3|"), std::string::npos) << texts;
    EXPECT_FALSE(sdk->Show(AdType::REWARDED_VIDEO, "rewarded_game_coins"));  // one at a time
    // One fade has already passed, so the total here is two fades plus the display time, less 0.1.
    // The ad is then still closing, and the last 0.1 seconds bring the closed notification.
    world.Advance(TestAdOverlay::FadeSeconds + TestAdsSdk::InterstitialSeconds - 0.1);
    EXPECT_EQ(notes.seen, std::vector<std::string>{"interstitial shown"});
    world.Advance(0.1);
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
    // The overlay object goes one frame after the notification, so it is not checked before this
    // step.
    world.Step();
    EXPECT_EQ(sdk->Overlay(), nullptr);
    EXPECT_FALSE(sdk->IsLoaded(AdType::INTERSTITIAL));  // the next one loads after the close
    world.Advance(TestAdsSdk::LoadSeconds);
    EXPECT_TRUE(sdk->IsLoaded(AdType::INTERSTITIAL));
    // The time scale is global and would stay at zero for whatever runs next in this process.
    engine::Time::SetTimeScale(1);
}

TEST_F(TestAdsSdkTest, ARewardedVideoCountsAsWatchedOnlyWhenItRanToItsEnd) {
    world.Advance(TestAdsSdk::LoadSeconds);
    notes.seen.clear();
    ASSERT_TRUE(sdk->Show(AdType::REWARDED_VIDEO, "rewarded_game_coins"));
    world.Advance(1);
    // Skipped after 1 second, before the video has run out. The list must then hold no finished
    // notification, which is the one that stands for a full watch.
    world.Tap(SkipButton());
    world.Advance(TestAdOverlay::FadeSeconds);
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"video shown", "video closed early"}));

    // The first video is used up, so another load time has to pass before Show can succeed again.
    world.Advance(TestAdsSdk::LoadSeconds);
    notes.seen.clear();
    ASSERT_TRUE(sdk->Show(AdType::REWARDED_VIDEO, "rewarded_game_coins"));
    world.Advance(TestAdsSdk::RewardedSeconds);
    EXPECT_EQ(notes.seen, std::vector<std::string>{"video shown"});  // still fading out
    // The finish is not reported when the running time is over but together with the close, after
    // the fades, and it comes before the closed notification.
    world.Advance(2 * TestAdOverlay::FadeSeconds);
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"video shown", "video finished", "video closed watched"}));
}

TEST_F(TestAdsSdkTest, TheBannerIsAStripAtTheBottomAsHighAsReported) {
    // The density is set before each new SDK starts loading, so the strip is built for that
    // density. These SDK objects get no listeners, so loading and showing must work without them
    // too.
    for (float dpi : {160.0f, 480.0f}) {
        engine::Screen::SetDpi(dpi);
        auto banner = std::make_shared<TestAdsSdk>();
        banner->Initialize("key", 135, true);
        world.Advance(TestAdsSdk::LoadSeconds);
        ASSERT_TRUE(banner->Show(AdType::BANNER_BOTTOM, "banner_bot_game"));
        engine::GameObject* root = banner->Banner();
        ASSERT_NE(root, nullptr);
        EXPECT_NE(Texts(root).find("Test banner"), std::string::npos);
        auto* strip = root->GetTransform()->Find("Strip")->GetGameObject()->GetRectTransform();
        // The strip must match the height that the SDK reports, or a layout that makes room by the
        // reported number would leave a gap or be covered.
        EXPECT_EQ(strip->SizeDelta().y, static_cast<float>(TestAdsSdk::BannerHeightPixels())) << dpi;
        // Anchor and pivot both at zero keep the strip's lower edge on the bottom of the screen
        // while its height grows upwards.
        EXPECT_EQ(strip->AnchorMin().y, 0.0f);
        EXPECT_EQ(strip->Pivot().y, 0.0f);
        banner->Hide(AdType::BANNER_BOTTOM);
        EXPECT_EQ(banner->Banner(), nullptr);
        // Resume must not undo a Hide, so the banner stays absent after this call.
        banner->Resume(AdType::BANNER_BOTTOM);  // hidden on purpose: stays hidden
        EXPECT_EQ(banner->Banner(), nullptr);
    }
    // The loop ends at density 480, for which the height is 150. The loop compares the strip with
    // this same function, so a fixed number is needed to catch an error in the function itself.
    EXPECT_EQ(TestAdsSdk::BannerHeightPixels(), 150);
}

TEST(AdsSdkServiceTest, ATestProcessHasNoAdvertisingSdkUnlessOneIsSet) {
    EXPECT_EQ(AdsSdkService::Get(), nullptr);
    auto sdk = std::make_shared<TestAdsSdk>();
    AdsSdkService::Set(sdk);
    EXPECT_EQ(AdsSdkService::Get(), sdk);
    // The service keeps the SDK globally, so it is taken out again; the last check shows that null
    // clears it.
    AdsSdkService::Set(nullptr);
    EXPECT_EQ(AdsSdkService::Get(), nullptr);
}
