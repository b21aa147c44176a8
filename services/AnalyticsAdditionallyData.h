#pragma once
// Counters and times that the analytics events carry: the lifetime and daily session numbers,
// foreground time since install, the game day and the levels rewarded in this session.
#include <any>

#include "engine/core/DateTime.h"
#include "foundation/EGameAction.h"

namespace Vantor::Analytics {

class AnalyticsAdditionallyData {
public:
    // The current foreground stretch starts now.
    AnalyticsAdditionallyData();

    int GameNumberPerSession = 0;
    engine::DateTime SessionStartTime;
    int AdsInterNumberPerSession = 0;
    int AdsRewardedNumberPerSession = 0;

    int SessionNumber();
    void SetSessionNumber(int value);
    int SessionNumberPerDay();
    void SetSessionNumberPerDay(int value);
    float TimeInGame();
    void SetTimeInGame(float value);
    engine::DateTime FirstSessionPerDayStartTime();
    void SetFirstSessionPerDayStartTime(engine::DateTime value);

    static engine::DateTime InstallTime();
    static void SetInstallTime(engine::DateTime value);
    // Whole days from the install time to now (UTC); 0 when the clock stands before the install.
    static int CurrentGameDay();

    void ResetSession();
    void UpdateTimeInGame();
    void OnPause(bool pause);
    void OnHappenedAction(EGameAction action, const std::any& data);

private:
    engine::DateTime _firstSessionPerDayStartTime = engine::DateTime::MinValue();
    int _sessionNumberPerDay = -1;
    int _sessionNumber = -1;
    float _timeInGame = -1.0f;
    engine::DateTime _pauseDateTime;
};

}  // namespace Vantor::Analytics
