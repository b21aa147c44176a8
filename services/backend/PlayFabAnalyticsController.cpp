/*
 * Writes named events to the backend and reports how each write went. The backend call returns its
 * status directly, so the log line is written and the callback has run by the time a request
 * method returns. The forms without a body forward to the full ones, and both full ones end in
 * Answer.
 */
#include "services/backend/PlayFabAnalyticsController.h"

#include "sdk/backend/BackendService.h"
#include "services/PlayFabController.h"

namespace Vantor::PlayFab {

namespace {
constexpr const char* Owner = "PlayFabAnalyticsController";
}

nlohmann::json PlayFabAnalyticsController::ToJson(const Body& data) {
    // Starts as an object because a default json value is null, and an empty map would then be
    // sent as null instead of {}.
    nlohmann::json body = nlohmann::json::object();
    for (const auto& [key, value] : data) body[key] = value;
    return body;
}

// Logs first and then calls back, so the log line precedes whatever the callback does. The error
// text goes only to the log; the caller learns just true or false.
void PlayFabAnalyticsController::Answer(const char* method, bool ok, const std::string& error,
                                        const std::string& eventName, const Callback& callback) {
    if (ok)
        PlayFabController::LogResult(Owner, method, {{"EventName", eventName}});
    else
        PlayFabController::LogError(Owner, method, error);
    if (callback) callback(ok);
}

void PlayFabAnalyticsController::WriteTitleEventRequest(const std::string& eventName, const Body& data,
                                                        Callback callback) {
    const auto status = sdk::backend::BackendService::Get()->WriteTitleEvent(eventName, ToJson(data));
    Answer("WriteTitleEventRequest", status.ok, status.error, eventName, callback);
}

void PlayFabAnalyticsController::WriteTitleEventRequest(const std::string& eventName, Callback callback) {
    // The explicit Body{} picks the overload with a body.
    WriteTitleEventRequest(eventName, Body{}, std::move(callback));
}

void PlayFabAnalyticsController::WriteClientPlayerEventRequest(const std::string& eventName, const Body& data,
                                                               Callback callback) {
    const auto status = sdk::backend::BackendService::Get()->WritePlayerEvent(eventName, ToJson(data));
    Answer("WriteClientPlayerEventRequest", status.ok, status.error, eventName, callback);
}

void PlayFabAnalyticsController::WriteClientPlayerEventRequest(const std::string& eventName, Callback callback) {
    WriteClientPlayerEventRequest(eventName, Body{}, std::move(callback));
}

}  // namespace Vantor::PlayFab
