// The subscription popup: savings, the default plan, trials, subscribing through a test
// confirmation, placements, the fine print and legal links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SubscriptionsWorld.h"
#include "engine/core/Clock.h"
#include "foundation/GameRecorders.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/MessageDialogUI.h"
#include "store/SubscriptionsManager.h"
#include "store/subscriptions/SubscriptionScreenRules.h"
#include "store/subscriptions/SubscriptionScreensManager.h"
#include "store/subscriptions/UISubscription3Screen.h"
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

using namespace Vantor;
using namespace Vantor::Screens::Subscriptions;
using Store::EInAppPurchaseItem;
using Vantor::Testing::SubscriptionsWorld;

namespace {

using Item = EInAppPurchaseItem;
// Covers the subscription popup in two layers: SubscriptionScreenRules is fed plain values, then
// the popup itself is opened in a world and worked by tapping its buttons. A purchase goes from
// the buy button to the store the test has put in place and comes back as a closed popup, an
// unblocked one or an error dialog. UseLocalStore brings a confirmation dialog and receipts; with
// UseFakeStore the test gives the store's answers itself. Either is put in place before the popup
// is shown, and animations and store delays pass through world.Advance.
const std::vector<Item> ThreePlans = {Item::subscription_weekly_1, Item::subscription_monthly_1, Item::subscription_yearly_1};

class SubscriptionScreenTest : public ::testing::Test {
protected:
    // Returns once 0.6 seconds have passed, after which the tests take the popup to be open and
    // its buttons ready to be tapped. NONE as the default leaves the choice of plan to the popup.
    UISubscription3Screen* Open(const std::vector<Item>& plans = ThreePlans, Item defaultItem = Item::NONE) {
        UISubscription3Screen* popup = UISubscription3Screen::Instance();
        popup->Show(plans, defaultItem);
        world.Advance(0.6);
        return popup;
    }

    // The index is a position on the popup, not a plan. All three cards exist even when fewer
    // plans are shown; the spare ones are switched off.
    static UISubscriptionButton* Card(UISubscription3Screen* popup, int index) {
        return popup->SubscriptionButtons()[index].Get();
    }
    // The text of a label, or "(hidden)" when it does not show.
    static std::string Shown(const engine::Ref<engine::Text>& text) {
        // A missing label and a hidden one read differently, so a failed comparison tells which it
        // was. The hierarchy is asked, so a label inside a hidden parent counts as hidden too.
        if (!text) return "(none)";
        return text->GetGameObject()->ActiveInHierarchy() ? text->GetText() : "(hidden)";
    }
    // Unlike Shown, this looks at the slot's own switch and not at its parents, and takes the text
    // from the label inside the slot.
    template <typename Slot>
    static std::string Row(const engine::Ref<Slot>& slot) {
        return slot->GetGameObject()->ActiveSelf() ? slot->Text()->GetText() : "(hidden)";
    }

    static UI::MessageDialogUI* Dialog() { return UI::MessageDialogUI::Instance(); }
    // The path starts at the dialog's root, as in "Card/Title". A wrong path gives "(none)" and a
    // failed comparison instead of a null access.
    static std::string DialogText(const char* path) {
        engine::Transform* found = Dialog()->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<engine::Text>()->GetText() : "(none)";
    }
    // Buttons are found by their type, so a test does not depend on their order or caption. If
    // none has that type nothing is tapped, and the test fails at its next check.
    void TapDialog(UI::EMessageDialogButton type) {
        world.Step();
        for (auto* button : Dialog()->GetGameObject()->GetComponentsInChildren<UI::MessageDialogButtonUI>(true))
            if (button->Type() == type) world.Tap(button->Button()->GetGameObject());
    }
    // Asks for the dialog first, because there may be none yet when a test expects silence.
    static bool DialogShown() { return Dialog() && Dialog()->IsShown(); }

    SubscriptionsWorld world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
};

}  // namespace

