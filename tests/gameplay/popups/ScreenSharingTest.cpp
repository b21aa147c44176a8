// Screen sharing: unlocked by the first shuffle, rewarded once a day at the close, negative remote
// rewards, refusals and text-only shares.
#include <filesystem>

#include "PopupsWorld.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "foundation/GameEventsManager.h"
#include "gameplay/popups/ScreenSharingUI.h"
#include "gameplay/popups/ScreenSharingUIPrefab.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// Runs the screen-sharing popup from its unlock to the payout and watches the share requests, the
// analytics calls, the saved prefs and the wallet. The fixture sets a reward of 25 and a balance
// of 100, so a paid showing ends at 125. Most tests follow one path: Open shows the popup with a
// camera, a tap on the share button sends a request, and Close ends the showing. The order and the
// timing matter, because the tap uses up the day's reward while the coins arrive at the close, and
// only if the close does not follow the tap at once.
constexpr int ShareCoins = 25;

class ScreenSharingTest : public PopupsTest {
protected:
    ScreenSharingTest() {
        // Set before a popup opens, so that the description and the payout both work from 25.
        SetRemote(RemoteConfigs::ERemoteConfigKey::coins_for_share_screen, std::to_string(ShareCoins));
        Wallet().SetCoinsCount(100);
        auto* cameraObject = engine::GameObject::Create("GameCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }

    ScreenSharingUI* Open() {
        // Built on first use and kept, so a test can open the popup several times from one
        // wrapper.
        if (!wrapper) wrapper = ScreenSharingUIPrefab::BuildWrapper(canvas)->GetComponent<ScreenSharingUI>();
        wrapper->Show(std::vector<engine::Camera*>{camera});
        world.Advance(0.5);
        ScreenSharingUI* popup = ScreenSharingUI::Instance();
        // The wrapper is not the popup on screen. Taps and checks have to go through the returned
        // popup.
        EXPECT_NE(popup, wrapper);
        EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
        return popup;
    }
    void Close(ScreenSharingUI* popup) {
        popup->OnCloseClick();
        world.Advance(0.5);
        EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    }
    engine::Button* ShareButton(ScreenSharingUI* popup) {
        return popup->GetGameObject()
            ->GetTransform()
            ->Find("Main/Panel/ShareButton")
            ->GetGameObject()
            ->GetComponent<engine::Button>();
    }
    std::string Description(ScreenSharingUI* popup) {
        return popup->GetGameObject()
            ->GetTransform()
            ->Find("Main/Panel/Description")
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // Counts the share questions that ended with the given result. A call whose "result" is
    // missing or is not a bool counts for neither answer, so a wrongly typed parameter shows up as
    // a count that is too low.
    int ShareAsks(bool shared) const {
        int n = 0;
        for (const auto& call : analytics.calls)
            if (call.eventId == Analytics::EAnalyticsEvent::ShareScreenshotAsk) {
                const AnyValue* value = Testing::AnalyticsRecorder::Param(call, "result");
                if (value && std::get_if<bool>(value) && *std::get_if<bool>(value) == shared) ++n;
            }
        return n;
    }

    engine::Camera* camera = nullptr;
    ScreenSharingUI* wrapper = nullptr;
};

}  // namespace

TEST_F(ScreenSharingTest, TheFirstFinishedShuffleUnlocksSharingOnceAndForAll) {
    // Built directly and not through Open, because the unlock has to work without the popup ever
    // being shown.
    ScreenSharingUIPrefab::BuildWrapper(canvas);
    std::vector<bool> raised;
    ScreenSharingUI::onChangeShownState.Add([&](bool value) { raised.push_back(value); });
    EXPECT_FALSE(ScreenSharingUI::CanShown());

    // Another action comes first as a control: it must leave sharing locked.
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    EXPECT_FALSE(ScreenSharingUI::CanShown());
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
    EXPECT_TRUE(ScreenSharingUI::CanShown());
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::can_share_screen));
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
    // One entry after two finished shuffles: the second finds sharing already unlocked and raises
    // nothing.
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(ScreenSharingTest, ASharedPictureIsRewardedOnceADayWhenThePopupCloses) {
    // A player who never shared earns the reward at once.
    EXPECT_TRUE(ScreenSharingUI::CanReward());
    ScreenSharingUI* popup = Open();
    EXPECT_NE(popup->RenderTexture(), nullptr);
    EXPECT_NE(Description(popup).find(std::to_string(ShareCoins)), std::string::npos);

    Tap(ShareButton(popup));
    ASSERT_EQ(shareSheet->requests.size(), 1u);
    const auto& request = shareSheet->requests[0];
    EXPECT_EQ(request.mimeType, "image/png");
    // Compared as paths and not as strings, so the way the separators are written does not matter.
    EXPECT_EQ(std::filesystem::path(request.filePath),
              engine::Application::TemporaryCachePath() / ScreenSharingUI::ScreenshotFileName);
    EXPECT_TRUE(std::filesystem::exists(request.filePath));
    EXPECT_EQ(request.title, LocalizationManager::GetLocalization("SharingScreenTextTitle"));
    // The tap already uses up the day's reward, although the coins are still to come.
    EXPECT_FALSE(ScreenSharingUI::CanReward());
    EXPECT_EQ(Wallet().CoinsCount(), 100);  // paid when the popup closes

    // Long enough after the tap for the share to be paid. Without this wait the close would pay
    // nothing.
    world.Advance(1.2);
    Close(popup);
    EXPECT_EQ(Wallet().CoinsCount(), 100 + ShareCoins);
    EXPECT_EQ(ShareAsks(true), 1);
    EXPECT_EQ(ShareAsks(false), 0);

    // The same day: sharing works, nothing is paid, and the text no longer promises coins.
    popup = Open();
    // An exact match with the plain text. The first showing used a text with the number 25 in it.
    EXPECT_EQ(Description(popup), LocalizationManager::GetLocalization("SharingScreenDescription"));
    Tap(ShareButton(popup));
    world.Advance(1.2);
    Close(popup);
    EXPECT_EQ(Wallet().CoinsCount(), 100 + ShareCoins);

    // A day after the last share the reward is back.
    world.GetClock().Advance(24 * 3600.0);
    // The clock moved on by 24 * 3600 = 86400 seconds, and the reward returns without a new popup
    // being opened.
    EXPECT_TRUE(ScreenSharingUI::CanReward());
}

TEST_F(ScreenSharingTest, ANegativeRemoteRewardNeitherTakesCoinsNorPromisesThem) {
    // Replaces the fixture's 25 before the popup opens. Added as it stands, -30 would leave 70
    // coins, but the balance has to stay at 100.
    SetRemote(RemoteConfigs::ERemoteConfigKey::coins_for_share_screen, "-30");
    ScreenSharingUI* popup = Open();
    EXPECT_EQ(Description(popup), LocalizationManager::GetLocalization("SharingScreenDescription"));
    Tap(ShareButton(popup));
    world.Advance(1.2);
    Close(popup);
    EXPECT_EQ(Wallet().CoinsCount(), 100);
}

TEST_F(ScreenSharingTest, ClosingRightAfterTheSharePaysNothingAndTheDayStartsAgain) {
    ScreenSharingUI* popup = Open();
    Tap(ShareButton(popup));
    // Read before the close, so the last check can show that closing early neither clears nor
    // moves the saved time.
    const engine::DateTime sharedAt = ScreenSharingUI::LastTimeSharing();
    Close(popup);  // under a second after the tap
    EXPECT_EQ(Wallet().CoinsCount(), 100);
    // The day's reward is gone even though no coins were paid.
    EXPECT_FALSE(ScreenSharingUI::CanReward());
    EXPECT_EQ(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_share_screen_time), sharedAt);
}

