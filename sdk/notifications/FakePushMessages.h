#pragma once
// Push messages for tests: the test sends them and scripts the token answer.
#include "sdk/notifications/IPushMessages.h"

namespace sdk::notifications {

class FakePushMessages : public IPushMessages {
public:
    TokenAnswer tokenAnswer;
    int tokenRequests = 0;

    void Send(const PushMessageEvent& event) { onMessageReceived.Invoke(event); }
    int Listeners() const { return onMessageReceived.Count(); }
    void RequestToken(std::function<void(const TokenAnswer&)> callback) override {
        ++tokenRequests;
        if (callback) callback(tokenAnswer);
    }
};

}  // namespace sdk::notifications
