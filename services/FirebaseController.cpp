#include "services/FirebaseController.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"

namespace Vantor::Firebase {

void FirebaseController::Awake() {
    MonoBehaviourCreatedSingleton<FirebaseController>::Awake();
    if (IsInstance()) SetDontDestroy();
}

void FirebaseController::Initialize() {
    if (_initialized) return;
    EngineStatics::Register(&ResetStatics);
    _initialized = true;
    GameLog::Log("FirebaseController -> Initialize -> {0}", _initialized);
    onInitialized.Invoke(true);
}

void FirebaseController::ResetStatics() {
    _initialized = false;
    onInitialized.Clear();
}

}  // namespace Vantor::Firebase
