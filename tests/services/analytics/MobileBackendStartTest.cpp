// The mobile backend's start checks, user properties that wait for it, and the local backend's file
// and event records.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/World.h"
#include "services/AnalyticsManagerPrefab.h"
#include "services/FirebaseController.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigValues.h"
#include "tests/services/remote/MobileBackendWorld.h"

using namespace Vantor;
using Firebase::FirebaseController;
using sdk::mobile::DependencyStatus;

namespace {

// Follows the mobile backend from its start check to the records it leaves. The first two tests
// use a scripted backend whose checks end when the test says so. The last one builds the real
// analytics set over the local backend and reads back its files through ReadLines, which parses
// one JSON value per line. A file that cannot be opened gives an empty list, while a broken or
// blank line throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace

TEST(MobileBackendStartTest, EachCheckEndsWithTheEventAndASucceededOneIsNotRepeated) {
    Testing::MobileBackendWorld world;
    std::vector<bool> results;
    FirebaseController::onInitialized.Add([&](bool ready) { results.push_back(ready); });
    FirebaseController* controller = FirebaseController::Instance();
    controller->Initialize();
    controller->Initialize();  // the first check is still running: a second one starts
    ASSERT_EQ(world.backend->checks.size(), 2u);
    // Checks are finished by hand, and a frame is run before each result is read.
    world.backend->checks[0]->Finish(DependencyStatus::UnavailableOther);
    world.Step();
    // A failed check raises the event too, with false, so a listener must look at the value and
    // not take the event itself as readiness.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(FirebaseController::Initialized());
    world.backend->checks[1]->Finish(DependencyStatus::Available);
    world.Step();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(FirebaseController::Initialized());
    EXPECT_TRUE(world.HasLog("Firebase onInitialized: Available"));
    controller->Initialize();
    // Still two: after a success, Initialize starts no third check.
    EXPECT_EQ(world.backend->checks.size(), 2u);
}

TEST(MobileBackendStartTest, UserPropertiesNeedAReadyBackend) {
    Testing::MobileBackendWorld world;
    FirebaseController::SetUserProperty(Firebase::EFirebaseUserProperty::dev_user, "TRUE");
    EXPECT_TRUE(world.backend->userProperties.empty());
    world.MakeBackendReady();
    FirebaseController::SetUserProperty(Firebase::EFirebaseUserProperty::first_language, "ru");
    // Only the second property is in the list. The one set before the backend was ready was
    // dropped, not held and sent later.
    EXPECT_EQ(world.backend->userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"first_language", "ru"}}));
    EXPECT_TRUE(world.HasLog("FirebaseController -> SetUserProperty -> key = first_language value = ru"));
}

TEST(MobileBackendStartTest, TheLocalBackendServesTheDataFolderFileAndRecordsEventsAsJsonLines) {
    engine::testing::World world;
    {
        // Written before anything starts, and in its own block so that the stream is closed and
        // the text is on disk when the backend reads it.
        std::ofstream file(world.DataPath() / "remote_config.json");
        // In a raw string the backslashes reach the file as JSON escapes, so the parsed segment
        // holds a real line break and real quotes. The coin count is text here and is read back as
        // the number 444.
        file << R"({"start_coins_count":"444","segment_name":"line\nbreak \"quoted\""})";
    }
    Analytics::AnalyticsManagerPrefab::Build();
    // Set up before the backend starts, so it is in place when the check ends.
    RemoteConfigs::RemoteConfigController::Initialize();
    FirebaseController::Instance()->Initialize();
    world.Advance(1.0);
    EXPECT_TRUE(FirebaseController::Initialized());
    EXPECT_TRUE(RemoteConfigs::RemoteConfigController::IsRemoteLoaded());
    EXPECT_EQ(RemoteConfigs::RemoteConfigValues::start_coins_count(), 444);

    const auto lines = ReadLines(world.DataPath() / "analytics.jsonl");
    std::vector<std::string> names;
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("time"));
        // The file also holds records of other types, which are passed over.
        if (line.at("type") == "event") names.push_back(line.at("name"));
    }
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "AppLaunch");  // held until the backend was ready
    EXPECT_NE(std::find(names.begin(), names.end(), "Segment"), names.end());
    for (const auto& line : lines) {
        if (line.at("type") == "event" && line.at("name") == "Segment") {
            // The line break has to be escaped again when written; a raw one would split the
            // record over two lines, and ReadLines would throw.
            EXPECT_EQ(line.at("params").at("item_id"), "line\nbreak \"quoted\"");
        }
    }
    // The other providers keep their own records.
    EXPECT_FALSE(ReadLines(world.DataPath() / "analytics_appmetrica.jsonl").empty());
    EXPECT_FALSE(ReadLines(world.DataPath() / "analytics_attribution.jsonl").empty());
}
