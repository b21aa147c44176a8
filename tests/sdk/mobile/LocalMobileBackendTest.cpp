// The local remote config (data-folder file over the packed defaults, failed fetches, the cache)
// and the local mobile backend's events.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "engine/testing/World.h"
#include "sdk/mobile/LocalMobileBackend.h"
#include "sdk/mobile/LocalRemoteConfig.h"

using namespace sdk::mobile;

namespace {

// Opening for output empties the file first, so a second write replaces the text. The stream
// closes on return, and a fetch that follows sees the whole file.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

TEST(LocalRemoteConfigTest, TheDataFolderFileIsServedOverTheDefaults) {
    engine::testing::World world;
    WriteFile(world.DataPath() / LocalRemoteConfig::FileName, R"({"b":"server","new":"x","n":5})");
    LocalRemoteConfig config;
    config.SetDefaults({{"a", "default a"}, {"b", "default b"}});
    EXPECT_EQ(config.GetValue("b"), "default b");
    // A fetch only stages the values and Activate puts them in force. Zero asks for no caching, so
    // the file is read at each such fetch.
    EXPECT_EQ(config.Fetch(0)->State(), TaskState::Completed);
    EXPECT_EQ(config.GetValue("b"), "default b");  // not active before Activate
    EXPECT_TRUE(config.Activate());
    // Activate tells whether something new came into force; with no fetch in between, the second
    // call has nothing to apply.
    EXPECT_FALSE(config.Activate());
    EXPECT_EQ(config.GetValue("a"), "default a");
    EXPECT_EQ(config.GetValue("b"), "server");
    // The file holds the number 5 and not a string, but values are served as text.
    EXPECT_EQ(config.GetValue("n"), "5");
    // Default keys come first, then those the file adds, in the file's own order: "new" stands
    // before "n", which sorting would reverse.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"a", "b", "new", "n"}));
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST(LocalRemoteConfigTest, WithoutAFileThePackedDefaultsAreServed) {
    engine::testing::World world;
    LocalRemoteConfig config;
    config.Fetch(0);
    config.Activate();
    // No defaults are set in this test, so the served keys must match the packed file exactly. The
    // packed text is dereferenced unchecked, so the resource has to be there for the test to run.
    const auto packed = nlohmann::json::parse(*engine::Resources::LoadText(LocalRemoteConfig::PackedDefaults));
    EXPECT_EQ(config.GetValue("start_coins_count"), packed.at("start_coins_count").get<std::string>());
    EXPECT_EQ(config.Keys().size(), packed.size());
}

TEST(LocalRemoteConfigTest, AnUnreadableFileFailsTheFetchAndKeepsTheActiveValues) {
    engine::testing::World world;
    const auto path = world.DataPath() / LocalRemoteConfig::FileName;
    WriteFile(path, R"({"a":"first"})");
    LocalRemoteConfig config;
    config.Fetch(0);
    config.Activate();
    // The first text is not JSON; the second is valid JSON but an array, with no keys to serve.
    // Both must fail the fetch, and the earlier value must survive each round.
    for (const char* bad : {"{broken", "[1,2]"}) {
        WriteFile(path, bad);
        EXPECT_EQ(config.Fetch(0)->State(), TaskState::Faulted) << bad;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
        // A failed fetch stages nothing, so there is nothing to activate and "first" stays in
        // force.
        EXPECT_FALSE(config.Activate());
        EXPECT_EQ(config.GetValue("a"), "first");
    }
}

TEST(LocalRemoteConfigTest, AFreshFetchIsAnsweredFromTheCacheUntilItExpires) {
    engine::testing::World world;
    const auto path = world.DataPath() / LocalRemoteConfig::FileName;
    WriteFile(path, R"({"a":"1"})");
    LocalRemoteConfig config;
    config.Fetch(3600);
    config.Activate();
    WriteFile(path, R"({"a":"2"})");
    // The first fetch is younger than 3600 seconds, so the changed file is not read yet. Moving
    // the clock on by 3601 puts it just past the limit, and the next fetch picks up "2".
    config.Fetch(3600);
    EXPECT_FALSE(config.Activate());  // from the cache: nothing new
    world.GetClock().Advance(3601);
    config.Fetch(3600);
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetValue("a"), "2");
}

TEST(LocalMobileBackendTest, ReadyAfterAShortStartAndEventsAppendedToTheDataFolder) {
    engine::testing::World world;
    LocalMobileBackend backend;
    const auto check = backend.CheckAndFixDependencies();
    // The check finishes by world time and not within the call, so code that uses the backend has
    // to wait for it.
    EXPECT_FALSE(check->IsDone());
    world.Advance(LocalMobileBackend::StartSeconds);
    EXPECT_TRUE(check->IsDone());
    EXPECT_EQ(check->Status(), DependencyStatus::Available);

    backend.Analytics().LogEvent("LevelStart", {{"level", std::string("1_2")}, {"coins_balance", int64_t{40}}, {"t", 0.5}});
    backend.Analytics().SetUserProperty("first_language", "ru");
    // Both calls have returned before the file is read, so each record must already be written out
    // and not sit in a buffer. The lines follow the order of the calls.
    std::ifstream in(world.DataPath() / LocalMobileBackend::AnalyticsFileName);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    const auto event = nlohmann::json::parse(first);
    EXPECT_EQ(event.at("type"), "event");
    EXPECT_EQ(event.at("name"), "LevelStart");
    // Parameters keep their kinds in JSON: text stays quoted, 40 is an integer and 0.5 a fraction.
    EXPECT_EQ(event.at("params"), (nlohmann::json{{"level", "1_2"}, {"coins_balance", 40}, {"t", 0.5}}));
    EXPECT_EQ(nlohmann::json::parse(second).at("type"), "user_property");
}
