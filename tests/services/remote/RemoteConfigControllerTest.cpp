// The remote config controller: packed defaults, the saved copy, fetch failures, developer mode,
// announcements, campaigns and coins never below zero.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/PlayerPrefsManager.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigValues.h"
#include "tests/services/remote/MobileBackendWorld.h"

using namespace Vantor;
using RemoteConfigs::ERemoteConfigKey;
using RemoteConfigs::RemoteConfigController;
using RemoteConfigs::RemoteConfigValues;
using sdk::mobile::FetchFailureReason;
using sdk::mobile::LastFetchStatus;
using sdk::mobile::TaskState;

namespace {

class RemoteConfigControllerTest : public ::testing::Test {
protected:
    // The "{}" fallback makes a copy that was never saved parse as an empty object. A damaged text
    // makes parse throw, which fails the test.
    nlohmann::json Saved() const {
        return nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::remote_configs, "{}"));
    }
    int Sent(Analytics::EAnalyticsEvent event) const {
        int n = 0;
        // The comparison adds 1 for a matching call and 0 for another one.
        for (const auto& call : world.analytics.calls) n += call.eventId == event;
        return n;
    }

    Testing::MobileBackendWorld world;
};

}  // namespace

TEST_F(RemoteConfigControllerTest, ReadsGivePackedDefaultsUntilTheUpdateThenTheReceivedValues) {
    RemoteConfigController::Initialize();
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 200);
    // Reads made before the remote data has loaded leave this log line; the check further down
    // relies on it stopping after the update.
    EXPECT_TRUE(world.HasLog("RemoteConfigController -> Get cached value: start_coins_count"));
    EXPECT_TRUE(world.backend->remoteConfig.fetchExpirations.empty());  // the backend is not ready yet

    world.MakeBackendReady();
    // Every key is registered with the store's text as its default.
    EXPECT_EQ(world.backend->remoteConfig.table.defaults.size(),
              RemoteConfigs::EnumTable(ERemoteConfigKey{}).Entries().size());
    // The server has sent nothing yet, so the service answers with the default registered for the
    // key.
    EXPECT_EQ(world.backend->remoteConfig.GetValue("start_coins_count"), "200");
    // Exactly one fetch starts, accepting cached data up to 4 * 3600 = 14400 seconds old. The
    // world switched developer mode off, which would otherwise make this 0.
    EXPECT_EQ(world.backend->remoteConfig.fetchExpirations, std::vector<double>{4 * 3600.0});
    // A ready backend is not enough: the fetch has started but is still unanswered.
    EXPECT_FALSE(RemoteConfigController::IsRemoteLoaded());

    world.AnswerFetch({{"start_coins_count", "500"}, {"future_key", "x"}});
    EXPECT_TRUE(RemoteConfigController::IsRemoteLoaded());
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 500);
    EXPECT_TRUE(world.HasLog("Remote data loaded and ready; last fetch time = "));
    // The read before the update already logged "Get cached value", so without clearing, the check
    // below would find that old line.
    world.ClearLogs();
    RemoteConfigValues::start_coins_count();
    EXPECT_FALSE(world.HasLog("Get cached value"));
    // The saved copy holds every known key, names that are no key included.
    const auto saved = Saved();
    EXPECT_EQ(saved.at("start_coins_count"), "500");
    EXPECT_EQ(saved.at("future_key"), "x");
    EXPECT_EQ(saved.at("mail_support"), RemoteConfigValues::mail_support());
    // The extra one is future_key, which is kept in the saved copy although it has no enum entry.
    EXPECT_EQ(saved.size(), RemoteConfigs::EnumTable(ERemoteConfigKey{}).Entries().size() + 1);
}

TEST_F(RemoteConfigControllerTest, TheSavedCopyIsInForceBeforeTheBackendAnswers) {
    // Has to be written before Initialize, which loads the saved copy. The number 7 stands where a
    // text is expected.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::remote_configs,
                                  R"({"start_coins_count":"321","future_key":"x","mail_support":7})");
    RemoteConfigController::Initialize();
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 321);
    // A value that is no text is logged by its path and skipped.
    EXPECT_TRUE(world.HasLog("RemoteConfigController -> LoadSavedRemoteConfig -> DeserializeObject -> Path = 'mail_support'"));
    // Only the bad entry is skipped: start_coins_count from the same copy counts, while
    // mail_support keeps its packed default.
    EXPECT_EQ(RemoteConfigValues::mail_support(), "support@pellow.example");
    // The last received value is the registered default.
    world.MakeBackendReady();
    // The default registered with the backend comes from the store after the saved copy was
    // loaded, so it is 321 and not the packed 200.
    EXPECT_EQ(world.backend->remoteConfig.GetValue("start_coins_count"), "321");
}

