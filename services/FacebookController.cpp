/*
 * Wraps the social SDK in static calls that answer through optional callbacks and static events.
 * Initialize has to succeed before a login counts, since IsLogin checks both states, and the
 * token, permission and profile calls all pass through IsLogin. The SDK's answers are used as soon
 * as its calls return, so the callbacks run before these methods do.
 */
#include "services/FacebookController.h"

#include <algorithm>

#include "foundation/GameLog.h"
#include "sdk/social/SocialService.h"

namespace Vantor::Facebook {

namespace {
// The service is asked anew on each call, so no stale SDK pointer is kept here. It must hold an
// SDK, because the result is dereferenced at once.
sdk::social::ISocialLogin& Sdk() { return *sdk::social::SocialService::Get(); }

}  // namespace

const std::vector<std::string>& FacebookController::Permissions() {
    static const std::vector<std::string> permissions = {"public_profile", "email", "user_friends"};
    return permissions;
}

bool FacebookController::IsInit() { return Sdk().IsInitialized(); }

bool FacebookController::IsLogin() { return IsInit() && Sdk().IsLoggedIn(); }

std::optional<sdk::social::AccessToken> FacebookController::AccessToken() {
    if (!IsLogin()) return std::nullopt;
    return Sdk().CurrentToken();
}

void FacebookController::Initialize(std::function<void(bool)> callback) {
    // A repeated call only reports another activation and answers true; onInitialize is not raised
    // again.
    if (IsInit()) {
        Sdk().ActivateApp();
        if (callback) callback(true);
        return;
    }
    // Success needs both the call's own result and the SDK's reported state.
    const bool initialised = Sdk().Initialize(&FacebookController::OnGameVisibilityChange) && IsInit();
    GameLog::Log("FacebookController -> Initialize -> OnInit = '{0}'", initialised);
    if (initialised) {
        Sdk().ActivateApp();
        onInitialize.Invoke();
    }
    if (callback) callback(initialised);
}

void FacebookController::OnGameVisibilityChange(bool gameShown) {
    // Each return of the game counts as an activation of the app.
    if (gameShown) Sdk().ActivateApp();
}

void FacebookController::LogIn(std::function<void(bool)> callback) {
    const auto answer = Sdk().LogIn(Permissions());
    // The answer's text carries the access token: only the outcome is logged.
    const char* outcome = !answer.error.empty() ? "error"
                          : answer.cancelled    ? "cancelled"
                          : answer.token        ? "token"
                                                : "no token";
    GameLog::Log("FacebookController -> Login -> result = {0}", outcome);
    // An error or a cancellation ends here even if the answer also carries a token.
    if (!answer.error.empty() || answer.cancelled) {
        if (callback) callback(false);
        return;
    }
    const bool hasToken = answer.token.has_value();
    // The caller hears the result before the onLogin listeners do. An answer with neither error
    // nor token gives false and raises no event.
    if (callback) callback(hasToken);
    if (hasToken) onLogin.Invoke();
}

void FacebookController::LogOut() {
    Sdk().LogOut();
    onLogout.Invoke();
}

bool FacebookController::HasPermissions() { return HasPermissions(Permissions()); }

bool FacebookController::HasPermissions(const std::vector<std::string>& permissions) {
    if (!IsLogin()) return false;
    // An empty list is granted to anyone logged in, but the login check above still comes first.
    if (permissions.empty()) return true;
    const auto token = AccessToken();
    if (!token) return false;
    // Every requested name must be among the token's permissions: asking for "email" and
    // "user_friends" with only "email" granted gives false.
    return std::all_of(permissions.begin(), permissions.end(), [&](const std::string& name) {
        return std::find(token->permissions.begin(), token->permissions.end(), name) != token->permissions.end();
    });
}

void FacebookController::GetUserInfo(std::function<void(std::optional<FBUserInfo>)> callback) {
    GetUserInfo("me", std::move(callback));
}

void FacebookController::GetUserInfo(const std::string& userId, std::function<void(std::optional<FBUserInfo>)> callback) {
    if (!IsLogin()) {
        if (callback) callback(std::nullopt);
        return;
    }
    const auto answer = Sdk().Graph(userId + "/?fields=id,name,first_name,last_name,email,picture.type(normal)");
    if (answer.cancelled)
        GameLog::LogWarning("FacebookController -> GetUserInfo -> OnLoad -> Cancelled");
    else if (!answer.error.empty())
        GameLog::LogError("FacebookController -> GetUserInfo -> OnLoad -> {0}", answer.error);
    // A cancelled or failed answer is no profile, whatever text it carries.
    std::optional<FBUserInfo> info;
    if (!answer.cancelled && answer.error.empty() && !answer.rawResult.empty()) {
        // Parse throws on malformed text. Catching it here turns that into a logged error and an
        // empty profile, so the callback still runs once.
        try {
            info = FBUserInfo::Parse(answer.rawResult);
        } catch (const std::exception& e) {
            GameLog::LogError("FacebookController -> GetUserInfo -> {0}", e.what());
        }
    }
    if (callback) callback(info);
}

}  // namespace Vantor::Facebook
