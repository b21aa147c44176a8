// Player data: whole-or-nothing coin changes, spend events, the first balance, one-time coin grants
// and the no-ads state.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "FoundationWorld.h"
#include "GameRecorders.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/PlayerDataManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItem.h"
#include "services/AnalyticsParamsNames.h"
#include "shell/ApplicationController.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using A = EGameAction;
using engine::PlayerPrefs;
using Analytics::EAnalyticsEvent;
using P = Analytics::AnalyticsParamsNames;

namespace {

// A wallet is driven through its public calls, and each result is checked on up to three sides:
// the value kept under its PlayerPrefs key, the game actions heard by one recorder, and the
// analytics calls heard by the other. Google Test builds a new fixture, and so a new world, for
// each test. Some tests use the shared wallet from ApplicationController, others build their own
// PlayerDataManager; both work on the same static PlayerPrefs, which is how one wallet can see
// what another one stored. Recorders collect from the start of a test, so a test with setup noise
// or several rows clears them before the call it measures.
class PlayerDataManagerTest : public ::testing::Test {
protected:
    // Looked up on each call instead of being kept as a member, so a test that calls
    // InitializePlayerData talks to the wallet that is current afterwards.
    PlayerDataManager& Wallet() { return ApplicationController::PlayerDataManager(); }

    // Must stay above the two recorders: members are initialised in declaration order, and both
    // references are obtained from this object.
    Testing::FoundationWorld world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    Testing::AnalyticsRecorder& analytics = world.Recorder<Testing::AnalyticsRecorder>();
};

// Location and level are fixed; only the gold and the state vary. The completed state is set
// before the level reaches the wallet, so a reward call sees it as finished earlier.
Words::LevelItemPtr MakeLevel(int gold, bool completed) {
    auto level = std::make_shared<Words::LevelItem>();
    level->LocationIndex = 1;
    level->LevelIndex = 4;
    level->Gold = gold;
    if (completed) level->SetState(Words::ELevelState::Completed, false);
    return level;
}

}  // namespace

TEST_F(PlayerDataManagerTest, CoinChangesApplyWholeOrNotAtAll) {
    struct Case {
        int balance, delta;
        bool applied;
        int after;
    };
    // The edges on both sides: 10 - 11 would be -1 and is refused with the 10 kept, not cut to 0.
    // INT_MAX - 5 + 10 would pass the int range and is refused, while + 5 lands exactly on INT_MAX
    // and is accepted. A change of 0 counts as not applied.
    const std::vector<Case> cases = {{10, -10, true, 0},   {10, -11, false, 10},      {10, 0, false, 10},
                                     {10, 5, true, 15},    {INT_MAX - 5, 10, false, INT_MAX - 5},
                                     {INT_MAX - 5, 5, true, INT_MAX}};
    for (const auto& c : cases) {
        PlayerDataManager wallet;
        wallet.SetCoinsCount(c.balance);
        // Cleared after the starting balance is set, so whatever that setup publishes is not taken
        // for an effect of the change.
        actions.Clear();
        analytics.Clear();
        EXPECT_EQ(wallet.ChangeCoinsCount(c.delta, true, ERewardsReason::DEV), c.applied) << c.balance << c.delta;
        EXPECT_EQ(wallet.CoinsCount(), c.after);
        // The store is read as well as the wallet, so a balance changed only in memory would fail
        // here.
        EXPECT_EQ(PlayerPrefs::GetInt("_coins"), c.after);
        // A refused change has to be silent too: listeners must not react to coins that never
        // moved.
        if (!c.applied) {
            EXPECT_TRUE(actions.entries.empty());
            EXPECT_TRUE(analytics.calls.empty());
        }
    }
}

