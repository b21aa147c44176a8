#pragma once
// The platform's local notifications.
#include <vector>

#include "engine/core/Event.h"
#include "sdk/notifications/LocalNotification.h"

namespace sdk::notifications {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // Raised with a notification's id when the platform showed it, or dropped it unshown.
    engine::Event<int> onNotificationDelivered;
    engine::Event<int> onNotificationExpired;

    // Registers the channels; false when the platform refused.
    virtual bool Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialized() const = 0;
    // The player lets the game post notifications.
    virtual bool AreNotificationsPermitted() const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllDisplayed() = 0;
};

}  // namespace sdk::notifications