TEST(SubscriptionScreenRulesTest, SavingsAgainstTheDearestPlanPerDay) {
    struct Case {
        float perDay, maxPerDay;
        std::optional<int> profit;
    };
    // The saving is 1 - perDay / maxPerDay in whole percent: 0.2 of 0.8 saves 75. Halves show the
    // rounding: 0.875 saves 12.5 and gives 12, 0.865 saves about 13.5 and gives 14, so values are
    // neither cut off nor rounded up at every half. The dearest plan itself gives 0, while a price
    // or a maximum of zero gives no value at all, which also keeps the division from running on
    // zero.
    const std::vector<Case> cases = {{1.0f, 1.0f, 0},          {0.5f, 1.0f, 50},     {0.25f, 1.0f, 75},
                                     {0.875f, 1.0f, 12},       {0.865f, 1.0f, 14},   {0.0f, 1.0f, std::nullopt},
                                     {1.0f, 0.0f, std::nullopt}, {0.2f, 0.8f, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perDay << " of " << c.maxPerDay);
        EXPECT_EQ(SubscriptionScreenRules::Profit(c.perDay, c.maxPerDay), c.profit);
    }
}

TEST(SubscriptionScreenRulesTest, TheDefaultPlanIsTheNamedOneElseTheMiddleOne) {
    // Not used by name, but Plans turns ids into catalogue items, and the world provides a fresh
    // catalogue.
    Testing::StoreWorld world;
    auto ids = [](const std::vector<Item>& items, Item defaultItem) {
        const auto plans = SubscriptionScreenRules::Plans(items);
        const auto plan = SubscriptionScreenRules::DefaultPlan(plans, defaultItem);
        return plan ? plan->ItemId() : Item::NONE;
    };
    EXPECT_EQ(ids(ThreePlans, Item::NONE), Item::subscription_monthly_1);
    EXPECT_EQ(ids(ThreePlans, Item::subscription_yearly_1), Item::subscription_yearly_1);
    // A default that is not among the plans is treated like none.
    EXPECT_EQ(ids(ThreePlans, Item::gold_1), Item::subscription_monthly_1);
    // The middle is the index size / 2, counted from 0: of two plans the second, of three the
    // second, and of four, below, the third.
    EXPECT_EQ(ids({Item::subscription_weekly_1, Item::subscription_yearly_1}, Item::NONE), Item::subscription_yearly_1);
    EXPECT_EQ(ids({Item::subscription_weekly_1, Item::subscription_monthly_1, Item::subscription_yearly_1,
                   Item::subscription_weekly_1},
                  Item::NONE),
              Item::subscription_yearly_1);
    // Neither item is a subscription, so the list of plans is empty and there is no default.
    // Callers have to expect that.
    EXPECT_EQ(ids({Item::gold_1, Item::noads}, Item::NONE), Item::NONE);
    EXPECT_EQ(SubscriptionScreenRules::Plans({Item::gold_1, Item::subscription_weekly_1}).size(), 1u);
}

TEST(SubscriptionScreenRulesTest, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(SubscriptionScreenRules::IsWebLink("https://example.com/privacy"));
    // Plain http is refused in either letter case, as are a scheme without a host, an address
    // without a scheme, and an https address holding a quote and blanks.
    for (const char* url : {"", "https://", "http://example.com/terms", "HTTP://example.com", "file:///etc/passwd",
                            "javascript:alert(1)", "https://a.com/x\" --flag", "example.com"})
        EXPECT_FALSE(SubscriptionScreenRules::IsWebLink(url)) << url;
}

