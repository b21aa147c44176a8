// Developer tools kept out of ordinary play: data-folder clearing, developer mode from its marker,
// the debug logger and log files, developer switches and the shapes of the secrets.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/DebugLogger.h"
#include "devtools/DebugMethods.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevUI.h"
#include "devtools/DeveloperSettings.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/testing/World.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlayerPrefsManager.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
namespace fs = std::filesystem;

namespace {

// The parent folders are made first, so a path such as "store/receipts.json" can be written in an
// empty data folder. The single "x" lets a test tell an untouched file from one that was emptied
// or rewritten; a file already there is cut to that one byte.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Binary mode keeps the line ends as stored, so a comparison with "\n" is exact on every platform.
// A file that cannot be opened reads as an empty string, so an expected empty text does not prove
// that the file exists.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The game's files go; the saved data, the device identity, the online backend's database and the
// store's receipts stay, so a language change keeps the leaderboard identity and unpaid purchases.
TEST(DebugMethodsTest, ClearingTheDataFolderSparesTheSavedDataTheServicesFilesAndTheDeveloperMarker) {
    engine::testing::World world;
    const fs::path folder = engine::Application::PersistentDataPath();
    struct Case {
        const char* path;
        bool kept;
    };
    // The names come in near pairs to show that the match is exact and not by prefix:
    // "store/receipts.json" stays while "stored/receipts.json" goes, and "device_id" stays while
    // "device_id.old" goes. The databases' side files, "-journal" and "-wal", stay with them.
    const Case cases[] = {{"prefs.db", true},           {"prefs.db-journal", true}, {"device_id", true},
                          {"backend.db", true},         {"backend.db-wal", true},   {"store/receipts.json", true},
                          {"cloud.json", false},        {"Logs/old.log", false},    {"stored/receipts.json", false},
                          {"device_id.old", false}};
    for (const Case& c : cases) Touch(folder / c.path);
    // The marker has to be on disk before the clearing, or the check after it would show nothing
    // about how the clearing treats it.
    DebugProperties::SetIsEnableByDefault(true);
    EXPECT_TRUE(DebugMethods::ClearDataPath());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.path), c.kept) << c.path;
    // The folder goes as well as the old log in it: an empty "Logs" left behind would fail here.
    EXPECT_FALSE(fs::exists(folder / "Logs"));
    // This holds whether the clearing passes over the marker or writes it again; what counts is
    // that the file is there afterwards.
    EXPECT_TRUE(DebugProperties::CheckEnableByDefaultFile());
    // With the flag off, a second clearing must not bring the marker back.
    DebugProperties::SetIsEnableByDefault(false);
    EXPECT_TRUE(DebugMethods::ClearDataPath());
    EXPECT_FALSE(DebugProperties::CheckEnableByDefaultFile());
}

TEST(DevUITest, StartsInDeveloperModeFromTheMarkerAndWiresTheFolderClearing) {
    engine::testing::World world;
    BuildSettings::SetDeveloperBuildForTests(true);
    // The setter leaves the file system alone when the flag keeps its value. If an earlier test
    // had left the flag on, the call with true would write no marker into this world's folder, so
    // the flag goes off first to make the next call a real change.
    DebugProperties::SetIsEnableByDefault(false);
    DebugProperties::SetIsEnableByDefault(true);
    DevUI::Initialize();
    EXPECT_TRUE(DevUI::IsActive());
    // The hook is called two lines down, so the test has to stop here if Initialize left it unset.
    ASSERT_TRUE(ApplicationController::ClearDataPathHook);
    Touch(engine::Application::PersistentDataPath() / "stale.bin");
    ApplicationController::ClearDataPathHook();
    EXPECT_FALSE(fs::exists(engine::Application::PersistentDataPath() / "stale.bin"));
    // The flag is static and would outlive this test, so it goes back to off, and the marker with
    // it.
    DebugProperties::SetIsEnableByDefault(false);
}

TEST(DebugLoggerTest, SettingsAreSavedAndTheLogFileGetsEveryMessageOnce) {
    engine::testing::World world;  // 2024-05-15 12:00 local: the file is named on the 12-hour clock
    DebugLogger::Initialize(0, 1);
    // Both numbers differ from those of the first call, so the checks below pass only if a
    // repeated Initialize stores its own values. It must not listen to the log twice either: the
    // text compared at the end would then hold each line twice.
    DebugLogger::Initialize(3, 2);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level), 3);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_stack_level), 2);
    EXPECT_EQ(DebugLogger::LogLevel(), DebugLogger::ELogType::Log);
    // File logging is still off, so this message is neither written nor held back for later: the
    // file's text starts at "first line".
    engine::Debug::Log("before the file");
    EXPECT_TRUE(DebugLogger::CurrentLogFilePath().empty());
    DebugLogger::SetWriteLogFile(true);
    engine::Debug::Log("first line");
    engine::Debug::LogWarning("second line");
    // The path is read after the messages because the file gets its name at the first write, not
    // when file logging is switched on.
    const fs::path file = DebugLogger::CurrentLogFilePath();
    EXPECT_EQ(file.parent_path(), engine::Application::PersistentDataPath() / "Logs");
    EXPECT_EQ(file.filename(), "2024-05-15_12-00-00.log");
    EXPECT_EQ(Read(file), "Log: first line\nWarning: second line\n");
}

