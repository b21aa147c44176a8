// The rate-us offer: unlocked by a chest level, spaced by distance, its stars and accepting it.
#include "PopupsWorld.h"
#include "foundation/GameEventsManager.h"
#include "gameplay/popups/UIRateUsScreen.h"
#include "gameplay/popups/UIRateUsScreenPrefab.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// Drives the rate-us popup through logged level rewards, remote settings and saved prefs, then
// checks when the offer is due. The constructor builds the wrapper before a level is rewarded.
// Open shows it, waits half a second for the opening to finish and hands back the popup from
// Instance(). The tests use Rewarded to move the saved count and CheckShow to ask whether the
// offer is due. Lit turns the stars into a list of flags that can be compared in one go.
class RateUsTest : public PopupsTest {
protected:
    RateUsTest() { wrapper = UIRateUsScreenPrefab::BuildWrapper(canvas)->GetComponent<UIRateUsScreen>(); }

    void Rewarded(const std::string& levelId) {
        GameEventsManager::LogActionHandler(EGameAction::Level_Rewarded, manager->GetLevelItem(levelId));
    }
    UIRateUsScreen* Open() {
        wrapper->Show(true, false);
        world.Advance(0.5);
        UIRateUsScreen* popup = UIRateUsScreen::Instance();
        EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
        return popup;
    }
    static std::vector<bool> Lit(UIRateUsScreen* popup) {
        std::vector<bool> lit;
        for (const auto& star : popup->Stars()) lit.push_back(star->IsOn());
        return lit;
    }
    static int Completed() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::rate_us_levels_completed); }

    UIRateUsScreen* wrapper = nullptr;
};

}  // namespace

TEST_F(RateUsTest, AChestLevelUnlocksTheOfferAndTheDistanceSpacesTheNextOnes) {
    SetRemote(RemoteConfigs::ERemoteConfigKey::rate_us_levels_distance, "2");
    Rewarded("1_3");
    EXPECT_FALSE(UIRateUsScreen::CheckShow());
    Rewarded("1_5");  // unlocks, but is not counted
    EXPECT_EQ(Completed(), 0);
    // The count is 0 and the distance is 2, yet the offer is due: the first one after the unlock
    // does not wait for the distance.
    EXPECT_TRUE(UIRateUsScreen::CheckShow());
    Rewarded("1_6");
    EXPECT_EQ(Completed(), 1);

    UIRateUsScreen* popup = Open();
    // Showing the popup sets the count from 1 back to 0. The spacing therefore starts at the
    // showing: 1_7 brings the count to 1, which is short of 2, and 1_8 brings it to 2.
    EXPECT_EQ(Completed(), 0);
    popup->OnCloseClick();  // closing without accepting keeps the offer
    world.Advance(0.5);
    EXPECT_FALSE(UIRateUsScreen::CheckShow());
    Rewarded("1_7");
    EXPECT_FALSE(UIRateUsScreen::CheckShow());
    Rewarded("1_8");
    EXPECT_TRUE(UIRateUsScreen::CheckShow());

    SetRemote(RemoteConfigs::ERemoteConfigKey::rate_us_levels_distance, "0");
    // Showing resets the count again, and 0 already reaches a distance of 0.
    Open()->OnCloseClick();
    world.Advance(0.5);
    EXPECT_TRUE(UIRateUsScreen::CheckShow());  // offered at every level start once shown
}

TEST_F(RateUsTest, StarsLightUpToTheTappedOneAndAcceptingEndsTheOffer) {
    UIRateUsScreen* popup = Open();
    engine::Button* accept = popup->AcceptButton();
    // Accepting needs a chosen star, so the button stays dead until the first tap on one.
    EXPECT_FALSE(accept->Interactable());
    EXPECT_EQ(Lit(popup), std::vector<bool>(5, false));
    Tap(popup->Stars()[2]->GetButton());
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(accept->Interactable());
    // A lower star takes back the higher ones: tapping index 2 lit three, tapping index 0 leaves
    // one.
    Tap(popup->Stars()[0]->GetButton());
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false, false, false}));

    Tap(accept);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::rate_us_rated));
    ASSERT_NE(analytics.Last(Analytics::EAnalyticsEvent::RateUsClick), nullptr);
    world.Advance(0.5);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    // Once rated it is never offered again, whatever the counts say.
    SetRemote(RemoteConfigs::ERemoteConfigKey::rate_us_levels_distance, "0");
    // With the distance at 0 and the unlock set by hand, only the rating is left to hold the offer
    // back.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_unlock, true);
    EXPECT_FALSE(UIRateUsScreen::CheckShow());
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_request_show, false);
    EXPECT_FALSE(UIRateUsScreen::CheckShow());

    // From the next start on nothing is counted any more.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::rate_us_unlock, true);
    // The old wrapper has to be gone before the new one is built, so that the reward below meets
    // only the wrapper that started with the rating already saved.
    engine::Object::DestroyImmediate(wrapper->GetGameObject());
    UIRateUsScreenPrefab::BuildWrapper(canvas);
    Rewarded("1_6");
    EXPECT_EQ(Completed(), 0);
}

}  // namespace Vantor::Words::PopupsTesting