TEST_F(SubscriptionScreenTest, ThePopupIsReachedThroughInstanceWithThePlansSideBySide) {
    world.UseLocalStore();
    UISubscription3Screen* popup = Open();
    ASSERT_TRUE(popup);
    // No scene wrapper was built in this world, so Instance gives the full popup straight away.
    EXPECT_FALSE(popup->IsResourcesWrapper());
    EXPECT_EQ(UISubscription3Screen::Instance(), popup);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    // The popup announces itself twice: once as a popup in general and once as a purchase popup.
    // The second action is the one that holds placements back while it is open.
    EXPECT_EQ(actions.Count(EGameAction::Iap_Popup_Enable), 1);

    // Per day: weekly 0.284, monthly 0.166 (saves 41%), yearly 0.082 (saves 71%).
    struct Expected {
        const char* name;
        const char* free;
        const char* price;
        const char* perWeek;
        const char* profit;
        const char* popular;
    };
    // The name and the trial share a place: a plan with a trial shows that and hides its name. The
    // price per week is the price per day times 7: 4.99 / 30 * 7 gives 1.16 and 29.99 / 365 * 7
    // gives 0.58. The weekly plan shows neither that, being priced by the week already, nor a
    // saving, being the dearest per day.
    const Expected expected[] = {
        {"(hidden)", "3-day free trial", "$1.99 / week", "(hidden)", "(hidden)", "Popular"},
        {"Monthly", "(hidden)", "$4.99 / month", "$1.16 per week", "Save 41%", "(hidden)"},
        {"(hidden)", "7-day free trial", "$29.99 / year", "$0.58 per week", "Save 71%", "(hidden)"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        UISubscriptionButton* card = Card(popup, i);
        EXPECT_EQ(card->ItemId(), ThreePlans[i]);
        // The middle plan is chosen: its chosen look shows, the others show their plain look.
        UISubscriptionButtonInfo* look = i == 1 ? card->ActiveInfoPanel() : card->InactiveInfoPanel();
        EXPECT_TRUE(look->GetGameObject()->ActiveSelf());
        EXPECT_FALSE((i == 1 ? card->InactiveInfoPanel() : card->ActiveInfoPanel())->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Shown(look->NameText()), expected[i].name);
        EXPECT_EQ(Shown(look->FreeText()), expected[i].free);
        EXPECT_EQ(Shown(look->PriceText()), expected[i].price);
        EXPECT_EQ(Shown(look->PerWeekText()), expected[i].perWeek);
        EXPECT_EQ(Shown(look->ProfitText()), expected[i].profit);
        EXPECT_EQ(Shown(look->PopularText()), expected[i].popular);
    }
    EXPECT_EQ(popup->CurrentItem()->ItemId(), Item::subscription_monthly_1);
    // The rows describe the chosen plan alone and are filled from the top; a row without a benefit
    // is switched off.
    EXPECT_EQ(Row(popup->BoosterItems()[0]), "No ads");
    EXPECT_EQ(Row(popup->BoosterItems()[1]), "Lucky wheel: x2 coins");
    EXPECT_EQ(Row(popup->BoosterItems()[2]), "(hidden)");
    EXPECT_EQ(Row(popup->RewardItems()[0]), "+100 coins every day");
    EXPECT_EQ(Shown(popup->BuyText()), "Subscribe");
    // The buy button has two captions, and the chosen plan decides which one shows. The monthly
    // plan has no trial.
    EXPECT_EQ(Shown(popup->BuyTrialText()), "(hidden)");
    // The test store's note stands in for the store's renewal terms.
    EXPECT_TRUE(popup->TestStoreNote()->ActiveSelf());
    EXPECT_EQ(Shown(popup->DescriptionText()), "(hidden)");

    // Choosing the yearly plan: its benefits and the trial caption.
    world.Tap(Card(popup, 2)->Button()->GetGameObject());
    // Time for the new choice to settle before the looks are compared.
    world.Advance(0.6);
    EXPECT_EQ(popup->CurrentItem()->ItemId(), Item::subscription_yearly_1);
    EXPECT_TRUE(Card(popup, 2)->ActiveInfoPanel()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(popup, 1)->ActiveInfoPanel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Row(popup->BoosterItems()[1]), "Lucky wheel: x3 coins");
    // The third row, hidden for the monthly plan, is filled now, so the rows are rebuilt with each
    // choice and not just given new numbers.
    EXPECT_EQ(Row(popup->BoosterItems()[2]), "Lucky wheel: +1 spin");
    EXPECT_EQ(Row(popup->RewardItems()[0]), "+150 coins every day");
    EXPECT_EQ(Shown(popup->BuyText()), "(hidden)");
    EXPECT_EQ(Shown(popup->BuyTrialText()), "Start free trial");

    popup->OnCloseClick();
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);
    // Each enabling action is matched by one disabling action. A missing one would leave
    // placements blocked as if a purchase popup were still open.
    EXPECT_EQ(actions.Count(EGameAction::Iap_Popup_Disable), 1);
}

