#pragma once
// The platform's push messages, and the device's instance token for them.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/notifications/PushMessage.h"

namespace sdk::notifications {

// The answer to a token request: the token only when the request completed.
struct TokenAnswer {
    bool completed = false;
    bool cancelled = false;
    bool faulted = false;
    std::string token;
};

class IPushMessages {
public:
    virtual ~IPushMessages() = default;

    engine::Event<const PushMessageEvent&> onMessageReceived;

    // Asks for the device's push-messaging instance token; the answer may come later.
    virtual void RequestToken(std::function<void(const TokenAnswer&)> callback) = 0;
};

}  // namespace sdk::notifications