TEST_F(PlayerDataManagerTest, SpendingPublishesThePositiveAmountAndTheSignedChange) {
    Wallet().SetCoinsCount(10);
    std::vector<std::tuple<int, bool, bool>> heard;
    // The listener captures a local vector by reference, so it is removed by its token before that
    // vector goes out of scope.
    const auto token = Wallet().onChangeCoins.Add(engine::Event<int, bool, bool>::Function(
        [&](int balance, bool update, bool top) { heard.emplace_back(balance, update, top); }));
    ASSERT_TRUE(Wallet().ChangeCoinsCount(-10, true, true, ERewardsReason::GAME_HINT_BUY));
    Wallet().onChangeCoins.Remove(token);

    // The whole list is compared, in order: the spend action comes before the general change.
    // Nothing was cleared after SetCoinsCount, so setting the balance must add no action of its
    // own.
    EXPECT_EQ(actions.Actions(), (std::vector<A>{A::SpendCoins, A::ChangeCoins}));
    EXPECT_EQ(actions.LastData<int>(A::SpendCoins), 10);
    EXPECT_EQ(actions.LastData<int>(A::ChangeCoins), -10);
    // One call, carrying the balance after the change (10 - 10 = 0) and then the two flags as they
    // were passed in.
    EXPECT_EQ(heard, (std::vector<std::tuple<int, bool, bool>>{{0, true, true}}));

    // The recorder gives null when no such event was heard, so the assert has to come before the
    // pointer is used.
    const auto* call = analytics.Last(EAnalyticsEvent::CoinsDecrease);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->mask, Analytics::EAnalyticsFlags::AppMetrica);
    // Names are compared as an ordered list, so a moved parameter fails just like a missing one.
    EXPECT_EQ(Testing::AnalyticsRecorder::ParamNames(*call),
              (std::vector<std::string>{"loc_code", "session_number", "game_day", "coins_balance", "coins", "reason"}));
    EXPECT_EQ(std::get<int32_t>(*Testing::AnalyticsRecorder::Param(*call, P::Coins)), -10);
    EXPECT_EQ(std::get<int32_t>(*Testing::AnalyticsRecorder::Param(*call, P::CoinsBalance)), 10);  // before the change
    EXPECT_EQ(std::get<std::string>(*Testing::AnalyticsRecorder::Param(*call, P::Reason)), "GAME_HINT_BUY");
}

TEST_F(PlayerDataManagerTest, FirstBalanceReadOnAnEmptyStoreWritesZero) {
    EXPECT_EQ(Wallet().CoinsCount(), 0);
    // The read itself must have stored the 0. If the key were absent, at() would throw and fail
    // the test, where a read with a default would hide it.
    EXPECT_EQ(std::get<int>(world.Prefs().Committed().at("_coins")), 0);
}

TEST_F(PlayerDataManagerTest, LevelCoinsAreGrantedOnce) {
    struct Case {
        int gold;
        bool completed;
        int reward, completedLevels, coinEvents;
    };
    // The three rows separate two effects. An unfinished level with 25 gold pays 25 and is
    // counted; a finished one does neither; an unfinished one without gold is counted but raises
    // no coin action.
    for (const auto& c : std::vector<Case>{{25, false, 25, 1, 1}, {25, true, 0, 0, 0}, {0, false, 0, 1, 0}}) {
        // This counter is static and would otherwise carry over from row to row.
        PlayerDataManager::CompletedLevels = 0;
        actions.Clear();
        const auto level = MakeLevel(c.gold, c.completed);
        EXPECT_EQ(Wallet().ApplyRewardForLevel(level, false, false), c.reward);
        EXPECT_EQ(PlayerDataManager::CompletedLevels, c.completedLevels);
        EXPECT_EQ(actions.Count(A::AddCoins), c.coinEvents);
        // Checked in all rows: the level action is sent even when the reward is 0, and it carries
        // the same shared level object.
        EXPECT_EQ(actions.LastData<Words::LevelItemPtr>(A::Level_Rewarded), level);
    }
}

TEST_F(PlayerDataManagerTest, FirstStartCoinsAreGrantedOnce) {
    // A kill after any commit leaves the marker and the coins together or neither.
    std::vector<engine::PrefsMap> commits;
    // Copies the full content at each commit, because the final state alone could not show a
    // moment when only one of the two keys was saved.
    world.Prefs().SetOnCommit([&](const engine::PrefsMap& content) { commits.push_back(content); });
    PlayerDataManager::CheckFirstCoins();
    PlayerDataManager::CheckFirstCoins();
    // Detached before the checks: the callback refers to the local vector, and later commits are
    // not part of the grant.
    world.Prefs().SetOnCommit(nullptr);
    // Without a commit the loop below would pass without checking anything.
    ASSERT_FALSE(commits.empty());
    for (const auto& content : commits) {
        const bool marked = content.count("_give_first_coins") != 0;
        const auto coins = content.find("_coins");
        // Compares two truths: the marker is there exactly when the coins are 50. A marker without
        // the coins fails, and so do 50 coins without the marker; a stored 0 with no marker is
        // allowed.
        EXPECT_EQ(marked, coins != content.end() && std::get<int>(coins->second) == 50);
    }
    // Two calls were made, so a repeated grant would show here as 100.
    EXPECT_EQ(Wallet().CoinsCount(), 50);  // start_coins_count of the fixture configuration
    EXPECT_TRUE(world.HasLog("GameplayUI -> CheckFirstCoins -> startCoins = 50"));
    EXPECT_TRUE(PlayerPrefs::GetInt("_give_first_coins") == 1);
    const auto* call = analytics.Last(EAnalyticsEvent::CoinsIncrease);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<std::string>(*Testing::AnalyticsRecorder::Param(*call, P::Reason)), "APP_INITIALIZE");
}

