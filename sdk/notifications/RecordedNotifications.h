#pragma once
// The desktop's local notifications: nothing is ever shown. Scheduled notifications are recorded
// in "notifications.json" in the data folder (a cancel empties it) and in the log.
#include <filesystem>
#include <vector>

#include "sdk/notifications/ILocalNotifications.h"

namespace sdk::notifications {

class RecordedNotifications : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    // By default the file lives in the data folder.
    explicit RecordedNotifications(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    bool Initialize(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialized() const override { return _initialized; }
    bool AreNotificationsPermitted() const override { return true; }
    void Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void DismissAllDisplayed() override {}

    // The notifications recorded as scheduled, read back from the file.
    std::vector<LocalNotification> Scheduled() const;
    std::filesystem::path FilePath() const;

private:
    void Write(const std::vector<LocalNotification>& notifications) const;

    std::filesystem::path _folder;
    bool _initialized = false;
};

}  // namespace sdk::notifications
