/*
 * Carries out the developer menu's actions by driving the game's own controllers and keeps no
 * state of its own. Level actions look up the levels manager when called, change its progress or
 * the saved entries, and then either restart the whole start-up through ReloadApp or open a level
 * with OpenGameScreen. Saved data is removed before the reload or the new screen, so that what
 * starts next does not find the old entries. The notification actions go to NotificationManager
 * and do nothing while it has no instance.
 */
#include "devtools/DebugMethods.h"

#include <filesystem>

#include "devtools/DebugLogger.h"
#include "devtools/DebugProperties.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "foundation/ERewardsReason.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "engine/core/Clock.h"
#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"
#include "meta/NarrativeController.h"
#include "shell/notifications/ENotificationId.h"
#include "shell/notifications/NotificationManager.h"
#include "puzzle/CurrentLevelController.h"
#include "sdk/backend/DeviceIdentity.h"
#include "sdk/backend/LocalBackend.h"
#include "sdk/store/ReceiptsFile.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "shell/ScenesController.h"

namespace Vantor {

namespace {

// What the folder clearing spares: the saved-data store (cleared on its own path), and what the
// phone services keep here and not the game: this device's identity, the online backend's
// database and the store's receipts (an approved purchase not granted yet lives there). The
// databases are open: deleting them under their connections would corrupt them. Journal files
// ("-wal", "-shm", "-journal") go with their database.
bool IsSpared(const std::filesystem::path& path) {
    // rfind with position 0 can match only at the start, so this is a "begins with" test:
    // "prefs.db-wal" is spared along with "prefs.db", while "old_prefs.db" is not.
    const std::string name = path.filename().string();
    auto isDatabase = [&name](const std::string& file) { return name.rfind(file, 0) == 0; };
    // The databases match by prefix to take their journals along; the identity file and the
    // receipts folder must match the whole name.
    return isDatabase("prefs.db") || isDatabase(sdk::backend::LocalBackend::FileName) ||
           name == sdk::backend::DeviceIdentity::FileName || name == sdk::store::ReceiptsFile::FolderName;
}

// May be null, so callers check it before use.
Words::LevelsManager* CurrentManager() { return ApplicationController::CurrentLevelsManager(); }

// In seconds, added to the current time by both test notifications.
constexpr double TestNotificationDelay = 5.0;

}  // namespace

void DebugMethods::ReloadApp() { ScenesController::LoadLoading(true); }

void DebugMethods::ClearAppData() {
    PlayerPrefsManager::DeleteAll(true);
    if (engine::Application::IsPlaying()) {
        if (ApplicationController* controller = ApplicationController::Instance())
            engine::Object::Destroy(controller->GetGameObject());
        ScenesController::LoadLoading(true);
    }
    // Removes whatever was saved while the calls above ran; outside play it just repeats the first
    // wipe.
    PlayerPrefsManager::DeleteAll(true);
}

bool DebugMethods::ClearDataPath() {
    namespace fs = std::filesystem;
    DebugLogger::CloseLogFile();  // its file goes with the folder; the next message opens a new one
    const fs::path& folder = engine::Application::PersistentDataPath();
    bool cleared = true;
    std::error_code error;
    // The error_code overloads report failures here instead of throwing. A folder that can't be
    // opened skips the loop and is reported after it.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsSpared(it->path())) continue;
        // Kept apart from the loop's own error, which would end the loop: one entry that can't be
        // removed must not stop the rest from being deleted.
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        if (removeError) {
            cleared = false;
            GameLog::LogWarning("DebugMethods -> ClearDataPath -> {0}", removeError.message());
        }
    }
    if (error) {
        cleared = false;
        GameLog::LogWarning("DebugMethods -> ClearDataPath -> {0}", error.message());
    }
    if (DebugProperties::IsEnableByDefault()) {
        // The flag still reads true at this point, so it goes through false first to make the
        // second call a real change.
        DebugProperties::SetIsEnableByDefault(false);
        DebugProperties::SetIsEnableByDefault(true);
    }
    return cleared;
}

void DebugMethods::SetLanguage(ELanguage language) {
    // Done before the switch, while the old language is still the current one.
    Words::CurrentLevelController::DeleteLevelState();
    LocalizationManager::SetLanguage(language, true, true);
    ReloadApp();
}

void DebugMethods::AddCoins(int value) {
    // The value is passed on as given, tagged with the DEV reason.
    ApplicationController::PlayerDataManager().ChangeCoinsCount(value, true, false, ERewardsReason::DEV);
}

void DebugMethods::OpenAllLevels() {
    Words::LevelsManager* manager = CurrentManager();
    if (!manager) return;
    manager->OpenAllLevels();
    ReloadApp();
}

void DebugMethods::CloseAllLevels() {
    Words::LevelsManager* manager = CurrentManager();
    if (!manager) return;
    manager->CloseAllLevels();
    ReloadApp();
}

void DebugMethods::RestartLevel() {
    // Runs before the checks below, so the saved level is dropped even when there is no current
    // level to reopen.
    ClearLastLevelData();
    Words::LevelsManager* manager = CurrentManager();
    if (!manager || !manager->CurrentLevel) return;
    // A copy of the pointer, so it still names this level if opening the screen changes
    // CurrentLevel.
    const Words::LevelItemPtr level = manager->CurrentLevel;
    // Must be set before the screen opens, or the level would start without the restart mark.
    CrossSceneController::SetIsRestart(true);
    ApplicationController::OpenGameScreen(level);
}