TEST_F(SubscriptionScreenTest, APlayerWhoSubscribedBeforeSeesNoTrialAndPlansBeyondTheCardsAreLeftOut) {
    world.UseLocalStore();
    SubscriptionsManager::AddActiveSubscription("com.vantor.pellow.subscription_weekly_1", engine::Clock::UtcNow().AddDays(1));
    // Adding and removing at once leaves no active plan but keeps the record of a purchase, and
    // that record is what withdraws the trial.
    SubscriptionsManager::RemoveActiveSubscription("com.vantor.pellow.subscription_weekly_1");
    ASSERT_TRUE(SubscriptionsManager::BoughtSubscription());
    UISubscription3Screen* popup = Open({Item::subscription_yearly_1, Item::gold_1}, Item::NONE);
    // gold_1 is no subscription and is filtered out, leaving one plan for three cards.
    EXPECT_EQ(popup->CurrentSubscriptions().size(), 1u);
    EXPECT_TRUE(Card(popup, 0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(popup, 1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(popup, 2)->GetGameObject()->ActiveSelf());
    // With a single plan the middle index is 1 / 2 = 0, so the first card is the chosen one.
    UISubscriptionButtonInfo* look = Card(popup, 0)->ActiveInfoPanel();
    EXPECT_EQ(Shown(look->NameText()), "Yearly");
    // Without the trial the name takes its place on the card, and the buy button below falls back
    // to its plain caption.
    EXPECT_EQ(Shown(look->FreeText()), "(hidden)");
    // The yearly plan had no such mark as the third card in the test before, so the mark is not
    // tied to a particular plan.
    EXPECT_EQ(Shown(look->PopularText()), "Popular");
    EXPECT_EQ(Shown(popup->BuyText()), "Subscribe");
}

TEST_F(SubscriptionScreenTest, SubscribingAsksForATestConfirmationAndGrantsThePlanOnceForItsPeriod) {
    world.UseLocalStore();
    UISubscription3Screen* popup = Open();
    world.Tap(popup->BuyButton()->GetGameObject());
    // Blocked from the tap until the store answers, so that a second tap cannot start another
    // purchase.
    EXPECT_TRUE(popup->IsBlocked());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText("Card/Title"), "Test purchase");
    EXPECT_NE(DialogText("Card/Message").find("no money is taken"), std::string::npos);
    EXPECT_NE(DialogText("Card/Message").find("$4.99"), std::string::npos);
    TapDialog(UI::EMessageDialogButton::OK);
    // The confirmation merely starts the processing; the plan must not be granted before the store
    // has finished.
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());

    // The extra tenth of a second takes the clock past the processing time; the further second
    // lets the popup close.
    world.Advance(sdk::store::LocalTestStore::ProcessingSeconds + 0.1);
    world.Advance(1.0);
    EXPECT_FALSE(popup->IsBlocked());
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_FALSE(DialogShown());
    const auto active = SubscriptionsManager::ActiveSubscriptions();
    ASSERT_EQ(active.size(), 1u);
    // The subscription is kept under the store's full product id, while the receipt further down
    // holds the short catalogue id.
    EXPECT_EQ(active[0].storeProductId, "com.vantor.pellow.subscription_monthly_1");
    ASSERT_TRUE(active[0].expires);
    // A calendar month and not 30 days. Only the dates are compared, because the clock has moved
    // on since the plan was granted.
    EXPECT_EQ(active[0].expires->Date(), engine::Clock::UtcNow().AddMonths(1).Date());
    EXPECT_TRUE(SubscriptionsManager::HasNoAds());

    std::ifstream in(engine::Application::PersistentDataPath() / "store" / "receipts.json");
    const auto receipts = nlohmann::json::parse(in)["receipts"];
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]["productId"], "subscription_monthly_1");
    // The store has been told that the purchase was delivered, so the receipt is no longer open.
    EXPECT_EQ(receipts[0]["state"], "finished");

    // A later placement opens nothing for a subscriber.
    SubscriptionsWorld::SetPlaces(R"([{"id": "p", "place": "GDPR_ACCEPT", "period": "EVERY_TIME", "screen_item_id": "s"}])",
                                  R"([{"id": "s", "screen_id": 3, "items": ["subscription_weekly_1"]}])");
    // The manager reads the placements when it is initialized, so this has to follow SetPlaces.
    SubscriptionScreensManager::Instance()->Initialize();
    GameEventsManager::LogActionHandler(EGameAction::Gdpr_Accept);
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
}

TEST_F(SubscriptionScreenTest, ACancelledConfirmationOnlyUnblocksThePopup) {
    world.UseLocalStore();
    UISubscription3Screen* popup = Open();
    world.Tap(popup->BuyButton()->GetGameObject());
    ASSERT_TRUE(DialogShown());
    // Cancelling is the player's choice and not an error: no message follows, and the offer stays
    // open for another try.
    TapDialog(UI::EMessageDialogButton::CANCEL);
    world.Advance(1.0);
    EXPECT_FALSE(popup->IsBlocked());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
}

