// Subscription benefits: boosters and daily rewards of active plans, the cache, extensions and one
// daily reward per calendar day.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "foundation/GameRecorders.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using Vantor::Testing::StoreWorld;
using Words::EInventoryItem;

namespace {
// Drives SubscriptionsManager through its static calls: plans go in and out by the store's product
// id, and the boosters, daily rewards and published no-ads action are read back. Booster answers
// come from a cache, which is why one test changes the plan data underneath it. Ends of plans and
// daily payouts follow the world's clock, so the tests move that clock instead of waiting. The
// last test also records the preferences commits to compare what was saved together.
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
    // A plan the catalogue does not know is kept in the active list but adds no booster and no
    // reward. That is why two plans are still listed at the end, after the weekly one is removed.
    SubscriptionsManager::AddActiveSubscription("com.other.unknown_plan");
    int count = 0;
    EXPECT_TRUE(SubscriptionsManager::HasBoosters(EGameBooster::LUCKY_WHEEL_COINS, count));
    // The weekly plan brings 1 and the monthly plan 2, so the sum is 3; taking the weekly one away
    // below leaves 2.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(SubscriptionsManager::HasNoAds());
    EXPECT_FALSE(SubscriptionsManager::HasBoosters(EGameBooster::LUCKY_WHEEL_ENERGY, count));
    // The count is written on a miss too: the 3 from the call before must not remain in it.
    EXPECT_EQ(count, 0);
    // 50 coins from the weekly plan and 100 from the monthly one land in a single COINS entry.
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
    // Adding the plan has already published the state once; the counts below build on this 1.
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 1);

    // A stale mark keeps answering from the cache, even though the plan changed meanwhile.
    StoreWorld::Catalogue().SetSubscriptionsInfo(R"({"items": {"subscription_weekly_1": {"boosters": {}}}})");
    SubscriptionsManager::UpdateGameBoosters(false, false);
    EXPECT_TRUE(SubscriptionsManager::HasNoAds());
    // With true first and false second the cache is dropped but nothing is published yet, so the
    // count stays at 1. The next HasNoAds call rebuilds it, finds the boosters gone and publishes
    // the second action: a plain query can therefore publish.
    SubscriptionsManager::UpdateGameBoosters(true, false);
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 1);
    EXPECT_FALSE(SubscriptionsManager::HasNoAds());
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 2);

    // Every forced rebuild publishes the state, changed or not.
    SubscriptionsManager::UpdateGameBoosters(true, true);
    SubscriptionsManager::UpdateGameBoosters(true, true);
    // Two publications from before plus one for each of the two forced updates.
    EXPECT_EQ(actions.Count(EGameAction::Player_HasNoAds), 4);
    EXPECT_EQ(actions.LastData<bool>(EGameAction::Player_HasNoAds), false);
}

TEST(SubscriptionBenefitsTest, APlanBoughtAgainExtendsFromItsEndAndEndedPlansStopGranting) {
    StoreWorld world;
    const engine::DateTime now = engine::Clock::UtcNow();
    SubscriptionsManager::AddActiveSubscription(Weekly, now.AddDays(7));
    // This end lies before the one already held, 3 days against 7. The plan stays a single entry
    // and keeps the later end, so a repeated report cannot shorten it.
    SubscriptionsManager::AddActiveSubscription(Weekly, now.AddDays(3));
    auto active = SubscriptionsManager::ActiveSubscriptions();
    ASSERT_EQ(active.size(), 1u);
    ASSERT_TRUE(active[0].expires);
    EXPECT_EQ(active[0].expires->ToString("yyyyMMddHHmmss"), now.AddDays(7).ToString("yyyyMMddHHmmss"));

    // Eight days on is one day past the plan's end.
    world.GetClock().SetLocalNow(engine::Clock::Now().AddDays(8));
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
    // The rebuild is forced so that the answer below cannot come from boosters cached while the
    // plan was running.
    SubscriptionsManager::UpdateGameBoosters(true, true);
    EXPECT_FALSE(SubscriptionsManager::HasNoAds());
    // Having bought a plan outlives the plan itself; the popup tests rely on this to withhold free
    // trials.
    EXPECT_TRUE(SubscriptionsManager::BoughtSubscription());
}

// The world's clock starts on 2024-05-15 12:00 local. The weekly plan pays 50 coins a day.
TEST(SubscriptionBenefitsTest, ThePlansDailyRewardsArriveOncePerCalendarDayWhileAPlanIsActive) {
    StoreWorld world;
    EXPECT_FALSE(SubscriptionsManager::CheckDailyRewards());  // no plan
    SubscriptionsManager::AddActiveSubscription(Weekly, engine::Clock::UtcNow().AddDays(7));
    int coins = StoreWorld::Coins();
    std::vector<engine::PrefsMap> commits;
    // Each commit is copied whole, so the loop at the end can compare consecutive saved states.
    // The hook starts after the plan was added and the starting balance read.
    world.Prefs().SetOnCommit([&](const engine::PrefsMap& content) { commits.push_back(content); });
    struct Step {
        const char* name;
        double hours;  // clock moved before the check
        int coins;
    };
    // The hours add up, as each step starts from where the last left the clock: 12:00 on the 15th
    // pays, 17:00 does not, 01:00 on the 16th pays. Going back to 01:00 on the 15th and forward
    // again pays nothing, so turning the clock cannot earn a day twice. 07:00 on the 17th pays; a
    // week later the plan, which ended at noon on the 22nd, is over.
    for (const Step& step : {Step{"the day of the purchase", 0, 50}, Step{"later that day", 5, 0},
                             Step{"after midnight", 8, 50}, Step{"the clock moved back a day", -24, 0},
                             Step{"forward to that day again", 24, 0}, Step{"the next morning", 30, 50},
                             Step{"after the paid week", 24 * 7, 0}}) {
        SCOPED_TRACE(step.name);
        world.GetClock().SetLocalNow(engine::Clock::Now().AddHours(step.hours));
        const int before = StoreWorld::Coins();
        EXPECT_EQ(SubscriptionsManager::CheckDailyRewards(), step.coins > 0);
        EXPECT_EQ(StoreWorld::Coins() - before, step.coins);
    }
    // Unhooked before the list is read, so that no further commit can add to it during the loop.
    world.Prefs().SetOnCommit(nullptr);
    // The day of a grant and its coins commit together.
    std::string day;
    for (const auto& content : commits) {
        const auto marker = content.find("_subscriptions_reward_time");
        // Commits made before the first grant have no marker yet and read as an empty day.
        const std::string now = marker == content.end() ? "" : std::get<std::string>(marker->second);
        const int balance = std::get<int>(content.at("_coins"));
        // The two comparisons must agree for each commit: a new day with the old balance, or new
        // coins with the old day, would mean that a process killed in between loses a reward or
        // pays it twice.
        EXPECT_EQ(now != day, balance != coins) << now;
        day = now;
        coins = balance;
    }
}
