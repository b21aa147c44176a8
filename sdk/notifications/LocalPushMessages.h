#pragma once
// The desktop's push messages: there is no push service on this machine, so no message ever
// arrives; listening is allowed and simply waits.
#include "sdk/notifications/IPushMessages.h"

namespace sdk::notifications {

class LocalPushMessages : public IPushMessages {};

}  // namespace sdk::notifications
