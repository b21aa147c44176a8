#include "services/FacebookController.h"

#include "foundation/GameLog.h"

namespace Vantor::Facebook {

void FacebookController::Initialize(std::function<void(bool)> callback) {
    GameLog::Log("FacebookController -> Initialize -> OnInit = '{0}'", IsInit());
    if (callback) callback(false);
}

void FacebookController::LogIn(std::function<void(bool)> callback) {
    if (callback) callback(false);
}

void FacebookController::LogOut() { onLogout.Invoke(); }

void FacebookController::GetUserInfo(std::function<void(std::optional<FBUserInfo>)> callback) {
    if (callback) callback(std::nullopt);
}

}  // namespace Vantor::Facebook
