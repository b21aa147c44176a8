/*
 * Keeps session counters and foreground time in memory, with the longer-lived values backed by
 * saved preferences. A negative number or the minimum date marks a saved value as not loaded yet:
 * its getter reads it on first use, and its setter updates memory and preferences together. Game
 * actions drive the session counts. Time is added in stretches measured from a marker, which each
 * update and each resume move to the present.
 */
#include "services/AnalyticsAdditionallyData.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor::Analytics {

using K = EPlayerPrefsKey;

AnalyticsAdditionallyData::AnalyticsAdditionallyData() : _pauseDateTime(engine::Clock::UtcNow()) {}

int AnalyticsAdditionallyData::SessionNumber() {
    if (_sessionNumber < 0) _sessionNumber = PlayerPrefsManager::GetInt(K::session_number, 0, false);
    return _sessionNumber;
}

void AnalyticsAdditionallyData::SetSessionNumber(int value) {
    // The comparison goes through the getter, so the saved number is loaded before it is
    // overwritten. Only a rise clears the per-session level count.
    if (value > SessionNumber()) GameNumberPerSession = 0;
    _sessionNumber = value;
    PlayerPrefsManager::SetInt(K::session_number, value, false, true);
}

int AnalyticsAdditionallyData::SessionNumberPerDay() {
    if (_sessionNumberPerDay < 0) _sessionNumberPerDay = PlayerPrefsManager::GetInt(K::session_number_per_day, 0, false);
    return _sessionNumberPerDay;
}

void AnalyticsAdditionallyData::SetSessionNumberPerDay(int value) {
    _sessionNumberPerDay = value;
    PlayerPrefsManager::SetInt(K::session_number_per_day, value, false, true);
}

float AnalyticsAdditionallyData::TimeInGame() {
    if (_timeInGame < 0.0f) _timeInGame = PlayerPrefsManager::GetFloat(K::time_in_app, 0.0f, false);
    return _timeInGame;
}

void AnalyticsAdditionallyData::SetTimeInGame(float value) {
    _timeInGame = value;
    PlayerPrefsManager::SetFloat(K::time_in_app, value, false, true);
}

engine::DateTime AnalyticsAdditionallyData::FirstSessionPerDayStartTime() {
    // With nothing saved, the fallback equals the "not loaded" marker, so the next call reads the
    // preferences again.
    if (_firstSessionPerDayStartTime == engine::DateTime::MinValue())
        _firstSessionPerDayStartTime =
            PlayerPrefsManager::GetDateTime(K::first_session_per_day_start_time, engine::DateTime::MinValue(), false);
    return _firstSessionPerDayStartTime;
}

void AnalyticsAdditionallyData::SetFirstSessionPerDayStartTime(engine::DateTime value) {
    SetSessionNumberPerDay(0);
    _firstSessionPerDayStartTime = value;
    PlayerPrefsManager::SetDateTime(K::first_session_per_day_start_time, value, false, true);
}

engine::DateTime AnalyticsAdditionallyData::InstallTime() {
    return PlayerPrefsManager::GetDateTime(K::install_time, engine::Clock::UtcNow(), false);
}

void AnalyticsAdditionallyData::SetInstallTime(engine::DateTime value) {
    PlayerPrefsManager::SetDateTime(K::install_time, value, false, true);
}

// The install time falls back to the present, which gives day 0. The cast drops the fraction: 47
// hours after the install is day 1.
int AnalyticsAdditionallyData::CurrentGameDay() {
    // A clock set back before the install never makes a negative day.
    return std::max(0, static_cast<int>((engine::Clock::UtcNow() - InstallTime()).TotalDays()));
}

void AnalyticsAdditionallyData::ResetSession() {
    const engine::DateTime now = engine::Clock::UtcNow();
    SessionStartTime = now;
    AdsInterNumberPerSession = 0;
    AdsRewardedNumberPerSession = 0;
    GameNumberPerSession = 0;
    // Both dates are UTC, so the day turns at UTC midnight and not at the player's local one.
    if (FirstSessionPerDayStartTime().Date() != now.Date()) SetFirstSessionPerDayStartTime(now);
}

void AnalyticsAdditionallyData::UpdateTimeInGame() {
    const engine::DateTime now = engine::Clock::UtcNow();
    // A clock set back adds nothing rather than taking time away.
    const double seconds = std::max(0.0, (now - _pauseDateTime).TotalSeconds());
    SetTimeInGame(TimeInGame() + static_cast<float>(seconds));
    // Moving the marker keeps seconds from being counted twice: updates at 30 and 50 seconds after
    // it add 30, then 20.
    _pauseDateTime = now;
}

void AnalyticsAdditionallyData::OnPause(bool pause) {
    if (pause) {
        UpdateTimeInGame();
    } else {
        // Restarting the stretch on resume leaves the time in the background out of the total.
        _pauseDateTime = engine::Clock::UtcNow();
    }
}

void AnalyticsAdditionallyData::OnHappenedAction(EGameAction action, const std::any&) {
    switch (action) {
        case EGameAction::SessionStart:
            // ResetSession runs last and may zero the daily count just raised, so a day's first
            // session carries 0 and the next one 1.
            SetSessionNumber(SessionNumber() + 1);
            SetSessionNumberPerDay(SessionNumberPerDay() + 1);
            ResetSession();
            break;
        case EGameAction::ClearData: ResetSession(); break;
        case EGameAction::Level_Rewarded: ++GameNumberPerSession; break;
        case EGameAction::Ads_Interstitial_Shown: ++AdsInterNumberPerSession; break;
        case EGameAction::Ads_Reward_Shown: ++AdsRewardedNumberPerSession; break;
        default: break;
    }
}

}  // namespace Vantor::Analytics
