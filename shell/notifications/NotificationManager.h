#pragma once
// The phone's local notifications: three channels set up once the player allowed notifications,
// every scheduled and shown notification of the game cleared whenever the game comes back to the
// foreground, the granted permission reported once per run, and the schedulers (retention
// reminder, hint word, weekly leaderboard) with quiet hours. Only the developer overlay schedules.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "sdk/notifications/ILocalNotifications.h"
#include "shell/notifications/ENotificationChannel.h"
#include "shell/notifications/ENotificationId.h"

namespace Vantor {

class NotificationManager : public MonoBehaviourCreatedSingleton<NotificationManager> {
public:
    static constexpr bool CanNotifications = true;
    static constexpr const char* SmallIcon = "icon_0";
    static constexpr const char* LargeIcon = "large_icon_0";

    // Days ahead of the retention and hint-word reminders (remote, read once; [1] when unreadable).
    static const std::vector<int>& DeliveryDays();
    // Hours before 9 move to 9:mm:ss, hours after 21 to 21:mm:ss of the same local day.
    static engine::DateTime ClampSilentTime(engine::DateTime time);

    bool IsAllowed();
    void InitializeIfAllowed();
    // The player said yes: remembered, then set up.
    void InitializeAndAllowNext();
    void Initialize();
    void CancelAllNotifications();
    void DismissAllNotifications();

    void Schedule1DayRetentionNotification();
    void Schedule1DayRetentionNotification(int id, const std::vector<engine::DateTime>& times, ENotificationChannel channel);
    void Schedule1DayRetentionNotification(int id, engine::DateTime time);
    // Needs a level in play with an unsolved word.
    bool ScheduleHintWordNotification();
    // `words`: each unsolved word with its state ("*" for a closed letter), in the level's order.
    void ScheduleHintWordNotification(const std::vector<std::pair<std::string, std::string>>& words, int id,
                                      const std::vector<engine::DateTime>& times, ENotificationChannel channel);
    void ScheduleHintWordNotification(const std::vector<std::pair<std::string, std::string>>& words, int id,
                                      engine::DateTime time);
    void ScheduleLeaderboardNotifications();
    void ScheduleLeaderboardEndNearNotification(int id);
    void ScheduleLeaderboardEndNearNotification(int id, engine::DateTime time, ENotificationChannel channel);
    void ScheduleLeaderboardRewardedNotification(int id);
    void ScheduleLeaderboardRewardedNotification(int id, engine::DateTime time, ENotificationChannel channel);
    void ScheduleNotification(int id, const std::vector<engine::DateTime>& times, const std::string& title,
                              const std::string& body, ENotificationChannel channel);
    void ScheduleNotification(int id, engine::DateTime time, const std::string& title, const std::string& body,
                              ENotificationChannel channel);

    // The application's pause and resume handling, for the developer overlay's tests.
    void TestPause() { OnApplicationPause(true); }
    void TestResume() { OnApplicationPause(false); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    virtual void OnLocalNotificationDelivered(int id);
    virtual void OnLocalNotificationExpired(int id);

private:
    sdk::notifications::ILocalNotifications* Platform();
    bool IsPlatformInitialized();
    static bool CanSchedule();
    static std::vector<engine::DateTime> DaysAhead();
    static void ResetStatics();

    std::shared_ptr<sdk::notifications::ILocalNotifications> _platform;
    bool _notificationsAllowed = false;
    static inline std::optional<std::vector<int>> _deliveryDays;
};

}  // namespace Vantor