// Saved values are read with care: what converts is kept, coins never load below 0, and a
// first-start marker that cannot be read counts as given (the coins are not granted twice).
TEST_F(PlayerDataManagerTest, StoredCoinsAndTheFirstStartMarkerAreReadSafely) {
    struct Case {
        const char* name;
        std::optional<engine::PrefValue> coins, marker;  // none: absent
        int balance;
    };
    // The marker decides whether 50 is added: 7 coins with marker 0 give 57, while 213 coins with
    // marker 2, 1.0 or unreadable text stay 213. The coins are judged on their own: the text "12"
    // loads as 12, and -50 or "many" as 0.
    const Case cases[] = {
        {"fresh", std::nullopt, std::nullopt, 50},
        {"coins as text", std::string("12"), 1, 12},
        {"negative coins", -50, 1, 0},
        {"coins that cannot be read", std::string("many"), 1, 0},
        {"marker false", 7, 0, 57},
        {"marker as text", 7, std::string("1"), 7},
        {"marker that cannot be read", 213, std::string("yes"), 213},
        {"marker of another value", 213, 2, 213},
        {"marker as a float", 213, 1.0f, 213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one store, so the keys of the row before must go first.
        PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : {std::pair{"_coins", c.coins}, std::pair{"_give_first_coins", c.marker}}) {
            if (!value) continue;
            // Each value is written with the setter of its own type, so the loader meets an int, a
            // float or a text as the row says.
            if (const int* i = std::get_if<int>(&*value)) PlayerPrefs::SetInt(key, *i);
            else if (const float* f = std::get_if<float>(&*value)) PlayerPrefs::SetFloat(key, *f);
            else PlayerPrefs::SetString(key, std::get<std::string>(*value));
        }
        ApplicationController::InitializePlayerData();  // a fresh wallet, as at start-up
        EXPECT_EQ(Wallet().CoinsCount(), c.balance);
        // The corrected value is also in the store: after the -50 row it reads 0 there too.
        EXPECT_EQ(PlayerPrefs::GetInt("_coins"), c.balance);
        // One coin more than the balance must be refused, for example -58 against 57, so a
        // repaired balance still cannot go below 0.
        EXPECT_FALSE(Wallet().ChangeCoinsCount(-(c.balance + 1), false, ERewardsReason::DEV));
    }
}

TEST_F(PlayerDataManagerTest, BoughtNoAdsComparesWithTheStoredState) {
    PlayerDataManager fresh;
    fresh.SetBoughtNoAds(true);
    fresh.SetBoughtNoAds(true);
    // The second identical call finds the state already stored and publishes nothing.
    EXPECT_EQ(actions.Count(A::Player_HasNoAds), 1);
    EXPECT_EQ(actions.LastData<bool>(A::Player_HasNoAds), true);
    EXPECT_EQ(PlayerPrefs::GetInt("_no_ads"), 1);

    // A new wallet over a store that already holds the purchase publishes nothing.
    actions.Clear();
    PlayerDataManager later;
    later.SetBoughtNoAds(true);
    EXPECT_EQ(actions.Count(A::Player_HasNoAds), 0);

    later.SetBoughtNoAds(false);
    // Taking the purchase back removes the key instead of storing a 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("_no_ads"));
    EXPECT_EQ(actions.LastData<bool>(A::Player_HasNoAds), false);
}

TEST_F(PlayerDataManagerTest, NoAdsComesFromThePurchaseOrASubscription) {
    EXPECT_FALSE(Wallet().HasNoAds());
    // A static hook decides which plan ids switch ads off; here just one id does.
    SubscriptionsManager::PlanHasNoAds = [](const std::string& id) { return id == "subscription_weekly_1"; };
    SubscriptionsManager::AddActiveSubscription("subscription_weekly_1");
    EXPECT_TRUE(Wallet().HasNoAds());
    EXPECT_EQ(actions.LastData<bool>(A::Player_HasNoAds), true);
    SubscriptionsManager::RemoveActiveSubscription("subscription_weekly_1");
    EXPECT_FALSE(Wallet().HasNoAds());
    // Removing the active subscription ends the no-ads state, but the record of having bought one
    // stays.
    EXPECT_TRUE(SubscriptionsManager::BoughtSubscription());
    // The hook is static and would outlive this test, so it is put back to empty.
    SubscriptionsManager::PlanHasNoAds = nullptr;
}
