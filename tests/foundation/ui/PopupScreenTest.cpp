// Popups: their four states and bus actions, refused calls, forced shows, callbacks, the backdrop,
// closing, the registry and the banner.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/PopupScreenSingleton.h"
#include "services/AdsManager.h"

using namespace Vantor;
using namespace Vantor::UI;
using S = EScreenState;

namespace {

// Follows popups through showing and hiding, with and without animation, and checks what they
// report. Show and Hide take an animation flag first and a force flag second; animated calls need
// world.Advance to finish, the others finish within the call. Results are read from the popup's
// state, its parts, a log of state changes and counters for the bus actions sent on enabling and
// disabling. The banner tests add a count shared by popups of different types, so they use a
// fixture without a ready-made popup.
class ShopPopup : public PopupScreenSingleton<ShopPopup> {};
class BonusPopup : public PopupScreenSingleton<BonusPopup> {};

class PopupScreenTest : public ::testing::Test {
protected:
    // The log is attached after the popup is built, so it misses start-up and begins empty; tests
    // can compare it without clearing it.
    void SetUp() override {
        popup = Testing::BuildPopup<ShopPopup>(parts);
        popup->onScreenStateChange.Add(&log, &Testing::StateLog::On);
        world.Step();
    }

    // Long enough for both the panel animation, which is over by 0.45 s, and the half-second
    // backdrop fade.
    void OpenFully() {
        popup->Show(true, false);
        world.Advance(0.6);
    }

    // Listeners outlive the world, which switches the windows off as it ends.
    Testing::StateLog log;
    Testing::PopupActions actions;
    Testing::UiWorld world;
    Testing::PopupParts parts;
    ShopPopup* popup = nullptr;
};

}  // namespace

TEST_F(PopupScreenTest, AnAnimatedShowAndHideWalkTheFourStatesAndPairTheBusActions) {
    EXPECT_EQ(popup->ScreenState(), S::CLOSE);
    EXPECT_FALSE(parts.main->ActiveSelf());
    EXPECT_EQ(ShopPopup::Instance(), popup);

    popup->Show(true, false);
    EXPECT_EQ(popup->ScreenState(), S::OPENING);
    EXPECT_TRUE(parts.main->ActiveSelf());
    // The enabling action goes out when the show starts, not when the popup reaches OPEN.
    EXPECT_EQ(actions.enabled, 1);
    world.Advance(0.15);
    EXPECT_EQ(popup->ScreenState(), S::OPENING);
    world.Advance(0.3);
    EXPECT_EQ(popup->ScreenState(), S::OPEN);
    // Exact equality is intended: the animation ends on its last keyframe and not merely near it.
    EXPECT_EQ(parts.panel->AnchoredPosition().y, 0.0f);

    popup->Hide(true, false);
    EXPECT_EQ(popup->ScreenState(), S::CLOSING);
    // The disabling action waits for the end of the closing animation, so listeners treat the
    // popup as enabled for as long as it is visible.
    EXPECT_EQ(actions.disabled, 0);
    world.Advance(0.4);
    EXPECT_EQ(popup->ScreenState(), S::CLOSE);
    EXPECT_FALSE(parts.main->ActiveSelf());
    EXPECT_EQ(actions.disabled, 1);
    EXPECT_EQ(log.states, (std::vector<S>{S::OPENING, S::OPEN, S::CLOSING, S::CLOSE}));
}

