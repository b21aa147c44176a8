#pragma once
// The desktop's push messages: there is no push service on this machine, so no message ever
// arrives; listening is allowed and simply waits, and a token request fails.
#include "sdk/notifications/IPushMessages.h"

namespace sdk::notifications {

class LocalPushMessages : public IPushMessages {
public:
    void RequestToken(std::function<void(const TokenAnswer&)> callback) override {
        TokenAnswer answer;
        answer.faulted = true;
        if (callback) callback(answer);
    }
};

}  // namespace sdk::notifications
