/*
 * Runs the mobile backend's dependency check as a coroutine and publishes the outcome through a
 * static flag and onInitialized. Success also routes logged exceptions to crash reporting. Setting
 * user properties depends on the flag, and the registered reset undoes all of this between engine
 * runs.
 */
#include "services/FirebaseController.h"

#include "devtools/DebugLogger.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "sdk/mobile/MobileBackendService.h"

namespace Vantor::Firebase {

void FirebaseController::Awake() {
    MonoBehaviourCreatedSingleton<FirebaseController>::Awake();
    if (IsInstance()) SetDontDestroy();
}

void FirebaseController::Initialize() {
    // Only a successful check blocks another one; after a failure a new call checks again.
    if (_initialized) return;
    EngineStatics::Register(&ResetStatics);
    StartCoroutine(WaitCheck(sdk::mobile::MobileBackendService::Get()->CheckAndFixDependencies()));
}

// The shared pointer is taken by value so that the coroutine keeps the check alive across frames.
engine::Routine FirebaseController::WaitCheck(std::shared_ptr<sdk::mobile::IDependencyCheck> check) {
    while (!check->IsDone()) co_await engine::NextFrame();
    const sdk::mobile::DependencyStatus status = check->Status();
    _initialized = status == sdk::mobile::DependencyStatus::Available;
    if (_initialized) {
        GameLog::Log("Firebase onInitialized: {0}", sdk::mobile::ToString(status));
        // Logged exceptions become the backend's crash reports.
        DebugLogger::SetExceptionReporter([](const DebugLogger::Exception& e) {
            sdk::mobile::MobileBackendService::Get()->Crashlytics().LogException(e.what(), e.StackTrace());
        });
    } else {
        GameLog::LogError("Could not resolve all Firebase dependencies: {0}", sdk::mobile::ToString(status));
    }
    // The flag is set before the event, so listeners that read Initialized() see the same result.
    onInitialized.Invoke(_initialized);
}

void FirebaseController::SetUserProperty(EFirebaseUserProperty property, const std::string& value) {
    SetUserProperty(Firebase::ToString(property), value);
}

void FirebaseController::SetUserProperty(const std::string& key, const std::string& value) {
    // Properties set before the backend is ready are dropped, not queued.
    if (!_initialized) return;
    GameLog::Log("FirebaseController -> SetUserProperty -> key = {0} value = {1}", key, value);
    sdk::mobile::MobileBackendService::Get()->Analytics().SetUserProperty(key, value);
}

void FirebaseController::ResetStatics() {
    _initialized = false;
    onInitialized.Clear();
    DebugLogger::SetExceptionReporter(nullptr);
    // The next engine run starts with a fresh backend.
    sdk::mobile::MobileBackendService::Set(nullptr);
}

}  // namespace Vantor::Firebase
