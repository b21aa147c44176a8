/*
 * Keeps the process-wide notifications object in one slot, filled with the recording
 * implementation on first request.
 */
#include "sdk/notifications/NotificationsService.h"

#include "sdk/notifications/RecordedNotifications.h"

namespace sdk::notifications {

namespace {
std::shared_ptr<ILocalNotifications>& Slot() {
    static std::shared_ptr<ILocalNotifications> notifications;
    return notifications;
}
}  // namespace

std::shared_ptr<ILocalNotifications> NotificationsService::Get() {
    if (!Slot()) Slot() = std::make_shared<RecordedNotifications>();
    return Slot();
}

// Callers that already hold the previous object keep it alive through their own shared pointer;
// only later requests see the new one.
void NotificationsService::Set(std::shared_ptr<ILocalNotifications> notifications) { Slot() = std::move(notifications); }

}  // namespace sdk::notifications
