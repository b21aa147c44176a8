#pragma once
// The platform's local notifications: the recorded ones of the desktop unless a test sets others.
#include <memory>

#include "sdk/notifications/ILocalNotifications.h"

namespace sdk::notifications {

class NotificationsService {
public:
    static std::shared_ptr<ILocalNotifications> Get();
    // None returns to the default.
    static void Set(std::shared_ptr<ILocalNotifications> notifications);
};

}  // namespace sdk::notifications
