// Deep-link queries and their wait for the game, campaign and payment analytics events, and the
// leaderboard score without a backend.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/FirebaseDynamicLinksController.h"
#include "sdk/backend/BackendService.h"
#include "sdk/backend/FakeBackend.h"
#include "services/PlayFabController.h"
#include "store/IShopItem.h"

using namespace Vantor;
using Firebase::FirebaseDynamicLinksController;
using Query = FirebaseDynamicLinksController::QueryCollection;

// Checks three services through their static or singleton entry points. The link parser works on
// plain text, so its test needs no World; every other test builds its own World first and then
// calls the service. Results are read back from what the calls leave behind: handler calls,
// recorded analytics events, saved preferences, log lines and the fake backend's list of sent
// statistics. Later steps in a test build on the state left by earlier ones, so their order
// matters.
TEST(DynamicLinksTest, QueriesAreSplitAsTheyStand) {
    struct Case {
        const char* text;
        Query expected;
    };
    // Text up to the "?" is dropped when there is one. Nothing is decoded, so "%20" and "#top"
    // stay in the value. Repeated keys are kept in order, the gap in "&&" gives an empty pair, and
    // a name without "=" gets an empty value.
    const Case cases[] = {
        {"type=BONUS&value=daily_chest_1", Query{{"type", "BONUS"}, {"value", "daily_chest_1"}}},
        {"pellow://link?type=DEV&value=a%20b#top", Query{{"type", "DEV"}, {"value", "a%20b#top"}}},
        {"type=A&type=B&&flag", Query{{"type", "A"}, {"type", "B"}, {"", ""}, {"flag", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(FirebaseDynamicLinksController::ParseQueryString(c.text), c.expected) << c.text;
}

TEST(DynamicLinksTest, LinksWaitUntilTheGameIsReady) {
    engine::testing::World world;
    std::vector<Query> received;
    FirebaseDynamicLinksController::onReceiveDynamicLink.Add([&](const Query& q) { received.push_back(q); });
    // The link arrives before Initialize, so it has to be kept rather than lost. The second
    // Initialize must neither deliver it nor store it twice, hence exactly one cached link.
    FirebaseDynamicLinksController::OnReceiveLink("pellow://link?type=BONUS&value=x");
    FirebaseDynamicLinksController::Initialize();
    FirebaseDynamicLinksController::Initialize();
    EXPECT_TRUE(received.empty());  // no application controller yet: kept
    EXPECT_EQ(FirebaseDynamicLinksController::CachedLinks().size(), 1u);
    FirebaseDynamicLinksController::OnReceiveDynamicLink(std::string("type=DEV&value=1"));  // a typed query: at once
    // One query, not two: delivering the typed query does not release the kept link with it.
    ASSERT_EQ(received.size(), 1u);
    // The key was sent as "type", so the lookup ignores case.
    EXPECT_EQ(received[0].Get("TYPE"), "DEV");
}

TEST(AnalyticsEventsTest, ACampaignIsSentOncePerNewNameAndAlwaysSelected) {
    engine::testing::World world;
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    // Recorded calls pile up over the test, so this is a running total and not a count since the
    // last check.
    const auto sent = [&] {
        int n = 0;
        for (const auto& call : analytics.calls) n += call.eventId == Analytics::EAnalyticsEvent::Campaign;
        return n;
    };
    Analytics::AnalyticsController::TrackCampaign("spring", Analytics::EAnalyticsFlags::ALL);
    Analytics::AnalyticsController::TrackCampaign("spring", Analytics::EAnalyticsFlags::ALL);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "spring");
    // An empty name sends no event but still replaces the saved one. That is why "spring" counts
    // as new again afterwards and the total goes from 1 to 2.
    Analytics::AnalyticsController::TrackCampaign("", Analytics::EAnalyticsFlags::ALL);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "");
    Analytics::AnalyticsController::TrackCampaign("spring", Analytics::EAnalyticsFlags::ALL);
    EXPECT_EQ(sent(), 2);
    const auto* call = analytics.Last(Analytics::EAnalyticsEvent::Campaign);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*call, "item_id")), "spring");
}

