/*
 * Schedules the game's local notifications and clears them when the player comes back. Platform
 * creates the service on first use, and Initialize sets up its channels and stores the
 * notification_init flag that the public Schedule methods test through CanSchedule. Those methods
 * pick the times and the localized text, then pass through ScheduleNotification, which hands one
 * notification at a time to the platform. Return from pause cancels what is scheduled, so
 * reminders have to be scheduled again afterwards. The delivery days come from remote config and
 * are cached until ResetStatics.
 */
#include "shell/notifications/NotificationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/SelectorLettersController.h"
#include "sdk/notifications/NotificationsService.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseMessagingController.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigValues.h"

namespace Vantor {

namespace {

// The id is the enum member's name, the same string ScheduleNotification writes into a
// notification's group, so the two must keep using ToString. The name also serves as the
// description.
sdk::notifications::NotificationChannel Channel(ENotificationChannel channel, const char* name) {
    sdk::notifications::NotificationChannel c;
    c.id = ToString(channel);
    c.name = name;
    c.description = name;
    return c;
}

std::string Text(ELocalizationItem item) { return LocalizationManager::GetLocalization(item); }

// Encodes each code point in one to four bytes. For example U+0436 takes the second branch: 0xC0 |
// 0x10 gives 0xD0 and 0x80 | 0x36 gives 0xB6.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// "dd-MM-yy H:mm:ss +03:00": the local time with its offset from UTC.
std::string TimeText(const engine::DateTime& local) {
    // Relabelling the local clock reading as UTC and subtracting the real UTC time leaves the
    // offset. 12:00 local at 09:00 UTC gives 180 minutes and "+03:00". The sign is printed
    // separately, so -210 minutes becomes "-03:30".
    const long minutes = std::lround((local.WithKind(engine::DateTimeKind::Utc) - local.ToUniversalTime()).TotalSeconds() / 60.0);
    const long offset = std::labs(minutes);
    return fmt::format("{} {}{:02}:{:02}", local.ToString("dd-MM-yy H:mm:ss"), minutes < 0 ? '-' : '+', offset / 60,
                       offset % 60);
}

}  // namespace

void NotificationManager::Awake() {
    MonoBehaviourCreatedSingleton<NotificationManager>::Awake();
    if (IsInstance()) SetDontDestroy();
}

void NotificationManager::OnDestroy() {
    // Tests the field instead of calling Platform(), so that teardown does not create the service
    // just to unsubscribe from it.
    if (_platform) {
        _platform->onNotificationDelivered.RemoveAll(this);
        _platform->onNotificationExpired.RemoveAll(this);
    }
    MonoBehaviourCreatedSingleton<NotificationManager>::OnDestroy();
}

// Creates the service and subscribes to its events on the first call during play; outside play it
// returns null unless the service already exists. Callers test the result before they use
// _platform directly.
sdk::notifications::ILocalNotifications* NotificationManager::Platform() {
    if (!_platform && engine::Application::IsPlaying()) {
        _platform = sdk::notifications::NotificationsService::Get();
        _platform->onNotificationDelivered.Add(this, [this](int id) { OnLocalNotificationDelivered(id); });
        _platform->onNotificationExpired.Add(this, [this](int id) { OnLocalNotificationExpired(id); });
    }
    return _platform.get();
}

bool NotificationManager::IsPlatformInitialized() { return Platform() && _platform->IsInitialized(); }

// Parses the remote list once and returns a reference to the cached copy, which is valid until
// ResetStatics. An empty list is accepted and means no reminder times.
const std::vector<int>& NotificationManager::DeliveryDays() {
    if (_deliveryDays) return *_deliveryDays;
    EngineStatics::Register(&ResetStatics);
    // With exceptions turned off, malformed text yields a discarded value that is not an array, so
    // it ends in the fallback below.
    const nlohmann::json json = nlohmann::json::parse(RemoteConfigs::RemoteConfigValues::notifications_days(), nullptr, false);
    std::vector<int> days;
    bool readable = json.is_array();
    // Stops at the first entry that is not an integer, and the whole list is then replaced: [1,
    // "x", 3] becomes {1}, not {1, 3}.
    for (size_t i = 0; readable && i < json.size(); ++i) {
        readable = json[i].is_number_integer();
        if (readable) days.push_back(json[i].get<int>());
    }
    if (!readable) {
        GameLog::LogError("NotificationManager -> DeliveryDays -> notifications_days is not a list of days");
        days = {1};
    }
    _deliveryDays = days;
    return *_deliveryDays;
}

// Moves a time into the hours from 9 to 21 of the same local day and keeps its minutes: 07:40
// becomes 09:40, 23:15 becomes 21:15, and 21:59 stays. A late time moves backwards, so the result
// can lie in the past.
engine::DateTime NotificationManager::ClampSilentTime(engine::DateTime time) {
    const engine::DateTime local = time.ToLocalTime();
    const int hour = local.Hour();
    if (hour < 9) return local.AddHours(9 - hour);
    if (hour > 21) return local.AddHours(21 - hour);
    return local;
}

// The order matters: Platform() must run before _platform is dereferenced.
bool NotificationManager::IsAllowed() { return CanNotifications && Platform() && _platform->AreNotificationsPermitted(); }

void NotificationManager::InitializeIfAllowed() {
    if (IsAllowed()) Initialize();
}

// Unlike InitializeIfAllowed, this does not ask whether permission is already there. It stores the
// request flag first and then initializes.
void NotificationManager::InitializeAndAllowNext() {
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::request_notification_permission, true);
    Initialize();
}

