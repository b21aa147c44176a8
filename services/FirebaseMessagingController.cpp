/*
 * Subscribes to the push service once the backend is ready and logs what arrives if EnableLogs is
 * set. When the backend is not ready, Initialize waits for its event, and OnBackendInitialized
 * finishes the job on success.
 */
#include "services/FirebaseMessagingController.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "sdk/notifications/PushService.h"
#include "services/FirebaseController.h"
#include "shell/ApplicationController.h"

namespace Vantor::Firebase {

void FirebaseMessagingController::Initialize() {
    EngineStatics::Register(&ResetStatics);
    if (FirebaseController::Initialized()) {
        InitializeMessaging();
        return;
    }
    // Remove before Add keeps one handler however often Initialize is called.
    FirebaseController::onInitialized.Remove(&OnBackendInitialized);
    FirebaseController::onInitialized.Add(&OnBackendInitialized);
}

void FirebaseMessagingController::OnBackendInitialized(bool success) {
    // A failed check leaves the subscription waiting, so a later successful one still starts
    // messaging.
    if (success) InitializeMessaging();
}

void FirebaseMessagingController::InitializeMessaging() {
    if (_isInitialized) return;
    EngineStatics::Register(&ResetStatics);
    const auto push = sdk::notifications::PushService::Get();
    // This method can run again while _isInitialized is false, so the old handler is removed first
    // to avoid logging a message twice.
    push->onMessageReceived.Remove(&OnMessageReceived);
    push->onMessageReceived.Add(&OnMessageReceived);
    // In the loading scene this stays open, so the application controller's start subscribes again.
    _isInitialized = ApplicationController::Instance() != nullptr;
}

void FirebaseMessagingController::OnMessageReceived(const sdk::notifications::PushMessageEvent& e) {
    // The event may come without a message, and the logging below reads through that pointer.
    if (!e.message) {
        GameLog::LogError("FirebaseMessagingController -> OnMessageReceived -> e.");
        return;
    }
    if (EnableLogs)
        GameLog::Log("FirebaseMessagingController -> OnMessageReceived -> id = {0}, type = {1}, opened = {2}",
                     e.message->messageId, e.message->messageType, e.message->notificationOpened ? "True" : "False");
}

void FirebaseMessagingController::ResetStatics() {
    _isInitialized = false;
    sdk::notifications::PushService::Get()->onMessageReceived.Remove(&OnMessageReceived);
}

}  // namespace Vantor::Firebase
