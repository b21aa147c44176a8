// Special offers: the shuffle, advertisement and absence rules that show them, their texts, and
// purchases through them.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/EAnalyticsEvent.h"
#include "store/SpecialOffer1UI.h"
#include "store/SpecialOffer1UIPrefab.h"
#include "store/SpecialOfferDisableBannerUI.h"
#include "store/SpecialOfferDisableBannerUIPrefab.h"

using namespace Vantor;
using namespace Vantor::Store;
using Vantor::Testing::StoreWorld;
using A = EGameAction;

namespace {

// Offers are triggered here by publishing game actions, as play would do, and the tests then look
// at whether the popup came up.
class SpecialOffersTest : public ::testing::Test {
protected:
    // The events manager and the state controller are set up first, since the rules count the
    // actions that pass through them. The offer's wrapper is then built without a parent and given
    // one frame, so that a rule has something to show when it fires.
    SpecialOffersTest() {
        GameEventsManager::Instance();
        GameStateController::Instance().Initialize();
        SpecialOffer1UIPrefab::BuildWrapper(nullptr);
        world.Step();
    }

    // All repeats go out in one go, with no frame and no clock change between them.
    static void Publish(A action, int times = 1) {
        for (int i = 0; i < times; ++i) GameEventsManager::LogActionHandler(action);
    }
    // The offer's popup when it is showing.
    static SpecialOffer1UI* Shown() {
        // Three cases count as not showing: no instance, an instance that is still the resources
        // wrapper, and a popup whose state is CLOSE. A popup that is still opening does count.
        SpecialOffer1UI* offer = SpecialOffer1UI::Instance();
        return offer && !offer->IsResourcesWrapper() && offer->ScreenState() != UI::EScreenState::CLOSE ? offer : nullptr;
    }
    void Close() {
        // Does nothing to an offer that is not showing, so it can be called at any time; the two
        // frames let the hiding finish.
        if (SpecialOffer1UI* offer = Shown()) offer->Hide(false, true);
        world.Step(2);
    }
    // Moves the clock on from its current reading without stepping the world, so waits between
    // actions can be long while animations stand still.
    void AdvanceClock(double seconds) { world.GetClock().SetLocalNow(engine::Clock::Now().AddSeconds(seconds)); }

    StoreWorld world;
};

}  // namespace

TEST_F(SpecialOffersTest, FiveShufflesInOneLevelShowTheOfferOnceASession) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    // Four shuffles, a level start and one more make five in total but only one in the new level,
    // so the offer must stay away. The next four bring that level's count to 1 + 4 = 5.
    Publish(A::Shuffle_Finish, 4);
    Publish(A::Level_Start);
    Publish(A::Shuffle_Finish);
    EXPECT_FALSE(Shown());
    Publish(A::Shuffle_Finish, 4);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(actions.Count(A::Popup_Enable), 1);
    EXPECT_EQ(actions.Count(A::Iap_Popup_Enable), 1);
    EXPECT_TRUE(analytics.Last(Analytics::EAnalyticsEvent::SaleNoAdsOpened));
    // The showing uses up the session's allowance, which all the rules share.
    EXPECT_FALSE(SpecialOffer1UI::CanShownInCurrentSession());
    world.Advance(0.6);
    Close();
    EXPECT_EQ(actions.Count(A::Iap_Popup_Disable), 1);

    // Another rule reaching its count in the same session shows nothing.
    Publish(A::Ads_Reward_Complete, 2);
    EXPECT_FALSE(Shown());
    // In the next session a rule that has not fired yet can show it; the shuffle rule cannot.
    Publish(A::SessionStart);
    // SessionStart renews the allowance, yet five more shuffles show nothing because that rule has
    // already fired. Ten interstitials then show the offer through a rule that has not.
    Publish(A::Shuffle_Finish, 5);
    EXPECT_FALSE(Shown());
    Publish(A::Ads_Interstitial_Complete, 10);
    EXPECT_TRUE(Shown());
}

TEST_F(SpecialOffersTest, TwoRewardedAdsShowTheOfferOnlyWithinAMinuteOfEachOther) {
    Publish(A::Ads_Reward_Complete);
    // The second ad comes 90 seconds after the first, too late to pair with it. The third comes 30
    // seconds after the second and 120 after the first, so the gap is measured from the latest ad
    // and a late one starts a new pair.
    AdvanceClock(90);
    Publish(A::Ads_Reward_Complete);
    EXPECT_FALSE(Shown());
    AdvanceClock(30);
    Publish(A::Ads_Reward_Complete);
    EXPECT_TRUE(Shown());
}