// ---- developer switches

TEST(DebugPropertiesTest, BoolSwitchesStoreTheirIntUnderTheBareKeyAndReloadAtTheNextStart) {
    engine::testing::World world;
    struct Case {
        // The switches are static objects, so the table points at them and the loops change the
        // real ones.
        DebugProperties::DebugBooleanField* field;
        const char* key;
        bool defaultValue;
    };
    const Case cases[] = {
        {&DebugProperties::PlayInteractive, "PlayInteractive", true},
        {&DebugProperties::ForceDailyReward, "ForceDailyReward", false},
        {&DebugProperties::DisableCloudStorage, "DisableCloudStorage", false},
        {&DebugProperties::IgnoreMinLevelForInterstitial, "IgnoreMinLevelForInterstitial", false},
        {&DebugProperties::ShowFreeGameButton, "ShowFreeGameButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.field->Key(), c.key);
        EXPECT_EQ(c.field->Value(), c.defaultValue);
        // Reading a switch must not store anything: the key appears only once SetValue has run.
        EXPECT_FALSE(PlayerPrefsManager::HasKey(std::string(c.key)));
        c.field->SetValue(!c.defaultValue);
        // The fallback -1 tells a missing key from a stored 0. PlayInteractive starts as true, so
        // its flipped value is stored as 0; the other four start as false and store 1.
        EXPECT_EQ(PlayerPrefsManager::GetStoredInt(c.key, -1), c.defaultValue ? 0 : 1);
    }
    // The reset changes only the values in memory. The stored ints outlive it, which is why Load
    // can bring the flipped values back.
    DebugProperties::ResetToDefaults();  // a new run starts with the defaults ...
    for (const Case& c : cases) EXPECT_EQ(c.field->Value(), c.defaultValue) << c.key;
    DebugProperties::Load();  // ... and the overlay's start reads the stored values back
    for (const Case& c : cases) EXPECT_EQ(static_cast<bool>(*c.field), !c.defaultValue) << c.key;
    // The switches still hold their flipped values here, so Load has to set the default itself
    // when a key is missing; leaving the field as it was would fail the last loop.
    PlayerPrefsManager::DeleteAll(true);
    DebugProperties::Load();  // cleared data: the defaults again
    for (const Case& c : cases) EXPECT_EQ(c.field->Value(), c.defaultValue) << c.key;
}

TEST(DebugPropertiesTest, EnumSwitchesLiveInMemoryOnlyAndCompareInMemberOrder) {
    engine::testing::World world;
    DebugProperties::Language.SetValue(ELanguage::Russian);
    EXPECT_FALSE(PlayerPrefsManager::HasKey(std::string("Language")));
    // The sign is that of the held value against the argument: Russian comes before English in the
    // enum and after None, so the three results are negative, zero and positive.
    EXPECT_LT(DebugProperties::Language.CompareTo(ELanguage::English), 0);
    EXPECT_EQ(DebugProperties::Language.CompareTo(ELanguage::Russian), 0);
    EXPECT_GT(DebugProperties::Language.CompareTo(ELanguage::None), 0);
    // Nothing is stored for this switch, so Load has nothing to read and must leave Russian in
    // place. Only the reset takes it back to None.
    DebugProperties::Load();
    EXPECT_EQ(static_cast<ELanguage>(DebugProperties::Language), ELanguage::Russian);
    DebugProperties::ResetToDefaults();
    EXPECT_EQ(DebugProperties::Language.Value(), ELanguage::None);
}

TEST(DebugPropertiesTest, TheMarkerFileChangesOnlyWhenTheFlagChanges) {
    engine::testing::World world;
    // The marker's path is made from the data folder in force at the time, so it is asked for
    // after the world is set up.
    const fs::path marker = DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME();
    EXPECT_EQ(marker, engine::Application::PersistentDataPath() / "devUIbyDefault.bin");
    // The file is written around the setter, so disk and flag disagree on purpose: the file is
    // there while the flag says off.
    Touch(marker);  // left by an earlier run, the flag still off
    DebugProperties::SetIsEnableByDefault(false);  // same value: the file system is not touched
    EXPECT_EQ(Read(marker), "x");
    DebugProperties::SetIsEnableByDefault(true);  // replaced by an empty marker
    EXPECT_TRUE(DebugProperties::CheckEnableByDefaultFile());
    // The empty text means something only together with the check above, because Read also returns
    // an empty string for a missing file.
    EXPECT_EQ(Read(marker), "");
    DebugProperties::SetIsEnableByDefault(false);
    EXPECT_FALSE(fs::exists(marker));
}

TEST(DebugPropertiesTest, AMarkerThatCannotBeChangedIsLoggedAndTheFlagFollowsTheFile) {
    engine::testing::World world;
    const fs::path saved = engine::Application::PersistentDataPath();
    Touch(saved / "blocked");
    // The marker's path now leads through a plain file, so no file can be created under it.
    engine::Application::SetPersistentDataPath(saved / "blocked");  // a file where the folder should be
    DebugProperties::SetIsEnableByDefault(true);
    // True was asked for, yet the flag reads false: after a failed change it takes its value from
    // what is on disk and not from the argument.
    EXPECT_FALSE(DebugProperties::IsEnableByDefault());  // no marker was written
    EXPECT_TRUE(world.HasLog("DebugProperties -> IsEnableByDefault -> "));
    // The folder is put back before the second half, which builds its marker path from it again.
    engine::Application::SetPersistentDataPath(saved);

    // A folder with a file in it where the marker should be: it cannot be written nor deleted.
    Touch(fs::path(DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME()) / "inside");
    DebugProperties::SetIsEnableByDefault(true);
    EXPECT_TRUE(DebugProperties::IsEnableByDefault());  // not written, but the next start finds it
    // The failures above logged the same prefix. Without this, the last check would be met by an
    // old entry even if the failed deletion logged nothing.
    world.ClearLogs();
    DebugProperties::SetIsEnableByDefault(false);
    EXPECT_TRUE(DebugProperties::IsEnableByDefault());  // not deleted
    EXPECT_TRUE(world.HasLog("DebugProperties -> IsEnableByDefault -> "));
}

// ---- developer settings

TEST(DeveloperSettingsTest, TheShapesOfTheSecretsAreChecked) {
    EXPECT_TRUE(DeveloperSettings::IsWellFormedAccessCode("abc_de"));
    // The accepted shape is three lower-case letters, an underscore and two more. The bad codes
    // have no underscore, the underscore one place early, a capital, a dash, a seventh character
    // and a digit.
    for (const char* bad : {"abcde", "ab_cde", "Abc_de", "abc-de", "abc_de1", "ab1_de"})
        EXPECT_FALSE(DeveloperSettings::IsWellFormedAccessCode(bad)) << bad;
    EXPECT_TRUE(DeveloperSettings::IsWellFormedClearDataWord("abcdefghiJKLMNOPqr"));
    // The accepted word has 18 letters of either case. The bad ones have 17 letters, a digit added
    // as the 19th character, and an underscore in place of the J with the length still 18.
    for (const char* bad : {"abcdefghiJKLMNOPq", "abcdefghiJKLMNOPqr1", "abcdefghi_KLMNOPqr"})
        EXPECT_FALSE(DeveloperSettings::IsWellFormedClearDataWord(bad)) << bad;
}

// ---- debug logger

namespace {

// The logger's state is static and carries over from test to test, so each test here starts from a
// known one: every level let through, stack level 0 and no file open.
struct LoggerFixture : ::testing::Test {
    engine::testing::World world;
    void SetUp() override {
        DebugLogger::Initialize(static_cast<int>(DebugLogger::ELogType::Log), 0);
        // Closing also forgets the file's name, so the next write chooses a new one from the
        // clock.
        DebugLogger::CloseLogFile();
    }
    static fs::path LogsFolder() { return engine::Application::PersistentDataPath() / "Logs"; }
};

}  // namespace

TEST_F(LoggerFixture, TheFileIsNamedOnTheTwelveHourClockAtItsFirstWrite) {
    // The seconds differ between 15:04:05 and 3:04:06 because a 12-hour name does not tell morning
    // from afternoon: with equal times both would be 03-04-05 and the second file would get a
    // suffix. Half past midnight becomes 12-30-00.
    const struct {
        int hour, minute, second;
        const char* name;
    } cases[] = {
        {15, 4, 5, "2024-03-07_03-04-05.log"},
        {3, 4, 6, "2024-03-07_03-04-06.log"},
        {0, 30, 0, "2024-03-07_12-30-00.log"},
        {12, 0, 1, "2024-03-07_12-00-01.log"},
    };
    DebugLogger::SetWriteLogFile(true);
    for (const auto& c : cases) {
        // File logging is already on, but the name is taken at the first write, so setting the
        // clock here is early enough.
        world.GetClock().SetLocalNow(engine::DateTime(2024, 3, 7, c.hour, c.minute, c.second, 0, engine::DateTimeKind::Local));
        engine::Debug::Log("hello");
        EXPECT_EQ(fs::path(DebugLogger::LogFilePath()).filename(), c.name);
        world.GetClock().Advance(60);
        engine::Debug::Log("later");  // the name stays for the run
        EXPECT_EQ(fs::path(DebugLogger::LogFilePath()).filename(), c.name);
        EXPECT_EQ(Read(DebugLogger::LogFilePath()), "Log: hello\nLog: later\n");
        // Ends the run as far as the name goes. Without it the next case would go on writing to
        // this case's file.
        DebugLogger::CloseLogFile();
    }
}

TEST_F(LoggerFixture, AFileOfTheSameNameFromAnEarlierRunKeepsItsRecords) {
    // The file takes the very name that the world's clock would give the new log.
    Touch(LogsFolder() / "2024-05-15_12-00-00.log");
    DebugLogger::SetWriteLogFile(true);
    engine::Debug::LogWarning("x");
    // Appending would have made this "xWarning: x\n" and overwriting would have lost the "x". The
    // new run takes the same name with "_1" before the extension.
    EXPECT_EQ(Read(LogsFolder() / "2024-05-15_12-00-00.log"), "x");
    EXPECT_EQ(fs::path(DebugLogger::LogFilePath()).filename(), "2024-05-15_12-00-00_1.log");
    EXPECT_EQ(Read(DebugLogger::LogFilePath()), "Warning: x\n");
}

TEST_F(LoggerFixture, TheLevelFiltersMessagesAndExceptionsAlwaysReachTheCrashReporter) {
    std::vector<std::string> reported;
    DebugLogger::SetExceptionReporter([&](const DebugLogger::Exception& e) { reported.push_back(e.what()); });
    engine::Debug::LogException(std::runtime_error("boom before"));  // file logging off
    EXPECT_EQ(reported.size(), 1u);
    DebugLogger::SetWriteLogFile(true);
    // Lower numbers are stricter: Error is 0 and Log is 3. At Error, plain messages and warnings
    // are dropped while errors and exceptions still reach the file.
    DebugLogger::SetLogLevel(DebugLogger::ELogType::Error);
    engine::Debug::Log("dropped");
    engine::Debug::LogWarning("dropped too");
    engine::Debug::LogError("kept");
    engine::Debug::LogException(std::runtime_error("boom"));
    // The next line reads the second entry, so the test must stop here if it is missing.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[1].find("boom"), std::string::npos);
    const std::string text = Read(DebugLogger::LogFilePath());
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    // rfind from position 0 asks whether the text starts with this. Only the start is compared,
    // which leaves the wording after "Exception: " free.
    EXPECT_EQ(text.rfind("Error: kept\nException: ", 0), 0u) << text;
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, -1), 0);
    DebugLogger::SetStackTraceLogType(DebugLogger::EStackTraceLogType::Full);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_stack_level, -1), 2);
    // The chosen trace level applies by message type: an error gets Full, while a warning still
    // gets ScriptOnly.
    EXPECT_EQ(DebugLogger::StackTraceLogTypeFor(DebugLogger::ELogType::Error), DebugLogger::EStackTraceLogType::Full);
    EXPECT_EQ(DebugLogger::StackTraceLogTypeFor(DebugLogger::ELogType::Warning),
              DebugLogger::EStackTraceLogType::ScriptOnly);
}

