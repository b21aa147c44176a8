#pragma once
// The social network login over the platform's social SDK (`sdk/social`). On this machine the
// SDK is a local stand-in: it starts, but no login is available, so nobody is ever logged in.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/social/ISocialLogin.h"
#include "services/FBUserInfo.h"

namespace Vantor::Facebook {

class FacebookController {
public:
    static inline engine::Event<> onInitialize;
    static inline engine::Event<> onLogin;
    static inline engine::Event<> onLogout;

    // The read permissions asked for at login.
    static const std::vector<std::string>& Permissions();

    static bool IsInit();
    static bool IsLogin();
    static std::optional<sdk::social::AccessToken> AccessToken();

    // callback(initialised).
    static void Initialize(std::function<void(bool)> callback);
    // The SDK's game-visibility handler: the game shown again reports an activation.
    static void OnGameVisibilityChange(bool gameShown);
    // callback(a token was obtained).
    static void LogIn(std::function<void(bool)> callback);
    static void LogOut();
    static bool HasPermissions();
    static bool HasPermissions(const std::vector<std::string>& permissions);
    // callback(profile or none), for the logged-in user / a user id.
    static void GetUserInfo(std::function<void(std::optional<FBUserInfo>)> callback);
    static void GetUserInfo(const std::string& userId, std::function<void(std::optional<FBUserInfo>)> callback);
};

}  // namespace Vantor::Facebook
