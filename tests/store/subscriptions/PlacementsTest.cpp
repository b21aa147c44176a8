// Subscription placements: firing rules, published screen items, subscribers left alone, saved
// counts and clearing data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SubscriptionsWorld.h"
#include "engine/core/Clock.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItem.h"
#include "store/SubscriptionsManager.h"
#include "store/subscriptions/SubscriptionScreensManager.h"

using namespace Vantor;
using namespace Vantor::Screens::Subscriptions;
using Vantor::Testing::SubscriptionsWorld;

namespace {

// Checks which game actions make a subscription placement fire and what is remembered of it. A
// test hands over the placements and their screen items as JSON, starts the manager, then logs
// actions through GameEventsManager and watches the recorder for Subscription_Screen_Invoke. The
// texts go in before the manager is initialized. Firing times and running counts live in one
// preferences key, which the restart and clearing tests inspect directly. The screen items here
// mix plan names with a number on purpose, as both forms are accepted.
constexpr const char* ScreenItems = R"([{"id": "offer3", "screen_id": "Subscription_3",
    "items": ["subscription_weekly_1", 10201, "subscription_yearly_1"], "default_item_id": "subscription_monthly_1"}])";

// Builds a placement list with a single row. A null `param` leaves the key out of the row
// altogether, which is a case of its own: a counting placement without it does not fire, while one
// with unreadable text fires at once.
std::string Place(const std::string& place, const std::string& period, const char* param, const std::string& id = "p1",
                  const std::string& screen = "offer3") {
    nlohmann::json row{{"id", id}, {"place", place}, {"period", period}, {"screen_item_id", screen}};
    if (param) row["param"] = param;
    return nlohmann::json::array({row}).dump();
}

// One published action; `coins` sets the wallet first, `days` moves the clock on first.
struct Step {
    EGameAction action;
    std::any data = {};
    // Minus one leaves the wallet alone; zero cannot serve for that because it is a balance the
    // tests set.
    int coins = -1;
    int days = 0;
};

class PlacementsTest : public ::testing::Test {
protected:
    // May be called again while the manager lives: Initialize then takes up the texts set last,
    // which the table tests use to run many placement lists through one manager.
    SubscriptionScreensManager* Start() {
        auto* manager = SubscriptionScreensManager::Instance();
        manager->Initialize();
        return manager;
    }
    // A new process: the manager goes (saving) and a new one reads the saved state.
    SubscriptionScreensManager* Restart() {
        // The old manager has to be gone before Start asks for the instance, or its counts in
        // memory could answer in place of the saved ones.
        engine::Object::DestroyImmediate(SubscriptionScreensManager::Instance()->GetGameObject());
        return Start();
    }
    // "F" for each step after which the placement fired, "." otherwise.
    std::string Run(const std::vector<Step>& steps) {
        std::string fired;
        for (const Step& step : steps) {
            if (step.days) {
                world.SetLocalNow(engine::Clock::Now().AddDays(step.days));
            }
            if (step.coins >= 0) SubscriptionsWorld::SetCoins(step.coins);
            // Read after the wallet and the clock were changed, so that a rise can come from the
            // logged action alone.
            const int before = actions.Count(EGameAction::Subscription_Screen_Invoke);
            GameEventsManager::LogActionHandler(step.action, step.data);
            // Two placements firing on the same action still give a single "F"; tests that care
            // about the number ask the recorder as well.
            fired += actions.Count(EGameAction::Subscription_Screen_Invoke) > before ? "F" : ".";
        }
        return fired;
    }

    SubscriptionsWorld world;
    // Declared after `world` because it refers to a recorder the world hands out, and members are
    // built in the order of their declaration.
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
};

// Sets just the two indexes that a LEVEL_COMPLETE parameter names: "2_5" is location 2, level 5.
Words::LevelItemPtr Level(int location, int index) {
    auto level = std::make_shared<Words::LevelItem>();
    level->LocationIndex = location;
    level->LevelIndex = index;
    return level;
}

}  // namespace

