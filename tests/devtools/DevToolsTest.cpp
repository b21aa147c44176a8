#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/DebugLogger.h"
#include "devtools/DebugMethods.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevUI.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/PlayerPrefsManager.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(DebugMethodsTest, ClearingTheDataFolderSparesTheSavedDataAndTheDeveloperMarker) {
    engine::testing::World world;
    const fs::path folder = engine::Application::PersistentDataPath();
    Touch(folder / "prefs.db");
    Touch(folder / "prefs.db-journal");
    Touch(folder / "cloud.json");
    Touch(folder / "Logs" / "old.log");
    DebugProperties::SetIsEnableByDefault(true);
    EXPECT_TRUE(DebugMethods::ClearDataPath());
    EXPECT_TRUE(fs::exists(folder / "prefs.db"));
    EXPECT_TRUE(fs::exists(folder / "prefs.db-journal"));
    EXPECT_FALSE(fs::exists(folder / "cloud.json"));
    EXPECT_FALSE(fs::exists(folder / "Logs"));
    EXPECT_TRUE(DebugProperties::CheckEnableByDefaultFile());
    DebugProperties::SetIsEnableByDefault(false);
    EXPECT_TRUE(DebugMethods::ClearDataPath());
    EXPECT_FALSE(DebugProperties::CheckEnableByDefaultFile());
}

TEST(DevUITest, StartsInDeveloperModeFromTheMarkerAndWiresTheFolderClearing) {
    engine::testing::World world;
    DebugProperties::SetIsEnableByDefault(false);
    DebugProperties::SetIsEnableByDefault(true);
    DevUI::Initialize();
    EXPECT_TRUE(DevUI::IsActive());
    ASSERT_TRUE(ApplicationController::ClearDataPathHook);
    Touch(engine::Application::PersistentDataPath() / "stale.bin");
    ApplicationController::ClearDataPathHook();
    EXPECT_FALSE(fs::exists(engine::Application::PersistentDataPath() / "stale.bin"));
    DebugProperties::SetIsEnableByDefault(false);
}

TEST(DebugLoggerTest, SettingsAreSavedAndTheLogFileGetsEveryMessageOnce) {
    engine::testing::World world;  // 2024-05-15 12:00 local: the file is named on the 12-hour clock
    DebugLogger::Initialize(0, 1);
    DebugLogger::Initialize(3, 2);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level), 3);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_stack_level), 2);
    EXPECT_EQ(DebugLogger::LogLevel(), DebugLogger::ELogType::Log);
    engine::Debug::Log("before the file");
    EXPECT_TRUE(DebugLogger::CurrentLogFilePath().empty());
    DebugLogger::SetWriteLogFile(true);
    engine::Debug::Log("first line");
    engine::Debug::LogWarning("second line");
    const fs::path file = DebugLogger::CurrentLogFilePath();
    EXPECT_EQ(file.parent_path(), engine::Application::PersistentDataPath() / "Logs");
    EXPECT_EQ(file.filename(), "2024-05-15_12-00-00.log");
    EXPECT_EQ(Read(file), "Log: first line\nWarning: second line\n");
}