TEST_F(LoggerFixture, ThreeFailedWritesAreAllowedAndTheFourthMessageTurnsFileLoggingOff) {
    Touch(LogsFolder());  // a file where the folder should be: every open fails
    DebugLogger::SetWriteLogFile(true);
    for (int i = 0; i < 3; ++i) {
        engine::Debug::Log("lost");
        EXPECT_TRUE(DebugLogger::WriteLogFile());
        // The budget falls by one for each failed write, 2, 1 and then 0 for i from 0 to 2, and
        // file logging stays on even at 0.
        EXPECT_EQ(DebugLogger::WriteLogsErrorBudget(), 2 - i);
        // No name is kept from a failed open, so a later write can still choose its own.
        EXPECT_TRUE(DebugLogger::LogFileName().empty());
    }
    EXPECT_TRUE(DebugLogger::LogFilePath().empty());  // the folder never came: no file was opened
    // This message finds the budget at 0, so it switches file logging off, and the budget then
    // reads 5.
    engine::Debug::Log("fourth");
    EXPECT_FALSE(DebugLogger::WriteLogFile());
    EXPECT_EQ(DebugLogger::WriteLogsErrorBudget(), 5);
    // The plain file has to go before the next write, which needs to create a folder of that name.
    fs::remove(LogsFolder());
    DebugLogger::SetWriteLogFile(true);  // switched on again: writes go through
    engine::Debug::Log("back");
    // Only the new message is there: those lost during the failures are not kept and written
    // later.
    EXPECT_EQ(Read(DebugLogger::LogFilePath()), "Log: back\n");
}