TEST_F(PlacementsTest, PlacementsFireByTheirMomentRuleAndParameter) {
    using A = EGameAction;
    const Step inter{A::Ads_Interstitial_Shown};
    // One day on, then an interstitial. The -1 fills the coins field, which stands before the
    // days.
    const Step nextDayInter{A::Ads_Interstitial_Shown, {}, -1, 1};
    struct Case {
        const char* name;
        std::string places;
        std::vector<Step> steps;
        // One character for each step, as Run returns them.
        std::string expected;
    };
    // In the first row the third showing fires, and the fourth and fifth, on the same day, are not
    // counted. If they were, the sixth, on the next day, would be the third of a new round and
    // fire; instead showings six to eight make up the round and the eighth fires. In the second
    // row two showings before midnight and one after it reach 3. In the coins row 49 is below the
    // threshold of 50 but 50 itself is not. The named level matches as a level object or as the
    // text "2_5".
    const std::vector<Case> cases = {
        {"every third interstitial once a day; the count starts again the next day",
         Place("ADS_INTER_SHOW", "DAY", "3"),
         {inter, inter, inter, inter, inter, nextDayInter, inter, inter},
         "..F....F"},
        {"the count is kept across days, only firing resets it", Place("ADS_INTER_SHOW", "DAY", "3"),
         {inter, inter, nextDayInter}, "..F"},
        {"a counting placement without a parameter never fires", Place("ADS_REWARDED_SHOW", "EVERY_TIME", nullptr),
         {{A::Ads_Reward_Shown}, {A::Ads_Reward_Shown}, {A::Ads_Reward_Shown}}, "..."},
        {"a parameter that is not a number fires at once", Place("ADS_REWARDED_SHOW", "EVERY_TIME", "many"),
         {{A::Ads_Reward_Shown}, {A::Ads_Reward_Shown}}, "FF"},
        {"once: the second launch fires, later ones do not", Place("APP_LAUNCH", "ONCE", "2"),
         {{A::App_Start}, {A::App_Start}, {A::App_Start}, {A::App_Start}}, ".F.."},
        {"every time: every second level", Place("LEVELS_COMPLETE", "EVERY_TIME", "2"),
         {{A::Level_Rewarded}, {A::Level_Rewarded}, {A::Level_Rewarded}, {A::Level_Rewarded}, {A::Level_Rewarded}},
         ".F.F."},
        {"coins below the threshold when spending", Place("COINS_LESS", "EVERY_TIME", "50"),
         {{A::SpendCoins, {}, 30}, {A::SpendCoins, {}, 80}, {A::SpendCoins, {}, 49}, {A::SpendCoins, {}, 50}}, "F.F."},
        {"coins without a threshold never fire", Place("COINS_LESS", "EVERY_TIME", nullptr), {{A::SpendCoins, {}, 0}}, "."},
        {"consent once", Place("GDPR_ACCEPT", "ONCE", nullptr), {{A::Gdpr_Accept}, {A::Gdpr_Accept}}, "F."},
        {"once a session: again after a new session", Place("GDPR_ACCEPT", "SESSION", nullptr),
         {{A::Gdpr_Accept}, {A::Gdpr_Accept}, {A::SessionStart}, {A::Gdpr_Accept}}, "F..F"},
        {"once a day: again the next day", Place("GDPR_ACCEPT", "DAY", nullptr),
         {{A::Gdpr_Accept}, {A::Gdpr_Accept}, {A::Gdpr_Accept, {}, -1, 1}}, "F.F"},
        {"the rewarded level named by the parameter", Place("LEVEL_COMPLETE", "EVERY_TIME", "2_5"),
         {{A::Level_Rewarded, Level(2, 4)}, {A::Level_Rewarded, Level(2, 5)}, {A::Level_Rewarded, std::string("2_5")},
          {A::Level_Rewarded}},
         ".FF."},
        {"other actions are not heard", Place("ADS_INTER_SHOW", "EVERY_TIME", "1"),
         {{A::Ads_Reward_Shown}, {A::App_Start}, inter}, "..F"},
        {"numbers stand for the members", Place("201", "3", "1"), {inter, inter}, "FF"},
        {"an unknown period never fires", Place("ADS_INTER_SHOW", "9", "1"), {inter}, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share the manager and the id "p1", so without this a row would start with the
        // count and firing time its predecessor saved. It has to happen before Start, which reads
        // the save.
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::subscriptions_places_saves);
        SubscriptionsWorld::SetPlaces(c.places, ScreenItems);
        Start();
        EXPECT_EQ(Run(c.steps), c.expected);
    }
}

