#pragma once
// Push messages of the mobile backend: listened to once the backend is ready, and only logged
// (on this desktop none ever arrive).
#include "sdk/notifications/PushMessage.h"

namespace Vantor::Firebase {

class FirebaseMessagingController {
public:
    static inline bool EnableLogs = false;

    // Subscribes at once when the backend is ready, else when it reports ready.
    static void Initialize();
    // The subscription itself; for good only once the application controller exists.
    static void InitializeMessaging();
    static bool IsInitialized() { return _isInitialized; }

private:
    static void OnBackendInitialized(bool success);
    static void OnMessageReceived(const sdk::notifications::PushMessageEvent& e);
    static void ResetStatics();

    static inline bool _isInitialized = false;
};

}  // namespace Vantor::Firebase
