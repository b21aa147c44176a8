#pragma once
// Account operations of the online backend: device id, login state, login by device id or by a
// social token, linking and unlinking, and the display name and avatar. No state of its own;
// every answer is logged and handed to the optional callback once.
#include <functional>
#include <optional>
#include <string>

#include "sdk/backend/IOnlineBackend.h"

namespace Vantor::PlayFab {

class PlayFabAuthController {
public:
    using Callback = std::function<void(bool)>;
    static constexpr int MaxDisplayNameLength = 25;

    static std::string DeviceId();
    static bool IsLogin();
    // The logged-in player's backend id; empty when logged out.
    static std::string PlayFabId();

    static void LoginWithDeviceId(bool create, Callback callback);
    static void LoginWithDeviceId(Callback callback) { LoginWithDeviceId(false, std::move(callback)); }
    static void LoginOrCreateWithDeviceId(Callback callback) { LoginWithDeviceId(true, std::move(callback)); }
    static void LoginWithFacebook(const std::string& token, bool create, Callback callback);
    static void LogOut();
    static void LinkWithDeviceId(bool force, Callback callback);
    static void LinkFacebook(const std::string& accessToken, bool force, Callback callback);
    static void UnlinkFacebook(Callback callback);
    static void GetAccountInfo(std::function<void(std::optional<sdk::backend::AccountInfo>)> callback);
    // Name and avatar as two requests; one callback with both results joined.
    static void SetAccountInfo(const std::string& username, const std::string& avatarUrl, Callback callback);
    static void SetUserTitleDisplayName(const std::string& username, Callback callback);
    static void SetUserAvatarUrl(const std::string& imageUrl, Callback callback);

    // The display name rule: at most 25 UTF-16 units, rebuilt word by word when longer.
    static std::string FitDisplayName(const std::string& username);

private:
    static void Answer(const char* method, const sdk::backend::Status& status, const nlohmann::json& result,
                       const Callback& callback);
};

}  // namespace Vantor::PlayFab
