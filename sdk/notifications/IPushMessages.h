#pragma once
// The platform's push messages.
#include "engine/core/Event.h"
#include "sdk/notifications/PushMessage.h"

namespace sdk::notifications {

class IPushMessages {
public:
    virtual ~IPushMessages() = default;

    engine::Event<const PushMessageEvent&> onMessageReceived;
};

}  // namespace sdk::notifications