TEST_F(ScreenSharingTest, TwoTapsShareTwiceFromOnePictureAndMoveTheRewardTimeOnce) {
    ScreenSharingUI* popup = Open();
    std::vector<bool> rewardStates;
    // Added after Open, so the list holds only the changes that the taps cause.
    ScreenSharingUI::onChangeRewardState.Add([&](bool value) { rewardStates.push_back(value); });
    Tap(ShareButton(popup));
    const engine::DateTime first = ScreenSharingUI::LastTimeSharing();
    // Time has to pass between the taps. Otherwise a reward time moved by the second tap could
    // equal the first and go unnoticed.
    world.Advance(2);
    Tap(ShareButton(popup));
    EXPECT_EQ(shareSheet->requests.size(), 2u);
    EXPECT_EQ(shareSheet->requests[1].filePath, shareSheet->requests[0].filePath);
    EXPECT_EQ(ScreenSharingUI::LastTimeSharing(), first);
    EXPECT_EQ(rewardStates, std::vector<bool>{false});
    Close(popup);
    // Two requests, but 125 coins and not 150.
    EXPECT_EQ(Wallet().CoinsCount(), 100 + ShareCoins);  // one reward for the showing
}

TEST_F(ScreenSharingTest, ClosingWithoutSharingTracksARefusalAndAPopupWithoutPictureSharesTheText) {
    ScreenSharingUI* popup = Open();
    Close(popup);
    EXPECT_EQ(ShareAsks(false), 1);
    EXPECT_EQ(popup->RenderTexture(), nullptr);  // released after hiding

    // Shown through the wrapper because Open would pass a camera. With no cameras there is no
    // picture to attach. The popup pointer from the first showing still serves for the second.
    wrapper->Show(std::vector<engine::Camera*>{});
    world.Advance(0.5);
    Tap(ShareButton(popup));
    // One request in total, since the first showing was closed without a share.
    ASSERT_EQ(shareSheet->requests.size(), 1u);
    EXPECT_TRUE(shareSheet->requests[0].filePath.empty());
    EXPECT_EQ(shareSheet->requests[0].text, LocalizationManager::GetLocalization("SharingScreenTextMessage"));
}

}  // namespace Vantor::Words::PopupsTesting