TEST_F(SubscriptionScreenTest, ARefusedOrFailedPurchaseShowsThePurchaseErrorAndOtherPurchasesLeaveThePopupOpen) {
    // The false holds back the store's answer that it has started, so the purchase is refused
    // before it reaches the store.
    auto store = world.UseFakeStore(false);
    UISubscription3Screen* popup = Open();
    // The store has not started: blocked and unblocked at once, then the error.
    world.Tap(popup->BuyButton()->GetGameObject());
    EXPECT_FALSE(popup->IsBlocked());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText("Card/Message"), "The purchase did not go through. Please try again later.");
    TapDialog(UI::EMessageDialogButton::OK);
    EXPECT_FALSE(DialogShown());

    // From here on purchases can start.
    store->AnswerInitialized();
    // A failure while nothing runs from here changes nothing.
    store->FailPurchase("subscription_monthly_1", sdk::store::PurchaseFailureReason::PaymentDeclined);
    // The popup answers failures of a purchase it started itself. It is waiting for none now, so
    // one reported from elsewhere must not bring up a dialog.
    EXPECT_FALSE(DialogShown());

    world.Tap(popup->BuyButton()->GetGameObject());
    EXPECT_TRUE(popup->IsBlocked());
    store->FailPurchase("subscription_monthly_1", sdk::store::PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(popup->IsBlocked());
    // Of the two failure reasons tried here, a cancellation by the player stays silent and a
    // declined payment below shows the error. Both unblock the popup.
    EXPECT_FALSE(DialogShown());

    // The indicator shown during the purchase needs this long to fade; until then it may still lie
    // over the button.
    world.Advance(UI::ActivityIndicatorController::FadeTime + 0.1);
    world.Tap(popup->BuyButton()->GetGameObject());
    store->FailPurchase("subscription_monthly_1", sdk::store::PurchaseFailureReason::PaymentDeclined);
    EXPECT_FALSE(popup->IsBlocked());
    EXPECT_TRUE(DialogShown());
    TapDialog(UI::EMessageDialogButton::OK);

    // A coin pack completed elsewhere (say handed over at the store's start) leaves the offer open.
    ASSERT_TRUE(Store::InAppPurchasesManager::MakePurchase(Item::gold_1, UI::EScreenId::Shop));
    // The popup closes for a subscription. This event reports a coin pack, so the popup has to
    // look at the item and not just at the success.
    store->CompletePurchase("gold_1");
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
}

TEST_F(SubscriptionScreenTest, APlacementOpensThePopupOfItsScreenOnlyWhenNothingElseStandsInTheWay) {
    world.UseLocalStore();
    // Asked for before any action is logged: there is no wrapper in this world, so the popup
    // itself has to exist to hear the placement.
    UISubscription3Screen* popup = UISubscription3Screen::Instance();
    SubscriptionsWorld::SetPlaces(
        R"([{"id": "mine", "place": "GDPR_ACCEPT", "period": "EVERY_TIME", "screen_item_id": "s3"},
            {"id": "other", "place": "ADS_INTER_SHOW", "period": "EVERY_TIME", "screen_item_id": "s0", "param": "1"}])",
        R"([{"id": "s3", "screen_id": "Subscription_3", "items": ["subscription_weekly_1", "subscription_yearly_1"],
             "default_item_id": "subscription_monthly_1"},
            {"id": "s0", "screen_id": "None", "items": ["subscription_weekly_1"]}])");
    // Reads both placements: "mine" leads to this popup, "other" to the screen None.
    SubscriptionScreensManager::Instance()->Initialize();

    // With the parameter 1 the first showing fires, but its screen is None and not this popup's,
    // so nothing may open.
    GameEventsManager::LogActionHandler(EGameAction::Ads_Interstitial_Shown);
    world.Advance(0.6);
    EXPECT_NE(popup->ScreenState(), UI::EScreenState::OPEN);

    // Another purchase popup is open.
    GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Enable);
    // The placement fires, but a purchase popup is announced as open, so this one stays closed.
    GameEventsManager::LogActionHandler(EGameAction::Gdpr_Accept);
    world.Advance(0.6);
    EXPECT_NE(popup->ScreenState(), UI::EScreenState::OPEN);
    GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Disable);

    // EVERY_TIME lets the same consent fire again, now that the other purchase popup has reported
    // its end.
    GameEventsManager::LogActionHandler(EGameAction::Gdpr_Accept);
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    // Two plans and a default that is not among them: the upper middle one.
    EXPECT_EQ(popup->CurrentSubscriptions().size(), 2u);
    EXPECT_EQ(popup->CurrentItem()->ItemId(), Item::subscription_yearly_1);
    EXPECT_FALSE(Card(popup, 2)->GetGameObject()->ActiveSelf());
}

