#pragma once
// The platform's push messages: the local one (none arrive) unless a test sets another.
#include <memory>

#include "sdk/notifications/IPushMessages.h"

namespace sdk::notifications {

class PushService {
public:
    static std::shared_ptr<IPushMessages> Get();
    // None returns to the default.
    static void Set(std::shared_ptr<IPushMessages> push);
};

}  // namespace sdk::notifications
