// The game binary run headless: the screenshot and its size, bad arguments, the way from loading to
// the menu, and the values of developer links kept out of analytics.
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/render/ImageFile.h"
#include "engine/testing/RunRecords.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <type_traits>
#include <variant>
#include <string>
#include <unistd.h>
#include "TestPaths.h"

namespace {

std::filesystem::path TempDir()
{
    auto dir = std::filesystem::temp_directory_path() / ("pellow-app-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

int RunPellow(const std::string& environment, const std::string& arguments)
{
    const std::string binary = std::string(PELLOW_BINARY_DIR) + "/app/pellow";
    // The game's console lines are kept with the test run's records when they are kept.
    const auto records = engine::testing::RunRecords::NewRun();
    const std::string output = records.empty() ? "/dev/null" : (records / "pellow.log").string();
    return std::system((environment + " " + binary + " " + arguments + " > " + output + " 2>&1").c_str());
}

// Keeps the analytics records and log files of the runs' data folder with the test run's records,
// then removes the folder.
void RemoveRunFolder(const std::filesystem::path& dir) {
    engine::testing::RunRecords::KeepDataFolder(dir / "data", engine::testing::RunRecords::NewRun());
    std::filesystem::remove_all(dir);
}

int RunPellow(const std::string& arguments) { return RunPellow("", arguments); }

} // namespace

TEST(HeadlessRun, WritesAScreenshotOfTheWindowSize)
{
    const auto dir = TempDir();
    const auto shot = dir / "out.png";
    // Seconds of real time: a sanitizer build on a busy machine needs a few to leave the dark.
    ASSERT_EQ(RunPellow("--headless --seconds 3 --screenshot " + shot.string() + " --data-dir " + (dir / "data").string()), 0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(engine::ImageFile::LoadPngRgb(shot.string(), w, h, rgb));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Something was drawn: not one flat colour.
    bool varied = false;
    for (std::size_t i = 3; i < rgb.size() && !varied; i += 3)
        varied = rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2];
    EXPECT_TRUE(varied);
    RemoveRunFolder(dir);
}

TEST(HeadlessRun, HonoursTheSizeAndRejectsBadArguments)
{
    const auto dir = TempDir();
    const auto shot = dir / "small.png";
    ASSERT_EQ(RunPellow("--headless --seconds 0.1 --size 270x480 --screenshot " + shot.string() + " --data-dir " +
                        (dir / "data").string()),
              0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(engine::ImageFile::LoadPngRgb(shot.string(), w, h, rgb));
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    EXPECT_NE(RunPellow("--headless --seconds nope"), 0);
    EXPECT_NE(RunPellow("--headless --size 0x0"), 0);
    RemoveRunFolder(dir);
}

namespace {

std::map<std::string, std::string> StoredValues(const std::filesystem::path& dataDir)
{
    engine::SqlitePrefsStore store(dataDir / "prefs.db");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : store.Load())
        values[key] = std::visit([](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return std::to_string(v);
        }, value);
    return values;
}

} // namespace

// The game starts in the loading scene and reaches the main menu, whose application controller
// runs the start-up: the device language is saved, the per-language keys take its code, the
// first-start coins are granted once, and the build version and session times are kept.
TEST(HeadlessRun, TheLoadingSceneLeadsToTheMenuWhoseStartUpSavesTheLanguageAndGrantsFirstCoinsOnce)
{
    const std::string kRussianDevice = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8";
    const auto dir = TempDir();
    // The loading scene's waits take under 3 s before the menu activates; the rest is margin for slow builds.
    const std::string run = "--headless --seconds 6 --data-dir " + (dir / "data").string();
    ASSERT_EQ(RunPellow(kRussianDevice, run), 0);
    auto stored = StoredValues(dir / "data");
    EXPECT_EQ(stored["_locale"], "1");
    EXPECT_EQ(stored["_give_first_coins"], "1");
    const std::string coins = stored["_coins"];
    EXPECT_GT(std::stoi(coins.empty() ? "0" : coins), 0);
    EXPECT_TRUE(stored.count("ru_locations1"));
    EXPECT_EQ(stored["_build_versions"].rfind("[\"", 0), 0u);
    EXPECT_TRUE(stored.count("_install_time"));
    EXPECT_TRUE(stored.count("_last_open_game_date"));
    EXPECT_TRUE(stored.count("_last_session_time"));

    ASSERT_EQ(RunPellow(kRussianDevice, run), 0);
    stored = StoredValues(dir / "data");
    EXPECT_EQ(stored["_coins"], coins);
    // The same version again is not recorded twice.
    EXPECT_EQ(stored["_build_versions"].find(','), std::string::npos);
    RemoveRunFolder(dir);
}

// A developer link's value never reaches the analytics records, whatever the link holds.
TEST(HeadlessRun, TheAnalyticsRecordsOfADeveloperOrClearDataLinkHoldNoValue) {
    const struct {
        const char* link;
        const char* value;
    } cases[] = {
        {"pellow://link?type=DEV&value=abc_de", "abc_de"},
        {"pellow://link?type=CLEAR_DATA&value=abcdefghijklmnopqr", "abcdefghijklmnopqr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const auto dir = TempDir();
        std::filesystem::remove_all(dir / "data");
        ASSERT_EQ(
            RunPellow("--headless --seconds 4 --data-dir " + (dir / "data").string() + " --link '" + c.link + "'"), 0);
        std::string records;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
            if (entry.path().extension() == ".jsonl") {
                std::ifstream file(entry.path());
                records.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
        EXPECT_NE(records.find("OpenByDynamicLink"), std::string::npos);  // the link was handled and tracked
        EXPECT_EQ(records.find(c.value), std::string::npos);
        RemoveRunFolder(dir);
    }
}

// A stop signal is a quit: the game's quit path runs and saves, and the process ends normally.
TEST(HeadlessRun, AStopSignalRunsTheQuitPathAndSaves)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const auto dir = TempDir();
        std::filesystem::remove_all(dir / "data");
        const std::string binary = std::string(PELLOW_BINARY_DIR) + "/app/pellow";
        const std::string data = (dir / "data").string();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Far more game time than the test waits: only the signal ends this run.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(binary.c_str(), binary.c_str(), "--headless", "--seconds", "100000", "--data-dir", data.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // The start-up has run once its first-start coins are saved.
        for (int i = 0; i < 600 && !StoredValues(dir / "data").count("_give_first_coins"); ++i)
            usleep(50 * 1000);
        ASSERT_EQ(StoredValues(dir / "data").count("_last_session_time"), 0u) << "written only when the game stops";
        kill(game, signal);
        int status = 0;
        for (int i = 0; i < 600 && waitpid(game, &status, WNOHANG) == 0; ++i)
            usleep(50 * 1000);
        if (!WIFEXITED(status) && !WIFSIGNALED(status)) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            FAIL() << "the game did not stop";
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(StoredValues(dir / "data").count("_last_session_time"), 1u);
        RemoveRunFolder(dir);
    }
}
