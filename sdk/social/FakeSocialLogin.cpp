/*
 * Plays scripted login answers and logs each call for a test to inspect.
 */
#include "sdk/social/FakeSocialLogin.h"

namespace sdk::social {

bool FakeSocialLogin::Initialize(VisibilityHandler onGameVisibility) {
    ++initializeCalls;
    _visibility = std::move(onGameVisibility);
    _initialized = initResult;
    return _initialized;
}

LoginAnswer FakeSocialLogin::LogIn(const std::vector<std::string>& permissions) {
    loginRequests.push_back(permissions);
    // Only a clean answer with a token changes the login state; a failed or cancelled attempt
    // leaves an earlier token in place.
    if (loginAnswer.error.empty() && !loginAnswer.cancelled && loginAnswer.token) _token = loginAnswer.token;
    return loginAnswer;
}

GraphAnswer FakeSocialLogin::Graph(const std::string& path) {
    // Recorded before the lookup, so unknown paths are listed too.
    graphRequests.push_back(path);
    if (const auto answer = graphAnswers.find(path); answer != graphAnswers.end()) return answer->second;
    return {false, "unknown path", {}};
}

}  // namespace sdk::social
