#pragma once
// Developer actions: reload, wipe saved data or the data folder, switch the language, add coins,
// open, close or complete levels and locations, jump to a level and fire test notifications.
// The actions on levels work on the levels manager being played and do nothing without one.
#include <string>

#include "foundation/ELanguage.h"
#include "puzzle/LevelItem.h"

namespace Vantor {

class DebugMethods {
public:
    // Back to the loading scene behind the curtain: the whole start-up runs again.
    static void ReloadApp();
    // Deletes every saved entry (to disk); while playing also drops the application controller and
    // reloads; then deletes every entry again.
    static void ClearAppData();
    // Deletes everything in the application's data folder except the saved-data store, then writes
    // the developer-mode marker back when developer mode is on by default. Failures are logged as
    // warnings; whether everything went.
    static bool ClearDataPath();
    // Drops the saved level state, switches the language (clearing data, back to the menu), reloads.
    static void SetLanguage(ELanguage language);
    static void AddCoins(int value);
    static void OpenAllLevels();
    static void CloseAllLevels();
    static void RestartLevel();
    // The saved last level, its words state and its time, for the current language.
    static void ClearLastLevelData();
    static void GoToNextLevel();
    // On the current level of the levels manager being played.
    static void CompleteNextLevels(int count);
    // Completes `count` levels from `level` on, never past its location's last level, granting
    // each level's reward, then opens the level reached (the location's last when it ran out).
    static void CompleteNextLevels(const Words::LevelItemPtr& level, int count);
    static void ResetLocation(const Words::LocationItemPtr& location);
    static void CompleteLocation(const Words::LocationItemPtr& location);
    static void NextLocation(const Words::LocationItemPtr& location);
    // Opens the first level that is not completed (the last one when all are).
    static void SetLocation(const Words::LocationItemPtr& location);
    static void SetLevel(const Words::LevelItemPtr& level, bool clearLastLevelData);
    // Allows notifications from now on and sets them up.
    static void RequestNotificationPermission();
    // The second-day reminder under the test id, due in 5 seconds (local time).
    static void Schedule1DayRetentionNotification();
    // The hint-word reminder with the unsolved words of the level in play, under the test id, due
    // in 5 seconds; nothing outside a level.
    static void ScheduleHintWordNotification();
    // Asks the character's question whether the game may send notifications; yes allows them.
    static void RequestNarrativeNotificationPermission();
};

}  // namespace Vantor