void NotificationManager::Initialize() {
    if (!CanNotifications || !Platform()) {
        GameLog::LogError("NotificationManager -> Initialize");
        return;
    }
    // Makes repeated calls harmless: the steps below run only while the platform is not yet
    // initialized.
    if (_platform->IsInitialized()) return;
    GameLog::Log("NotificationManager -> Initialize");
    const std::vector<sdk::notifications::NotificationChannel> channels = {
        Channel(ENotificationChannel::Game, "Game"), Channel(ENotificationChannel::HintWord, "Hint Word"),
        Channel(ENotificationChannel::Leaderboard, "Leaderboard")};
    if (!_platform->Initialize(channels)) GameLog::LogError("NotificationManager -> Initialize -> channels refused");
    Firebase::FirebaseMessagingController::Initialize();
    // Stored in the preferences, so CanSchedule also answers true in later sessions.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::notification_init, true);
    // Both calls do nothing until the platform reports itself initialized, so they come after its
    // Initialize.
    CancelAllNotifications();
    DismissAllNotifications();
    GameLog::Log("NotificationManager -> OnNotificationInitialized");
}

void NotificationManager::CancelAllNotifications() {
    GameLog::Log("NotificationManager -> CancelAllNotifications");
    if (IsPlatformInitialized()) _platform->CancelAllScheduled();
}

void NotificationManager::DismissAllNotifications() {
    GameLog::Log("NotificationManager -> DismissAllNotifications");
    if (IsPlatformInitialized()) _platform->DismissAllDisplayed();
}

void NotificationManager::OnApplicationPause(bool paused) {
    // Only the return to the game matters here; going to the background changes nothing.
    if (paused || !CanNotifications) return;
    // Catches permission granted while the game was in the background. The flag keeps later
    // resumes from reporting it again.
    if (!_notificationsAllowed && Platform() && _platform->AreNotificationsPermitted()) {
        Analytics::AnalyticsController::TrackNotificationRequestResult(true, Analytics::EAnalyticsFlags::AppMetrica);
        _notificationsAllowed = true;
    }
    CancelAllNotifications();
    DismissAllNotifications();
}

void NotificationManager::OnLocalNotificationDelivered(int id) {
    GameLog::Log("NotificationManager -> OnLocalNotificationDelivered -> Id = {0}", id);
}

void NotificationManager::OnLocalNotificationExpired(int id) {
    GameLog::Log("NotificationManager -> OnLocalNotificationExpired -> Id = {0}", id);
}

// Tells whether Initialize has ever got as far as storing its flag, not whether the platform is
// ready now. ScheduleNotification checks the latter itself.
bool NotificationManager::CanSchedule() { return PlayerPrefsManager::GetBool(EPlayerPrefsKey::notification_init); }

