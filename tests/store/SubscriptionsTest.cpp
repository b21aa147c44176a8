#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "foundation/GameRecorders.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using Vantor::Testing::StoreWorld;
using Words::EInventoryItem;

namespace {
const std::string Weekly = "com.vantor.pellow.subscription_weekly_1";
const std::string Monthly = "com.vantor.pellow.subscription_monthly_1";
}  // namespace

TEST(SubscriptionBenefitsTest, WithoutAnActivePlanNothingIsGranted) {
    StoreWorld world;
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
    EXPECT_FALSE(SubscriptionsManager::HasNoAds());
    for (EGameBooster booster : {EGameBooster::NO_ADS, EGameBooster::LUCKY_WHEEL_COINS, EGameBooster::LUCKY_WHEEL_ENERGY})
        EXPECT_FALSE(SubscriptionsManager::HasBooster(booster));
    EXPECT_TRUE(SubscriptionsManager::GetDailyRewards().empty());
}

TEST(SubscriptionBenefitsTest, ActivePlansSumTheirBoostersAndDailyRewards) {
    StoreWorld world;
    SubscriptionsManager::AddActiveSubscription(Weekly);
    SubscriptionsManager::AddActiveSubscription(Monthly);
    SubscriptionsManager::AddActiveSubscription("com.other.unknown_plan");
    int count = 0;
    EXPECT_TRUE(SubscriptionsManager::HasBoosters(EGameBooster::LUCKY_WHEEL_COINS, count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(SubscriptionsManager::HasNoAds());
    EXPECT_FALSE(SubscriptionsManager::HasBoosters(EGameBooster::LUCKY_WHEEL_ENERGY, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SubscriptionsManager::GetDailyRewards(), (std::map<EInventoryItem, int>{{EInventoryItem::COINS, 150}}));

    SubscriptionsManager::RemoveActiveSubscription(Weekly);
    EXPECT_TRUE(SubscriptionsManager::HasBoosters(EGameBooster::LUCKY_WHEEL_COINS, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SubscriptionsManager::ActiveSubscriptions().size(), 2u);
}

TEST(SubscriptionBenefitsTest, TheCacheIsKeptWhileMarkedStaleAndDroppedOnTheNextUpdate) {
    StoreWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    SubscriptionsManager::AddActiveSubscription(Weekly);
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 1);

    // A stale mark keeps answering from the cache, even though the plan changed meanwhile.
    StoreWorld::Catalogue().SetSubscriptionsInfo(R"({"items": {"subscription_weekly_1": {"boosters": {}}}})");
    SubscriptionsManager::UpdateGameBoosters(false, false);
    EXPECT_TRUE(SubscriptionsManager::HasNoAds());
    SubscriptionsManager::UpdateGameBoosters(true, false);
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 1);
    EXPECT_FALSE(SubscriptionsManager::HasNoAds());
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 2);

    // Every forced rebuild publishes the state, changed or not.
    SubscriptionsManager::UpdateGameBoosters(true, true);
    SubscriptionsManager::UpdateGameBoosters(true, true);
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 4);
    EXPECT_EQ(actions.LastData<bool>(EGameAction::Player_HasNoAds), false);
}

TEST(SubscriptionBenefitsTest, APlanBoughtAgainExtendsFromItsEndAndEndedPlansStopGranting) {
    StoreWorld world;
    const engine::DateTime now = engine::Clock::UtcNow();
    SubscriptionsManager::AddActiveSubscription(Weekly, now.AddDays(7));
    SubscriptionsManager::AddActiveSubscription(Weekly, now.AddDays(3));
    auto active = SubscriptionsManager::ActiveSubscriptions();
    ASSERT_EQ(active.size(), 1u);
    ASSERT_TRUE(active[0].expires);
    EXPECT_EQ(active[0].expires->ToString("yyyyMMddHHmmss"), now.AddDays(7).ToString("yyyyMMddHHmmss"));

    world.GetClock().SetLocalNow(engine::Clock::Now().AddDays(8));
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
    SubscriptionsManager::UpdateGameBoosters(true, true);
    EXPECT_FALSE(SubscriptionsManager::HasNoAds());
    EXPECT_TRUE(SubscriptionsManager::BoughtSubscription());
}
