#pragma once

#include "sdk/social/ISocialLogin.h"

namespace sdk::social {

// No social network on this machine: the stand-in starts, but a login always answers that it is
// not available, and each attempt is written to a local record in the data folder. It never
// hands out a token nor claims that anyone logged in.
class LocalSocialLogin : public ISocialLogin {
public:
    static constexpr const char* RecordFile = "social_login.log";
    static constexpr const char* NotAvailable = "social network login is not available on this device";

    // There are no social screens here, so the visibility handler is never called.
    bool Initialize(VisibilityHandler onGameVisibility) override;
    bool IsInitialized() const override { return _initialized; }
    LoginAnswer LogIn(const std::vector<std::string>& permissions) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return false; }
    std::optional<AccessToken> CurrentToken() const override { return std::nullopt; }
    GraphAnswer Graph(const std::string& path) override;
    void ActivateApp() override {}

private:
    static void Record(const std::string& line);

    bool _initialized = false;
};

}  // namespace sdk::social