// One time for each delivery day, at the current time of day: days {1, 3} at 18:20 give 18:20
// tomorrow and 18:20 in three days.
std::vector<engine::DateTime> NotificationManager::DaysAhead() {
    const engine::DateTime now = engine::Clock::Now();
    std::vector<engine::DateTime> times;
    for (int day : DeliveryDays()) times.push_back(now.AddDays(day));
    return times;
}

// Gives the times consecutive ids, so that each has its own: id 100 with three times uses 100, 101
// and 102. The list must stay short enough not to reach the next ENotificationId value.
void NotificationManager::ScheduleNotification(int id, const std::vector<engine::DateTime>& times, const std::string& title,
                                               const std::string& body, ENotificationChannel channel) {
    for (size_t i = 0; i < times.size(); ++i)
        ScheduleNotification(id + static_cast<int>(i), times[i], title, body, channel);
}

void NotificationManager::ScheduleNotification(int id, engine::DateTime time, const std::string& title,
                                               const std::string& body, ENotificationChannel channel) {
    const engine::DateTime local = time.ToLocalTime();
    if (IsPlatformInitialized()) {
        sdk::notifications::LocalNotification notification;
        notification.id = id;
        // A value outside the enum's table has no name to use as a group, so it goes to the Game
        // channel.
        notification.group = EnumTable(channel).Has(channel) ? Vantor::ToString(channel) : Vantor::ToString(ENotificationChannel::Game);
        notification.title = title;
        notification.body = body;
        notification.smallIcon = SmallIcon;
        notification.largeIcon = LargeIcon;
        notification.deliveryTime = local;
        _platform->Schedule(notification);
    }
    GameLog::Log("NotificationManager -> ScheduleNotification: {0} - {1}\r\n{2}", TimeText(local),
                 title, body);
}

void NotificationManager::Schedule1DayRetentionNotification() {
    Schedule1DayRetentionNotification(static_cast<int>(ENotificationId::SecondDay), DaysAhead(), ENotificationChannel::Game);
}

void NotificationManager::Schedule1DayRetentionNotification(int id, const std::vector<engine::DateTime>& times,
                                                            ENotificationChannel channel) {
    if (!CanSchedule()) return;
    ScheduleNotification(id, times, Text(ELocalizationItem::Notification_SecondDay_Title),
                         Text(ELocalizationItem::Notification_SecondDay_Body), channel);
}

void NotificationManager::Schedule1DayRetentionNotification(int id, engine::DateTime time) {
    Schedule1DayRetentionNotification(id, {time}, ENotificationChannel::Game);
}

// Offers the current level's words that still have closed letters, marked '*'. Returns false
// without a level state or such a word. True means that words were found, not that a notification
// was scheduled.
bool NotificationManager::ScheduleHintWordNotification() {
    const Words::SelectorLettersController* hub = Words::SelectorLettersController::Instance();
    const Words::LevelWordsStateController* state = hub ? hub->GetLevelWordsStateController() : nullptr;
    if (!state) return false;
    std::vector<std::pair<std::string, std::string>> words;
    for (const auto& [word, wordState] : state->CurrentWordsStates())
        if (wordState.find(U'*') != std::u32string::npos) words.emplace_back(Utf8(word), Utf8(wordState));
    if (words.empty()) return false;
    ScheduleHintWordNotification(words, static_cast<int>(ENotificationId::HintWord), DaysAhead(),
                                 ENotificationChannel::HintWord);
    return true;
}

// Schedules a hint about the word with the most closed letters. On a tie the earlier word wins,
// and an empty list schedules nothing.
void NotificationManager::ScheduleHintWordNotification(const std::vector<std::pair<std::string, std::string>>& words, int id,
                                                       const std::vector<engine::DateTime>& times,
                                                       ENotificationChannel channel) {
    if (!CanSchedule()) return;
    const std::pair<std::string, std::string>* best = nullptr;
    // Below any possible count, so even a word with no closed letters can be picked.
    long bestClosed = -1;
    for (const auto& word : words) {
        // Counting bytes is enough, because in UTF-8 the byte for '*' never occurs inside a longer
        // character.
        const long closed = std::count(word.second.begin(), word.second.end(), '*');
        if (closed > bestClosed) {
            best = &word;
            bestClosed = closed;
        }
    }
    if (!best) return;
    std::string body = Text(ELocalizationItem::Notification_HintWord_Body);
    // Only the first placeholder is filled; a translation without one is used as it is.
    if (const size_t at = body.find("{0}"); at != std::string::npos) body.replace(at, 3, best->first);
    ScheduleNotification(id, times, Text(ELocalizationItem::Notification_HintWord_Title), body, channel);
}