TEST_F(RemoteConfigControllerTest, ADamagedSavedCopyLeavesThePackedDefaults) {
    // The object breaks off after the comma. Nothing is taken from the part that could be read, so
    // the 9 must not show up below.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::remote_configs, R"({"start_coins_count":"9",)");
    RemoteConfigController::Initialize();
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 200);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "RemoteConfigController -> LoadSavedRemoteConfig"));
}

TEST(RemoteConfigFetchTest, AFailedOrThrottledFetchStillAppliesWhatTheServiceHolds) {
    struct Case {
        TaskState state;
        FetchFailureReason reason;
        const char* stateLine;
        const char* reasonLine;
    };
    for (const Case& c : {Case{TaskState::Faulted, FetchFailureReason::Throttled, "Fetch encountered an error.",
                               "Fetch throttled until "},
                          Case{TaskState::Canceled, FetchFailureReason::Error, "Fetch canceled.",
                               "Fetch failed for unknown reason"}}) {
        // Each case gets its own world, destroyed at the end of the pass, so logs and fakes do not
        // carry over. This is why the test uses no fixture, whose world would exist at the same
        // time.
        Testing::MobileBackendWorld local;
        PlayerPrefsManager::SetString(EPlayerPrefsKey::remote_configs, R"({"start_coins_count":"77"})");
        RemoteConfigController::Initialize();
        local.MakeBackendReady();
        // Set before AnswerFetch, because the continuation that logs the reason runs inside that
        // call.
        local.backend->remoteConfig.info.lastFetchFailureReason = c.reason;
        local.AnswerFetch({{"start_coins_count", "999"}}, c.state, LastFetchStatus::Failure);
        EXPECT_TRUE(local.HasLog(c.stateLine));
        EXPECT_TRUE(local.HasLog(c.reasonLine));
        // A failed fetch is not activated, so the 999 never comes into force. The update still
        // runs on what the service holds, which is the 77 from the saved copy, registered as a
        // default when the backend became ready.
        EXPECT_EQ(local.backend->remoteConfig.activations, 0);
        EXPECT_TRUE(RemoteConfigController::IsRemoteLoaded());
        EXPECT_EQ(RemoteConfigValues::start_coins_count(), 77);  // the default, not the unfetched value
    }
}

TEST_F(RemoteConfigControllerTest, DeveloperModeFetchesWithoutCache) {
    // Must come after the world is built, since its constructor switches developer mode off, and
    // before the backend is ready, since the fetch starts then.
    DevUI::SetActive(true);
    RemoteConfigController::Initialize();
    world.MakeBackendReady();
    // An expiration of 0 accepts no cached data, against the four hours used outside developer
    // mode.
    EXPECT_EQ(world.backend->remoteConfig.fetchExpirations, std::vector<double>{0.0});
}

TEST_F(RemoteConfigControllerTest, ABackendThatFailsItsCheckLeavesThePackedValuesForTheProcess) {
    RemoteConfigController::Initialize();
    world.MakeBackendReady(sdk::mobile::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Registering defaults and starting the fetch both wait for a successful check, so neither has
    // happened.
    EXPECT_TRUE(world.backend->remoteConfig.table.defaults.empty());
    EXPECT_TRUE(world.backend->remoteConfig.fetchExpirations.empty());
    // Lets time pass to show that no late fetch or loaded event follows.
    world.Advance(2);
    EXPECT_FALSE(RemoteConfigController::IsRemoteLoaded());
    EXPECT_EQ(Sent(Analytics::EAnalyticsEvent::FirebaseRemoteConfigLoaded), 0);
}

TEST_F(RemoteConfigControllerTest, TheLoadedEventWaitingForTheUpdateGoesOutOnceWithSuccessFalse) {
    RemoteConfigController::Initialize();
    world.MakeBackendReady();
    // Set while the fetch is still running, so the event cannot go out yet and has to wait for the
    // update.
    RemoteConfigController::SetSendLoadedEventOnLoad(true);  // the start-up check came first
    world.GetClock().Advance(3.5);
    // An answer without values still counts as an update and releases the waiting event.
    world.AnswerFetch({});
    ASSERT_EQ(Sent(Analytics::EAnalyticsEvent::FirebaseRemoteConfigLoaded), 1);
    const auto* call = world.analytics.Last(Analytics::EAnalyticsEvent::FirebaseRemoteConfigLoaded);
    // The flag is false although this fetch ended with Completed and Success: it marks an event
    // that had to wait. std::get also checks the type sent, as it throws if the parameter holds
    // another one.
    EXPECT_EQ(std::get<bool>(*Testing::AnalyticsRecorder::Param(*call, "success")), false);
    // The clock moved on by 3.5 and the event carries 3, so the fraction is dropped and not
    // rounded up.
    EXPECT_EQ(std::get<int32_t>(*Testing::AnalyticsRecorder::Param(*call, "time")), 3);
    EXPECT_TRUE(RemoteConfigController::IsLoadedEventSent());
    // The request is used up by sending, which keeps a later update from sending the event a
    // second time.
    EXPECT_FALSE(RemoteConfigController::SendLoadedEventOnLoad());
}

TEST_F(RemoteConfigControllerTest, AppliedValuesAreAnnouncedAndTheSegmentsTracked) {
    Analytics::AnalyticsController::Initialize();
    std::vector<std::pair<ERemoteConfigKey, std::string>> announced;
    // Added before Initialize so that no announcement of the update can be missed.
    RemoteConfigController::onSetParameter.Add(
        [&](ERemoteConfigKey key, const std::string& text) { announced.emplace_back(key, text); });
    RemoteConfigController::Initialize();
    world.MakeBackendReady();
    world.AnswerFetch({{"segment_name", "whales"}, {"future_key", "x"}});
    // Searches the list instead of comparing it whole, because other keys may be announced as well
    // and their order does not matter here.
    EXPECT_NE(std::find(announced.begin(), announced.end(), std::make_pair(ERemoteConfigKey::segment_name, std::string("whales"))),
              announced.end());
    const auto* segment = world.analytics.Last(Analytics::EAnalyticsEvent::Segment);
    // Stops the test here if no event was sent, as the lines below dereference the pointer.
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*segment, "item_id")), "whales");
    EXPECT_EQ(segment->mask, Analytics::GameEventProviders);
    EXPECT_NE(world.analytics.Last(Analytics::EAnalyticsEvent::AbTestGroup), nullptr);
}

