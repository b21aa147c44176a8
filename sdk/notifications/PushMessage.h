#pragma once
// A push message as the platform reports it.
#include <memory>
#include <string>

namespace sdk::notifications {

struct PushMessage {
    std::string messageId;
    std::string messageType;
    bool notificationOpened = false;  // the player opened the game by tapping it
};

// The arguments of a received message; a message may be missing.
struct PushMessageEvent {
    std::shared_ptr<const PushMessage> message;
};

}  // namespace sdk::notifications
