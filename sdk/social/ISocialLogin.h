#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk::social {

struct AccessToken {
    std::string tokenString;
    std::vector<std::string> permissions;
};

// A login answer: an error text, a cancel, or a token.
struct LoginAnswer {
    std::string error;
    bool cancelled = false;
    std::optional<AccessToken> token;
    std::string rawResult;
};

// A profile query answer as the social network gives it.
struct GraphAnswer {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

// The social network's SDK: initialisation, login with read permissions, logout, profile queries.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    // Told whether the game is shown (true) or hidden (false) each time the SDK's own screens
    // cover or uncover it.
    using VisibilityHandler = std::function<void(bool gameShown)>;

    virtual bool Initialize(VisibilityHandler onGameVisibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual LoginAnswer LogIn(const std::vector<std::string>& permissions) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    virtual GraphAnswer Graph(const std::string& path) = 0;
    // The app was shown (the platform counts activations).
    virtual void ActivateApp() = 0;
};

}  // namespace sdk::social