TEST_F(PopupScreenTest, RefusedCallsDoNothingAtAll) {
    int hides = 0;
    // Set on a closed popup, so the refused hide below has a callback it could wrongly run or
    // drop.
    popup->OnHide([&hides] { ++hides; });
    popup->Hide(true, false);  // closed already
    EXPECT_TRUE(log.states.empty());
    EXPECT_EQ(hides, 0);

    popup->Show(true, false);
    // A few frames in, so the next Show meets an animation that is under way. If it restarted, the
    // log would hold a second OPENING.
    world.Step(3);
    popup->Show(true, false);  // opening
    world.Advance(0.6);
    popup->Show(false, false);  // open
    EXPECT_EQ(log.states, (std::vector<S>{S::OPENING, S::OPEN}));
    EXPECT_EQ(actions.enabled, 1);

    // The refused hide kept the callback for the real one, which uses it up: the counter on
    // this test's stack is not touched again when the world shuts down.
    popup->Hide(false, false);
    EXPECT_EQ(hides, 1);
}

TEST_F(PopupScreenTest, AForcedShowReplaysFromTheFirstKeyframeAndStaysOneOpenPopup) {
    OpenFully();
    popup->Show(true, true);
    EXPECT_EQ(popup->ScreenState(), S::OPENING);
    // Checked before any frame passes: the forced show puts the panel back at its start position
    // and half scale within the call.
    EXPECT_FLOAT_EQ(parts.panel->AnchoredPosition().y, -500.0f);
    EXPECT_FLOAT_EQ(parts.panel->LocalScale().x, 0.5f);
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), S::OPEN);
    // The popup never closed, so it is not announced again; a second enabling action would have no
    // disabling one to pair with.
    EXPECT_EQ(actions.enabled, 1);

    popup->Hide(false, false);
    EXPECT_EQ(actions.disabled, 1);
}

TEST_F(PopupScreenTest, AHideWithoutAnimationRestsAtTheLastHidePointWithScaleOne) {
    OpenFully();
    popup->Hide(false, false);
    EXPECT_EQ(popup->ScreenState(), S::CLOSE);
    // The end point of hiding (-800) differs from the start point of showing (-500), so the value
    // proves that the hide path was applied even though no animation ran.
    EXPECT_FLOAT_EQ(parts.panel->AnchoredPosition().y, -800.0f);
    EXPECT_FLOAT_EQ(parts.panel->LocalScale().x, 1.0f);
}

TEST_F(PopupScreenTest, CallbacksAreOneShotAndTheLastOneSetWins) {
    int first = 0, second = 0, shows = 0;
    popup->Show(true, false);
    popup->OnShow([&] { ++shows; });
    popup->OnHide([&] { ++first; });
    // Replaces the callback set just before it instead of adding to it, which is why first stays
    // 0.
    popup->OnHide([&] { ++second; });
    world.Advance(0.6);
    popup->Hide(true, false);
    world.Advance(0.4);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A second cycle without new callbacks: unchanged counters show that the first cycle used them
    // up.
    OpenFully();
    popup->Hide(false, false);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupScreenTest, TheBackdropFadesToItsValueInHalfASecondAndOutAgain) {
    popup->Show(true, false);
    EXPECT_TRUE(parts.fade->Enabled());
    EXPECT_FLOAT_EQ(parts.fade->GetColor().a, 0.0f);
    // Half of the fade time. A linear fade would be at 0.4; the wide bounds leave room for easing.
    world.Advance(0.25);
    EXPECT_GT(parts.fade->GetColor().a, 0.2f);
    EXPECT_LT(parts.fade->GetColor().a, 0.75f);
    world.Advance(0.3);
    EXPECT_NEAR(parts.fade->GetColor().a, 0.8f, 1e-4);

    popup->Hide(true, false);
    world.Advance(0.1);
    EXPECT_LT(parts.fade->GetColor().a, 0.8f);
    world.Advance(0.5);
    // The image is switched off and not just left transparent, so a closed popup has no
    // full-screen image still at work.
    EXPECT_FALSE(parts.fade->Enabled());
}

TEST_F(PopupScreenTest, ACloseButtonClosesAnOpenPopupOnly) {
    popup->Show(true, false);
    world.Step(2);
    // This press is dropped, not remembered: the popup is still OPEN after the animation ends.
    parts.close->Press();  // still opening
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), S::OPEN);
    parts.close->Press();
    EXPECT_EQ(popup->ScreenState(), S::CLOSING);
    world.Advance(0.4);
    EXPECT_EQ(popup->ScreenState(), S::CLOSE);
}