void DebugMethods::ClearLastLevelData() {
    for (EPlayerPrefsKey key :
         {EPlayerPrefsKey::last_saved_level, EPlayerPrefsKey::last_saved_level_state, EPlayerPrefsKey::current_level_time})
        PlayerPrefsManager::DeleteKey(key, {}, true, true);
}

void DebugMethods::GoToNextLevel() {
    Words::LevelsManager* manager = CurrentManager();
    if (!manager || !manager->CurrentLevel) return;
    // Without a following level the current one simply stays open.
    if (Words::LevelItemPtr next = manager->GetNextLevelItem(manager->CurrentLevel))
        ApplicationController::OpenGameScreen(next);
}

void DebugMethods::CompleteNextLevels(int count) {
    if (Words::LevelsManager* manager = CurrentManager()) CompleteNextLevels(manager->CurrentLevel, count);
}

void DebugMethods::CompleteNextLevels(const Words::LevelItemPtr& level, int count) {
    if (!level) return;
    const Words::LocationItemPtr location = level->LevelLocation();
    Words::LevelItemPtr current = level;
    while (current) {
        // Tested before completing, so the level reached is opened but not completed: from level 3
        // with count 2, levels 3 and 4 are completed and 5 is opened. A count of 0 or less just
        // opens the starting level.
        if (count <= 0) {
            ApplicationController::OpenGameScreen(current);
            return;
        }
        // The reward comes before the state change, so it is worked out against the level's
        // earlier state.
        ApplicationController::PlayerDataManager().ApplyRewardForLevel(current, false, false);
        current->SetState(Words::ELevelState::Completed, true);
        // Looks only inside the starting location. With no location this gives null, so one level
        // is completed and no screen opens.
        current = location ? location->GetLevelItemByIndex(current->LevelIndex + 1) : nullptr;
        --count;
    }
    // The location ran out of levels first: the rest of the count is dropped.
    if (location) ApplicationController::OpenGameScreen(location->GetLastLevelItem());
}

void DebugMethods::ResetLocation(const Words::LocationItemPtr& location) {
    Words::LevelsManager* manager = CurrentManager();
    if (!location || !manager) return;
    manager->SetCurrentLevel(location->GetFirstLevelItem());
    // The location's index is the sub-key, so other locations keep their progress. The entry goes
    // before Initialize, which then can't find it in the store.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::locations, std::to_string(location->LocationIndex()), true, true);
    manager->Initialize(false, nullptr);
    ReloadApp();
}

void DebugMethods::CompleteLocation(const Words::LocationItemPtr& location) {
    Words::LevelsManager* manager = CurrentManager();
    if (!location || !manager) return;
    // The pair names the location's last level: for location 3 with 20 levels it is (3, 20).
    manager->OpenLevels(location->LocationIndex(), location->LevelsCount(), true);
    manager->Initialize(false, nullptr);
    ReloadApp();
}

void DebugMethods::NextLocation(const Words::LocationItemPtr& location) {
    Words::LevelsManager* manager = CurrentManager();
    if (!location || !manager) return;
    // Stepping on from this location's last level leads out of it; when nothing follows, nothing
    // is unlocked or opened.
    const Words::LevelItemPtr next = manager->GetNextLevelItem(location->GetLastLevelItem());
    if (!next) return;
    manager->OpenLevels(next->LocationIndex, next->LevelIndex, true);
    ApplicationController::OpenGameScreen(next);
}

void DebugMethods::SetLocation(const Words::LocationItemPtr& location) {
    if (!location || location->Levels().empty()) return;
    // The fallback when no level is Locked or Current. With the states Completed, Completed,
    // Current, Locked the loop below picks the third.
    Words::LevelItemPtr target = location->Levels().back();
    for (const Words::LevelItemPtr& level : location->Levels()) {
        if (level->State() == Words::ELevelState::Locked || level->State() == Words::ELevelState::Current) {
            target = level;
            break;
        }
    }
    ApplicationController::OpenGameScreen(target);
}

void DebugMethods::SetLevel(const Words::LevelItemPtr& level, bool clearLastLevelData) {
    // Has to come before the screen opens, so that the opened level doesn't find the old saved
    // state.
    if (clearLastLevelData) ClearLastLevelData();
    ApplicationController::OpenGameScreen(level);
}

void DebugMethods::RequestNotificationPermission() {
    if (NotificationManager* notifications = NotificationManager::Instance()) notifications->InitializeAndAllowNext();
}

void DebugMethods::Schedule1DayRetentionNotification() {
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->Schedule1DayRetentionNotification(static_cast<int>(ENotificationId::TestNotification),
                                                         engine::Clock::Now().AddSeconds(TestNotificationDelay));
}

void DebugMethods::ScheduleHintWordNotification() {
    const Words::SelectorLettersController* selector = Words::SelectorLettersController::Instance();
    // The manager is asked for only when there is a selector, so the one check below covers both.
    NotificationManager* notifications = selector ? NotificationManager::Instance() : nullptr;
    if (!notifications) return;
    std::vector<std::pair<std::string, std::string>> words;
    for (const auto& [word, state] : selector->GetNonCompletedWordsStatus())
        words.emplace_back(UnicodeText::ToUtf8(word), UnicodeText::ToUtf8(state));
    notifications->ScheduleHintWordNotification(words, static_cast<int>(ENotificationId::TestNotification),
                                                engine::Clock::Now().AddSeconds(TestNotificationDelay));
}

void DebugMethods::RequestNarrativeNotificationPermission() {
    NarrativeController::ShowNotificationRequest([](ENarrativeAnswer answer) {
        // The callback captures nothing, so it can run whenever the answer comes. Other answers
        // change nothing.
        if (answer == ENarrativeAnswer::YES) RequestNotificationPermission();
    });
}

}  // namespace Vantor
