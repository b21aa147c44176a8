#pragma once
// Push messages for tests: the test sends them.
#include "sdk/notifications/IPushMessages.h"

namespace sdk::notifications {

class FakePushMessages : public IPushMessages {
public:
    void Send(const PushMessageEvent& event) { onMessageReceived.Invoke(event); }
    int Listeners() const { return onMessageReceived.Count(); }
};

}  // namespace sdk::notifications