void NotificationManager::ScheduleHintWordNotification(const std::vector<std::pair<std::string, std::string>>& words, int id,
                                                       engine::DateTime time) {
    ScheduleHintWordNotification(words, id, {time}, ENotificationChannel::HintWord);
}

void NotificationManager::ScheduleLeaderboardNotifications() {
    if (!PlayFab::PlayFabController::IsAvailable()) return;
    ScheduleLeaderboardEndNearNotification(static_cast<int>(ENotificationId::Leaderboard_EndNear));
    ScheduleLeaderboardRewardedNotification(static_cast<int>(ENotificationId::Leaderboard_Rewarded));
}

namespace {
// The reset time of this week's statistics, moved by `days` into the quiet-hours window; none
// without statistics or when that is less than an hour away.
std::optional<engine::DateTime> LeaderboardTime(const std::optional<PlayFab::LeaderboardItemData>& stats, double days) {
    if (!stats || !stats->ResetTime) return std::nullopt;
    // Clamped before the one-hour check, since clamping can move the time earlier.
    const engine::DateTime time = NotificationManager::ClampSilentTime(stats->ResetTime->AddDays(days));
    if (time.ToUniversalTime() < engine::Clock::UtcNow().AddHours(1)) return std::nullopt;
    return time;
}
}  // namespace

void NotificationManager::ScheduleLeaderboardEndNearNotification(int id) {
    const PlayFab::PlayFabController* backend = PlayFab::PlayFabController::Instance();
    if (!backend) return;
    // A day before the reset: a reset on Monday at 02:30 local gives Sunday 02:30, which the clamp
    // moves to Sunday 09:30.
    if (const auto time = LeaderboardTime(backend->CurrentLeaderboardUserStats(), -1))
        ScheduleLeaderboardEndNearNotification(id, *time, ENotificationChannel::Leaderboard);
}

void NotificationManager::ScheduleLeaderboardEndNearNotification(int id, engine::DateTime time, ENotificationChannel channel) {
    if (!CanSchedule()) return;
    ScheduleNotification(id, time, Text(ELocalizationItem::Notification_Leaderboard_EndNear_Title),
                         Text(ELocalizationItem::Notification_Leaderboard_EndNear_Body), channel);
}

void NotificationManager::ScheduleLeaderboardRewardedNotification(int id) {
    const PlayFab::PlayFabController* backend = PlayFab::PlayFabController::Instance();
    if (!backend) return;
    const auto& stats = backend->CurrentLeaderboardUserStats();
    // Nothing is scheduled when a claim is already stored for this statistics version or when the
    // score earns no reward. The null test comes first because the other two read stats.
    if (!stats || PlayerPrefsManager::HasKey(EPlayerPrefsKey::leaderboard_claim_reward, std::to_string(stats->Version)) ||
        PlayFab::PlayFabController::GetLeaderboardReward(-1, stats->Score).empty())
        return;
    // Two days after the reset, moved into the same daytime window.
    if (const auto time = LeaderboardTime(stats, 2))
        ScheduleLeaderboardRewardedNotification(id, *time, ENotificationChannel::Leaderboard);
}

void NotificationManager::ScheduleLeaderboardRewardedNotification(int id, engine::DateTime time, ENotificationChannel channel) {
    if (!CanSchedule()) return;
    ScheduleNotification(id, time, Text(ELocalizationItem::Notification_Leaderboard_Rewarded_Title),
                         Text(ELocalizationItem::Notification_Leaderboard_Rewarded_Body), channel);
}

// Drops the cached days, so the next DeliveryDays call reads the remote value again and registers
// this reset anew.
void NotificationManager::ResetStatics() { _deliveryDays.reset(); }

}  // namespace Vantor
