/*
 * Keeps the process-wide push source in one slot, filled with the local implementation when first
 * requested.
 */
#include "sdk/notifications/PushService.h"

#include "sdk/notifications/LocalPushMessages.h"

namespace sdk::notifications {

namespace {
std::shared_ptr<IPushMessages>& Slot() {
    static std::shared_ptr<IPushMessages> push;
    return push;
}
}  // namespace

std::shared_ptr<IPushMessages> PushService::Get() {
    if (!Slot()) Slot() = std::make_shared<LocalPushMessages>();
    return Slot();
}

// Listeners added to the previous object do not move to the new one.
void PushService::Set(std::shared_ptr<IPushMessages> push) { Slot() = std::move(push); }

}  // namespace sdk::notifications