TEST_F(SpecialOffersTest, TheOfferShowsItsCountsDiscountAndOldPrice) {
    Publish(A::Shuffle_Finish, 5);
    SpecialOffer1UI* offer = Shown();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->_countItems.at(Words::EInventoryItem::COINS)->GetText(), "1000");
    EXPECT_EQ(offer->_discountText->GetText(), "60");
    EXPECT_EQ(offer->_buyButton->_priceValueText->GetText(), "$2.99");

    // The old text is compared only when shown is true, so the hidden cases leave it empty.
    struct Case {
        const char* price;
        int discount;
        bool shown;
        const char* old;
    };
    // The old price is the price divided by the share still paid: 4.99 / 0.5 = 9.98, and 4.99 /
    // 0.8 = 6.2375, shown as 6.24. The currency sign keeps its side. A price with a decimal comma
    // or a discount of zero hides the text.
    for (const Case& c : {Case{"$4.99", 50, true, "$9.98"}, Case{"4,99 €", 50, false, ""}, Case{"$4.99", 0, false, ""},
                          Case{"4.99 zł", 20, true, "6.24 zł"}}) {
        IShopItem item(EInAppPurchaseItem::special_offer_1, c.price, {});
        item.SetDiscount(c.discount);
        offer->SetOldPrice(&item);
        EXPECT_EQ(offer->_oldPriceText->GetGameObject()->ActiveSelf(), c.shown) << c.price << " " << c.discount;
        if (c.shown) {
            EXPECT_EQ(offer->_oldPriceText->GetText(), c.old);
        }
        offer->SetDiscount(&item);
        // The discount text depends on the discount alone, so the "4,99 €" case shows its 50 while
        // its old price stays hidden.
        EXPECT_EQ(offer->_discountText->GetGameObject()->ActiveSelf(), c.discount > 0);
    }
}

TEST_F(SpecialOffersTest, APurchaseClosesTheOfferAndIsTrackedOnlyForTheOfferedItem) {
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    auto store = world.UseFakeStore();
    Publish(A::Shuffle_Finish, 5);
    world.Advance(0.6);
    ASSERT_TRUE(Shown());
    // Buying a different product still closes the offer, but the sale event must not be recorded
    // for it.
    store->CompletePurchase("gold_1");
    world.Advance(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(analytics.Last(Analytics::EAnalyticsEvent::SaleNoAdsPurchase));

    // Shown directly, because the automatic showing for this session was used by the shuffles
    // above.
    SpecialOffer1UI::Instance()->Show(EInAppPurchaseItem::special_offer_1);
    world.Advance(0.6);
    SpecialOffer1UI* offer = Shown();
    ASSERT_TRUE(offer);
    world.Tap(offer->_buyButton->_button->GetGameObject());
    // The list holds what was asked of the store, so the gold_1 completion above, which no tap
    // requested, is not in it.
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"special_offer_1"}));
    EXPECT_TRUE(offer->IsBlocked());
    // Read after the gold_1 purchase, so the coins from that one do not count towards the expected
    // 1000.
    const int coins = StoreWorld::Coins();
    store->CompletePurchase("special_offer_1");
    world.Advance(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(analytics.Last(Analytics::EAnalyticsEvent::SaleNoAdsPurchase));
    EXPECT_EQ(StoreWorld::Coins(), coins + 1000);
    EXPECT_TRUE(ApplicationController::PlayerDataManager().HasNoAds());
}

TEST_F(SpecialOffersTest, ThreeDaysAwayArmTheAbsenceRuleForTheSecondLevelStart) {
    // The time has to be saved before SessionStart is published, as the length of the absence is
    // worked out at that moment.
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_session_time, engine::Clock::UtcNow().AddDays(-3));
    Publish(A::SessionStart);
    // The value is the number of the level start at which the offer may show: the first is too
    // early, the second allows it.
    EXPECT_EQ(SpecialOffer1UI::NeedShownInNewLevel(), 2);
    Publish(A::Level_Start);
    EXPECT_FALSE(SpecialOffer1UI::CanShow());
    Publish(A::Level_Start);
    EXPECT_TRUE(SpecialOffer1UI::CanShow());

    // Two days fall short of the threshold, and the -1 also shows that a new session clears what
    // the earlier absence had armed.
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_session_time, engine::Clock::UtcNow().AddDays(-2));
    Publish(A::SessionStart);
    EXPECT_EQ(SpecialOffer1UI::NeedShownInNewLevel(), -1);
}

TEST_F(SpecialOffersTest, TheAdRemovalOfferCountsRewardedLevelsAndResetsWhenItOpens) {
    SpecialOfferDisableBannerUIPrefab::BuildWrapper(nullptr);
    world.Step();
    const int needed = SpecialOfferDisableBannerUI::NeedLevelsCompletedNumberForShow();
    // The count comes from the offer's settings. It must be positive, or the needed - 1 below
    // would turn negative and the last single action would not be the one that reaches it.
    ASSERT_GT(needed, 0);
    Publish(A::Level_Rewarded, needed - 1);
    EXPECT_FALSE(SpecialOfferDisableBannerUI::CanShow());
    Publish(A::Level_Rewarded);
    EXPECT_EQ(SpecialOfferDisableBannerUI::LevelsCompletedNumberForShow(), needed);
    EXPECT_TRUE(SpecialOfferDisableBannerUI::CanShow());
    // Opening the offer is what sets the count back to zero, so the same number of levels has to
    // be completed again before the next showing.
    SpecialOfferDisableBannerUI::Instance()->Show(EInAppPurchaseItem::noads);
    world.Advance(0.6);
    EXPECT_EQ(SpecialOfferDisableBannerUI::LevelsCompletedNumberForShow(), 0);
    EXPECT_FALSE(SpecialOfferDisableBannerUI::CanShow());
}