TEST_F(SubscriptionScreenTest, TheFinePrintNamesTheStoreAndTheLegalLinksOpenOnlyRemoteWebLinks) {
    world.UseFakeStore();
    UISubscription3Screen* popup = Open();
    // Set after the popup was opened: the links are read when they are tapped, so a value that
    // arrives late still counts.
    SubscriptionsWorld::SetRemote(RemoteConfigs::ERemoteConfigKey::app_privacy_policy, "https://example.com/privacy");
    // An empty address makes the tap do nothing.
    SubscriptionsWorld::SetRemote(RemoteConfigs::ERemoteConfigKey::app_terms_conditions, "");
    world.Tap(popup->PrivacyPolicyButton()->GetGameObject());
    world.Tap(popup->TermsConditionsButton()->GetGameObject());
    SubscriptionsWorld::SetRemote(RemoteConfigs::ERemoteConfigKey::app_terms_conditions, "file:///etc/passwd");
    world.Tap(popup->TermsConditionsButton()->GetGameObject());
    // Three taps, one opened address: the empty one and the file address were refused by the https
    // rule checked above.
    EXPECT_EQ(world.OpenedUrls(), std::vector<std::string>{"https://example.com/privacy"});
    // A store that is not the local test store: its terms with the store and the account named.
    EXPECT_FALSE(popup->TestStoreNote()->ActiveSelf());
    EXPECT_NE(Shown(popup->DescriptionText()).find("Manage it in Google Play with your Google account"), std::string::npos);
}

TEST_F(SubscriptionScreenTest, ASceneWrapperListensForPlacementsAndBuildsThePopupOnItsFirstShow) {
    world.UseLocalStore();
    // The wrapper has to be in place before the first Instance call, which then finds it instead
    // of making the popup.
    UISubscription3ScreenPrefab::BuildWrapper(nullptr);
    UISubscription3Screen* wrapper = UISubscription3Screen::Instance();
    ASSERT_TRUE(wrapper && wrapper->IsResourcesWrapper());
    // With the parameter 1 the first launch already fires. The plans are given by number and
    // without a default.
    SubscriptionsWorld::SetPlaces(R"([{"id": "p", "place": "APP_LAUNCH", "period": "ONCE", "screen_item_id": "s", "param": "1"}])",
                                  R"([{"id": "s", "screen_id": "Subscription_3", "items": [10101, 10301]}])");
    SubscriptionScreensManager::Instance()->Initialize();
    GameEventsManager::LogActionHandler(EGameAction::App_Start);
    world.Advance(0.6);
    // Asked again because the answer has changed: once the popup is built, Instance gives it and
    // no longer the wrapper.
    UISubscription3Screen* popup = UISubscription3Screen::Instance();
    ASSERT_TRUE(popup && !popup->IsResourcesWrapper());
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    // Of two plans without a default the second is chosen, as size / 2 is 1.
    EXPECT_EQ(popup->CurrentItem()->ItemId(), Item::subscription_yearly_1);
    // Only the wrapper listens: one more placement opens the same popup once.
    popup->OnCloseClick();
    world.Advance(0.6);
    actions.entries.clear();
    // The ONCE placement is spent, so it is handed to the wrapper directly instead of logging
    // another launch. The wrapper passes it on to the popup built before.
    wrapper->Show(*SubscriptionScreensManager::Instance()->Places().front());
    world.Advance(0.6);
    // The entries were cleared after closing, so this counts the second opening alone; a popup
    // listening beside its wrapper would add another.
    EXPECT_EQ(actions.Count(EGameAction::Iap_Popup_Enable), 1);
    // The second show reused the popup and did not build a new one.
    EXPECT_EQ(UISubscription3Screen::Instance(), popup);
}