TEST_F(PlacementsTest, TheFiredPlacementIsPublishedWithItsScreenItem) {
    SubscriptionsWorld::SetPlaces(Place("GDPR_ACCEPT", "ONCE", nullptr, "a", "offer3") +
                                      "", ScreenItems);
    auto* manager = Start();
    // The row's place, period and screen item were all readable, so the list holds exactly this
    // placement.
    ASSERT_EQ(manager->Places().size(), 1u);
    GameEventsManager::LogActionHandler(EGameAction::Gdpr_Accept);
    const auto placement = actions.LastData<SubscriptionPlaceItem::Ptr>(EGameAction::Subscription_Screen_Invoke);
    ASSERT_TRUE(placement && *placement);
    EXPECT_EQ((*placement)->ScreenId(), ESubscriptionScreen::Subscription_3);
    // The plans keep the order of the text. 10201 in the middle is the monthly plan by number, and
    // the default, given by name, is that same plan.
    const std::vector<Store::EInAppPurchaseItem> plans = {Store::EInAppPurchaseItem::subscription_weekly_1,
                                                          Store::EInAppPurchaseItem::subscription_monthly_1,
                                                          Store::EInAppPurchaseItem::subscription_yearly_1};
    EXPECT_EQ((*placement)->Items(), plans);
    EXPECT_EQ((*placement)->DefaultItemId(), Store::EInAppPurchaseItem::subscription_monthly_1);
    // Pointers are compared: the published placement is the very object the manager holds, and it
    // can be found by its place as well as by its screen.
    EXPECT_EQ(manager->GetPlaceItem(ESubscriptionPlace::GDPR_ACCEPT), *placement);
    EXPECT_EQ(manager->GetPlaceItem(ESubscriptionScreen::Subscription_3), *placement);
    // A place without a placement gives null.
    EXPECT_EQ(manager->GetPlaceItem(ESubscriptionPlace::APP_LAUNCH), nullptr);
}

TEST_F(PlacementsTest, APlacementWithoutItsScreenItemStillFiresWithNoPlans) {
    SubscriptionsWorld::SetPlaces(Place("GDPR_ACCEPT", "ONCE", nullptr, "a", "missing"), ScreenItems);
    Start();
    EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}}), "F");
    const auto placement = actions.LastData<SubscriptionPlaceItem::Ptr>(EGameAction::Subscription_Screen_Invoke);
    ASSERT_TRUE(placement && *placement);
    EXPECT_EQ((*placement)->ScreenId(), ESubscriptionScreen::None);
    // The items have no value here, as opposed to an empty list, so whoever receives the action
    // must check before reading the plans.
    EXPECT_FALSE((*placement)->Items().has_value());
}

TEST_F(PlacementsTest, UnreadableOrMissingTextsGiveNoPlacements) {
    struct Case {
        const char* places;
        const char* screens;
    };
    // The rows fail one after the other on no text, broken JSON, an object where a list belongs,
    // an unknown place, no screen items, and a screen item with an unknown plan. The last two
    // differ from the test above: there the screen list was usable and merely lacked the id, so
    // the placement still fired; here the placements themselves go.
    const std::vector<Case> cases = {
        {"", ScreenItems},
        {"not json", ScreenItems},
        {R"({"id": "p"})", ScreenItems},
        {R"([{"id": "p", "place": "NOWHERE", "period": "ONCE"}])", ScreenItems},
        {R"([{"id": "p", "place": "GDPR_ACCEPT", "period": "ONCE"}])", ""},
        {R"([{"id": "p", "place": "GDPR_ACCEPT", "period": "ONCE"}])", R"([{"id": "x", "items": ["no_such_plan"]}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        SubscriptionsWorld::SetPlaces(c.places, c.screens);
        EXPECT_TRUE(Start()->Places().empty());
        // The action is logged as well, to show that no placement from an earlier row is still
        // listening.
        EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}}), ".");
    }
}

