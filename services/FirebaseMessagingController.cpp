#include "services/FirebaseMessagingController.h"

#include "foundation/GameLog.h"

namespace Vantor::Firebase {

void FirebaseMessagingController::Initialize() { GameLog::Log("FirebaseMessagingController -> Initialize"); }

}  // namespace Vantor::Firebase
