/*
 * Keeps a local trace of attribution calls: the start and later events become JSON lines and log
 * lines. SetAppId and SetIsDebug must come before Start, which writes down their values at that
 * moment.
 */
#include "sdk/analytics/RecordingAttributionSdk.h"

#include "engine/core/Debug.h"

namespace sdk::analytics {

RecordingAttributionSdk::RecordingAttributionSdk(std::filesystem::path folder)
    : _file("analytics_attribution.jsonl", std::move(folder)) {}

// The listener is left unnamed and is never called. Only whether a key was given is recorded.
void RecordingAttributionSdk::Start(const std::string& devKey, const std::string& callbackObject,
                                    IAttributionListener*) {
    _file.Append({{"type", "start"},
                  {"app_id", _appId},
                  {"debug", _debug},
                  {"has_dev_key", !devKey.empty()},
                  {"callbacks", callbackObject}});
    engine::Debug::Log("Attribution (local record) -> started for " + _appId + "; no install is attributed");
}

void RecordingAttributionSdk::SendEvent(const std::string& name, const Texts& values) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Values stay texts, even when they look like numbers.
    for (const auto& [key, value] : values) params[key] = value;
    _file.Append({{"type", "event"}, {"name", name}, {"params", params}});
    engine::Debug::Log("Attribution (local record) -> event " + name);
}

}  // namespace sdk::analytics