TEST_F(PlacementsTest, SubscribersAreNeitherCountedNorShownAnything) {
    SubscriptionsWorld::SetPlaces(Place("ADS_INTER_SHOW", "EVERY_TIME", "2"), ScreenItems);
    Start();
    SubscriptionsManager::AddActiveSubscription("com.vantor.pellow.subscription_weekly_1",
                                                engine::Clock::UtcNow().AddDays(7));
    EXPECT_EQ(Run({{EGameAction::Ads_Interstitial_Shown}, {EGameAction::Ads_Interstitial_Shown}}), "..");
    // Param is the running count of the placement and not the "2" from its text. No value means
    // that the two showings were not even counted.
    EXPECT_FALSE(Start()->Places().front()->Param().has_value());
    SubscriptionsManager::RemoveActiveSubscription("com.vantor.pellow.subscription_weekly_1");
    // Counting begins with the first showing after the plan is gone: one showing is too few, the
    // second reaches 2.
    EXPECT_EQ(Run({{EGameAction::Ads_Interstitial_Shown}, {EGameAction::Ads_Interstitial_Shown}}), ".F");
}

TEST_F(PlacementsTest, FiringTimesAndCountsSurviveARestartButOnceASessionOnesDoNot) {
    const std::string places = R"([
        {"id": "once", "place": "GDPR_ACCEPT", "period": "ONCE", "screen_item_id": "offer3"},
        {"id": "count", "place": "ADS_INTER_SHOW", "period": "EVERY_TIME", "screen_item_id": "offer3", "param": "3"},
        {"id": "session", "place": "GDPR_ACCEPT", "period": "SESSION", "screen_item_id": "offer3"}])";
    SubscriptionsWorld::SetPlaces(places, ScreenItems);
    Start();
    EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}, {EGameAction::Ads_Interstitial_Shown}, {EGameAction::Ads_Interstitial_Shown}}),
              "F..");
    // One consent fired two placements, which Run shows as a single "F".
    EXPECT_EQ(actions.Count(EGameAction::Subscription_Screen_Invoke), 2);  // the once and the session placements

    // Saved at once: a process killed now keeps the state.
    const auto saved = nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::subscriptions_places_saves));
    // Three placements are running but two are saved: the once-a-session one is left out, which is
    // what lets it fire again after a restart.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["id"], "once");
    EXPECT_EQ(saved[0]["datetime"], "2026-03-10T09:00:00.000");
    // A placement that fired has a time and no count; the counting one below has not fired yet, so
    // it has a count and no time.
    EXPECT_TRUE(saved[0]["param"].is_null());
    EXPECT_EQ(saved[1]["id"], "count");
    EXPECT_TRUE(saved[1]["datetime"].is_null());
    // The count reached so far, saved as text like the configured parameter, which is 3.
    EXPECT_EQ(saved[1]["param"], "2");

    Restart();
    // Firings from before the restart must not count in the total below.
    actions.entries.clear();
    // The once placement stays quiet, the count goes on from 2, the session one may fire again.
    EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}, {EGameAction::Ads_Interstitial_Shown}}), "FF");
    // The session placement on the consent and the counting one on its third showing. If the once
    // placement had forgotten its firing time, there would be three.
    EXPECT_EQ(actions.Count(EGameAction::Subscription_Screen_Invoke), 2);
}

TEST_F(PlacementsTest, ClearingTheDataDropsThePlacementsAndTheirSavedState) {
    SubscriptionsWorld::SetPlaces(Place("GDPR_ACCEPT", "ONCE", nullptr), ScreenItems);
    Start();
    Run({{EGameAction::Gdpr_Accept}});
    ASSERT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::subscriptions_places_saves));
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    // Gives the manager's removal a step to finish before the checks.
    world.Step();
    EXPECT_FALSE(SubscriptionScreensManager::HasInstance());
    // A manager that goes normally saves its state, as Restart relies on. After a clear it must
    // not, or the key just deleted would come back.
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::subscriptions_places_saves));
    // With the manager gone nobody hears the action, although the placement texts are still set.
    EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}}), ".");
}

TEST_F(PlacementsTest, AnUnreadableSaveIsIgnored) {
    // The id matches the placement, so a readable date would hold the ONCE placement back. "soon"
    // is no date, and the placement counts as not fired yet.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::subscriptions_places_saves, "[{\"id\": \"p1\", \"datetime\": \"soon\"}]");
    SubscriptionsWorld::SetPlaces(Place("GDPR_ACCEPT", "ONCE", nullptr), ScreenItems);
    Start();
    EXPECT_EQ(Run({{EGameAction::Gdpr_Accept}}), "F");
}
