// The analytics recorders: one valid JSON line per record kept in its folder, unwritable folders,
// recording only once started, no developer key.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/World.h"
#include "sdk/analytics/JsonlFile.h"
#include "sdk/analytics/RecordingAnalyticsSdk.h"
#include "sdk/analytics/RecordingAttributionSdk.h"

using namespace sdk::analytics;

namespace {

// Splits the file on the newline byte alone, in binary mode, so the result's size is the number of
// physical lines on disk. A newline after the last record adds no empty entry, and a file that
// cannot be opened gives an empty list.
std::vector<std::string> RawLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(JsonlFileTest, EveryRecordIsOneValidLineWhateverItsTexts) {
    engine::testing::World world;
    JsonlFile file("records.jsonl");
    EXPECT_EQ(file.Path(), world.DataPath() / "records.jsonl");
    // A raw newline in this text would split the record over two lines. The bytes C3 28 are broken
    // UTF-8: C3 opens a two-byte character and 28 cannot continue it. The JSON library's default
    // dump throws on such text, so Append has to cope with it.
    const std::string tricky = "two\nlines \"quoted\" \\ tab\t and \xC3\x28 bad utf-8";
    EXPECT_TRUE(file.Append({{"name", tricky}, {"n", 3}}));
    EXPECT_TRUE(file.Append({{"name", "Ёжик"}}));
    // An array has no place for a time field, so it comes back under the key "record" of an
    // object, as the check on the third line shows.
    EXPECT_TRUE(file.Append(nlohmann::ordered_json::array({1, 2})));

    const auto lines = RawLines(file.Path());
    ASSERT_EQ(lines.size(), 3u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_TRUE(first.contains("time"));
    EXPECT_EQ(first.at("n"), 3);
    // Only the part before the broken bytes is compared, because those cannot come back unchanged
    // from valid JSON.
    EXPECT_NE(first.at("name").get<std::string>().find("two\nlines \"quoted\""), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("name"), "Ёжик");
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("record"), nlohmann::json::array({1, 2}));
    // Appending never rewrites what is there.
    JsonlFile again("records.jsonl");
    // A second object on the same name continues the file: three lines become four, and the first
    // stays byte for byte the same.
    again.Append({{"name", "more"}});
    EXPECT_EQ(RawLines(file.Path()).size(), 4u);
    EXPECT_EQ(RawLines(file.Path())[0], lines[0]);
}

TEST(JsonlFileTest, OnlyTheFileNameIsKeptSoRecordsStayInTheFolder) {
    engine::testing::World world;
    JsonlFile file("../../escape.jsonl");
    EXPECT_EQ(file.Path(), world.DataPath() / "escape.jsonl");
}

TEST(JsonlFileTest, AnUnwritableFolderAnswersFalse) {
    engine::testing::World world;
    { std::ofstream blocker(world.DataPath() / "blocker"); }
    // The folder given here is an ordinary file, so nothing can be created beneath it. Append must
    // report that by its answer and one warning, not by throwing.
    JsonlFile file("x.jsonl", world.DataPath() / "blocker");
    EXPECT_FALSE(file.Append({{"a", 1}}));
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "could not write"));
}

TEST(RecordingSdkTest, ReportsAreRecordedOnlyOnceStarted) {
    engine::testing::World world;
    RecordingAnalyticsSdk sdk("appmetrica", false);
    sdk.Send("event", "AppLaunch", {{"session_number", int64_t{1}}});
    // A report before Start creates no file at all. It is not queued either: after Start and a
    // second Send the file holds one line, not two.
    EXPECT_FALSE(std::filesystem::exists(sdk.Path()));
    EXPECT_TRUE(world.HasLog("not started, dropped event AppLaunch"));
    sdk.Start();
    sdk.Send("event", "AppLaunch", {{"session_number", int64_t{1}}, {"new_user", true}, {"money", 1.5}});
    const auto lines = RawLines(sdk.Path());
    ASSERT_EQ(lines.size(), 1u);
    const auto line = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(line.at("type"), "event");
    EXPECT_EQ(line.at("params"), (nlohmann::json{{"session_number", 1}, {"new_user", true}, {"money", 1.5}}));
}

TEST(RecordingSdkTest, TheAttributionRecordNeverHoldsTheDeveloperKey) {
    engine::testing::World world;
    RecordingAttributionSdk sdk;
    sdk.SetAppId("com.vantor.pellow");
    sdk.Start("secret-dev-key", "AppsFlyerTrackerCallbacks", nullptr);
    sdk.SendEvent("AppLaunchInDay", {{"game_day", "7"}});
    const auto lines = RawLines(world.DataPath() / "analytics_attribution.jsonl");
    // Start writes a line of its own and SendEvent the next, so the key is searched for in the
    // start record, where it would have appeared.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("secret-dev-key"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("params").at("game_day"), "7");
    EXPECT_TRUE(sdk.InstallationId().empty());
}
