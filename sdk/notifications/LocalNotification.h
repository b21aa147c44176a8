#pragma once
// A local notification to schedule, and the channel it is posted on.
#include <string>

#include "engine/core/DateTime.h"

namespace sdk::notifications {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool lights = false;
    bool vibrates = true;
    bool highPriority = false;
    bool publicOnLockScreen = true;
};

struct LocalNotification {
    int id = 0;
    std::string group;  // the channel's id
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime deliveryTime;  // local time
};

}  // namespace sdk::notifications