TEST(AnalyticsEventsTest, APaymentNamesTheItemTheWindowAndItsCoins) {
    engine::testing::World world;
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    // COINS appears twice on purpose: the event must carry the sum, 500 + 50 = 550, and leave the
    // two LETTER_NEXT out of it.
    Store::IShopItem pack(Store::EInAppPurchaseItem::gold_2, "$4.99",
                          {{Words::EInventoryItem::COINS, 500}, {Words::EInventoryItem::LETTER_NEXT, 2}, {Words::EInventoryItem::COINS, 50}});
    Analytics::AnalyticsController::TrackPayment(&pack, UI::EScreenId::Shop, Analytics::EAnalyticsFlags::ALL);
    const auto* call = analytics.Last(Analytics::EAnalyticsEvent::PurchaseComplete);
    ASSERT_TRUE(call);
    // The vectors are compared whole, so the order of the parameters is checked as well as their
    // names. Without store data there is no product, currency or money parameter.
    EXPECT_EQ(Testing::AnalyticsRecorder::ParamNames(*call),
              (std::vector<std::string>{"game_day", "session_number", "item_id", "window_name", "coins"}));
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*call, "coins")), "550");
    EXPECT_TRUE(world.HasLog("AnalyticsController -> TrackPayment -> ItemId = gold_2"));
    // With store data set, the same pack reports three more parameters, placed between item_id and
    // window_name.
    pack.SetStoreProductData(Store::StoreProductData{"t1", "com.pellow.gold_2", 4.99f, "4,99 €", "EUR", "", ""});
    Analytics::AnalyticsController::TrackPayment(&pack, UI::EScreenId::Shop, Analytics::EAnalyticsFlags::ALL);
    EXPECT_EQ(Testing::AnalyticsRecorder::ParamNames(*analytics.Last(Analytics::EAnalyticsEvent::PurchaseComplete)),
              (std::vector<std::string>{"game_day", "session_number", "item_id", "product_id", "currency", "money",
                                        "window_name", "coins"}));
    Analytics::AnalyticsController::TrackPayment(nullptr, UI::EScreenId::Shop, Analytics::EAnalyticsFlags::ALL);
    EXPECT_TRUE(world.HasLog("AnalyticsController -> TrackPayment"));
}

TEST(LeaderboardTest, WithoutABackendScoreWaitsAndNoRewardIsDue) {
    engine::testing::World world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    auto backend = std::make_shared<sdk::backend::FakeBackend>();
    // Makes the device login fail, so the controller can be switched on without ever becoming
    // available.
    backend->failing = {"LoginWithDeviceId"};
    // The test keeps its own shared pointer, so it can still inspect the fake after handing it
    // over.
    sdk::backend::BackendService::Set(backend);
    auto* leaderboard = PlayFab::PlayFabController::Instance();
    // Before Initialize(true) the feature counts as switched off, which is a different state from
    // being on but not logged in.
    EXPECT_FALSE(PlayFab::PlayFabController::IsEnable());
    EXPECT_TRUE(PlayFab::PlayFabController::IsDisabled());
    leaderboard->Initialize(true);
    EXPECT_FALSE(PlayFab::PlayFabController::IsAvailable());
    leaderboard->AddLeaderboardScore(4, true);
    leaderboard->AddLeaderboardScore(3, true);
    // Scores add up while they wait: 4 + 3 = 7. The bus action is still raised once per call, so
    // listeners hear of both.
    EXPECT_EQ(PlayFab::PlayFabController::TempScores(), 7);
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScore), 2);
    EXPECT_FALSE(leaderboard->CheckRewardForLeaderboard());
    EXPECT_TRUE(backend->sentStatistics.empty());
}