TEST_F(RemoteConfigControllerTest, ReceivedCampaignsSelectTheSavedCampaignName) {
    // The full name from an earlier session, which contains the id "promo" delivered later.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::ads_campaign, "summer_promo_b");
    RemoteConfigController::Initialize();
    world.MakeBackendReady();
    // The name is known but no sets have arrived, so there is nothing to select yet.
    EXPECT_FALSE(RemoteConfigController::GetRemoteConfigCampaigns().IsActive());
    // One answer carries both the campaign's 900 and the plain 300 for the same key. The campaign
    // wins while it is active, and the 300 stays underneath for when it ends.
    world.AnswerFetch({{"campaigns", R"({"promo":{"start_coins_count":"900"}})"}, {"start_coins_count", "300"}});
    EXPECT_EQ(RemoteConfigController::GetRemoteConfigCampaigns().CurrentCampaignId(), "promo");
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 900);
    EXPECT_TRUE(world.HasLog("RemoteConfigController -> GetValue from campaign = promo -> start_coins_count = 900"));
    // Clearing the player's data ends the override.
    RemoteConfigController::SetCampaign("");
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 300);
}

TEST_F(RemoteConfigControllerTest, CoinsGivenOrAskedForNeverReadBelowZero) {
    using Read = int (*)();
    // Pairs each key with its typed getter, so one table builds the answer and drives the reads. A
    // new coin getter with the same floor belongs here too.
    const std::pair<ERemoteConfigKey, Read> values[] = {
        {ERemoteConfigKey::start_coins_count, &RemoteConfigValues::start_coins_count},
        {ERemoteConfigKey::coins_for_fb_login, &RemoteConfigValues::coins_for_fb_login},
        {ERemoteConfigKey::coins_for_fb_like_page, &RemoteConfigValues::coins_for_fb_like_page},
        {ERemoteConfigKey::coins_for_splash_word, &RemoteConfigValues::coins_for_splash_word},
        {ERemoteConfigKey::coins_for_solve_word, &RemoteConfigValues::coins_for_solve_word},
        {ERemoteConfigKey::coins_for_share_screen, &RemoteConfigValues::coins_for_share_screen},
        {ERemoteConfigKey::coins_for_game_ads, &RemoteConfigValues::coins_for_game_ads},
        {ERemoteConfigKey::special_levels_live_coin_price, &RemoteConfigValues::special_levels_live_coin_price},
    };
    RemoteConfigController::Initialize();
    world.MakeBackendReady();
    std::vector<std::pair<std::string, std::string>> answer;
    // All keys get -30 in a single fetch; the reads are then checked one by one.
    for (const auto& [key, read] : values) answer.emplace_back(RemoteConfigs::ToString(key), "-30");
    world.AnswerFetch(answer);
    for (const auto& [key, read] : values) {
        const std::string name = RemoteConfigs::ToString(key);
        // Cleared for each key, so the line found below comes from this read and not from an
        // earlier one.
        world.ClearLogs();
        // The floor is applied when the value is read: the stored text remains -30, as the log
        // line quotes it, and the caller gets 0.
        EXPECT_EQ(read(), 0) << name;
        EXPECT_TRUE(world.HasLog("RemoteConfigValues -> " + name + " -> value = '-30' is below 0, 0 is used")) << name;
    }
}
