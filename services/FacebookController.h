#pragma once
// The social network login. No social network SDK is part of this build: initialisation answers
// false, the player is never logged in and no profile is ever read.
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "services/FBUserInfo.h"

namespace Vantor::Facebook {

class FacebookController {
public:
    static inline engine::Event<> onInitialize;
    static inline engine::Event<> onLogin;
    static inline engine::Event<> onLogout;

    static bool IsInit() { return false; }
    static bool IsLogin() { return false; }

    // callback(initialised): false, once, at once.
    static void Initialize(std::function<void(bool)> callback);
    // callback(a token was obtained): false at once.
    static void LogIn(std::function<void(bool)> callback);
    static void LogOut();
    // callback(profile): none at once, since nobody is logged in.
    static void GetUserInfo(std::function<void(std::optional<FBUserInfo>)> callback);
};

}  // namespace Vantor::Facebook
