#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/social/ISocialLogin.h"

namespace sdk::social {

// Scripted social network for tests: `initResult` and `loginAnswer` are what the SDK answers, a
// successful login keeps its token until LogOut, and `graphAnswers` answers profile queries by
// path (anything else: an error).
class FakeSocialLogin : public ISocialLogin {
public:
    bool initResult = true;
    LoginAnswer loginAnswer;
    std::map<std::string, GraphAnswer> graphAnswers;
    std::vector<std::string> graphRequests;
    std::vector<std::vector<std::string>> loginRequests;
    int activations = 0;
    int initializeCalls = 0;

    bool Initialize(VisibilityHandler onGameVisibility) override;
    // As the SDK does when its screens uncover (true) or cover (false) the game.
    void ReportGameVisibility(bool gameShown) {
        if (_visibility) _visibility(gameShown);
    }
    bool IsInitialized() const override { return _initialized; }
    LoginAnswer LogIn(const std::vector<std::string>& permissions) override;
    void LogOut() override { _token.reset(); }
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<AccessToken> CurrentToken() const override { return _token; }
    GraphAnswer Graph(const std::string& path) override;
    void ActivateApp() override { ++activations; }

    // Puts a logged-in user in place at once.
    void SetLoggedIn(AccessToken token) { _token = std::move(token); }

private:
    bool _initialized = false;
    VisibilityHandler _visibility;
    std::optional<AccessToken> _token;
};

}  // namespace sdk::social