TEST_F(PopupScreenTest, DisablingAnOpenPopupClosesItAndReportsItOnce) {
    int hides = 0;
    OpenFully();
    popup->OnHide([&] { ++hides; });
    // The close completes inside this call, with no frames for an animation, and still runs the
    // callback and sends the bus action.
    popup->SetEnabled(false);
    EXPECT_EQ(popup->ScreenState(), S::CLOSE);
    EXPECT_FALSE(parts.main->ActiveSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(actions.disabled, 1);

    popup->SetEnabled(true);
    popup->Show(false, false);
    EXPECT_EQ(popup->ScreenState(), S::OPEN);
    // Two, because the disabled popup had really closed and this show begins a new cycle.
    EXPECT_EQ(actions.enabled, 2);
}

TEST_F(PopupScreenTest, WithoutABackdropShowAndHideStillRun) {
    Testing::PopupParts bare;
    auto* other = Testing::BuildPopup<BonusPopup>(bare, "Bare", false);
    other->Show(false, false);
    EXPECT_EQ(other->ScreenState(), S::OPEN);
    other->Hide(false, false);
    EXPECT_EQ(other->ScreenState(), S::CLOSE);
}

TEST_F(PopupScreenTest, ADestroyedRegisteredPopupIsForgottenAndTheNextLiveOneFound) {
    Testing::PopupParts second;
    auto* other = Testing::BuildPopup<ShopPopup>(second, "Second");
    // A second live popup of the same type does not push out the one registered first.
    EXPECT_EQ(ShopPopup::Instance(), popup);
    engine::Object::DestroyImmediate(parts.root);
    // The registry has to notice that its entry is gone and look for another instance, not return
    // null or a stale pointer.
    EXPECT_EQ(ShopPopup::Instance(), other);
}

namespace {

class BannerPopupTest : public ::testing::Test {
protected:
    Testing::UiWorld world;
};

}  // namespace

TEST_F(BannerPopupTest, TheBannerComesBackWhenTheLastPopupThatHidItCloses) {
    Testing::PopupParts a, b;
    auto* shop = Testing::BuildPopup<ShopPopup>(a, "Shop", true, true);
    auto* bonus = Testing::BuildPopup<BonusPopup>(b, "Bonus", true, true);
    AdsManagerTestAccess::SetBanner(true, false);
    // Clears messages from the set-up, so that a later match can come only from the popups.
    world.ClearLogs();

    shop->Show(false, false);
    EXPECT_TRUE(AdsManager::IsHideBanner());
    // The count of popups hiding the banner goes 1, 2, 1, 0 through these four calls; the banner
    // is asked for again at 0 and not when the first one closes.
    bonus->Show(false, false);
    shop->Hide(false, false);
    EXPECT_FALSE(world.HasLog("AdsManager -> ShowBanner"));
    bonus->Hide(false, false);
    // No live advertising service here: the request to show the banner again is what can be seen.
    EXPECT_TRUE(world.HasLog("AdsManager -> ShowBanner"));
    EXPECT_EQ(IPopupScreen::BannerHidingPopups(), 0);
}

TEST_F(BannerPopupTest, APopupWithoutTheFlagNeverTouchesTheBanner) {
    Testing::PopupParts parts;
    auto* shop = Testing::BuildPopup<ShopPopup>(parts, "Shop", true, false);
    AdsManagerTestAccess::SetBanner(true, false);
    shop->Show(false, false);
    EXPECT_FALSE(AdsManager::IsHideBanner());
    shop->Hide(false, false);
    // The log was not cleared here, so this covers everything since the world began.
    EXPECT_FALSE(world.HasLog("AdsManager -> ShowBanner"));
}
