#pragma once
// Local notifications for tests: permission and set-up by switch, every call recorded, and
// deliveries played by the test.
#include <vector>

#include "sdk/notifications/ILocalNotifications.h"

namespace sdk::notifications {

class FakeLocalNotifications : public ILocalNotifications {
public:
    bool permitted = true;
    bool initializeSucceeds = true;
    bool initialized = false;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    int cancels = 0;
    int dismissals = 0;

    bool Initialize(const std::vector<NotificationChannel>& c) override {
        channels = c;
        initialized = true;
        return initializeSucceeds;
    }
    bool IsInitialized() const override { return initialized; }
    bool AreNotificationsPermitted() const override { return permitted; }
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void CancelAllScheduled() override { ++cancels; }
    void DismissAllDisplayed() override { ++dismissals; }
};

}  // namespace sdk::notifications
