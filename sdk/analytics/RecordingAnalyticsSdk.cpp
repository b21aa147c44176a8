/*
 * Turns each report into one JSON line in the provider's file plus a debug log line; before Start
 * a report leaves just the log line.
 */
#include "sdk/analytics/RecordingAnalyticsSdk.h"

#include "engine/core/Debug.h"

namespace sdk::analytics {

// `_provider` is declared before `_file`, so the file name is built from the already moved-in
// member.
RecordingAnalyticsSdk::RecordingAnalyticsSdk(std::string provider, bool startedAtOnce, std::filesystem::path folder)
    : _provider(std::move(provider)), _started(startedAtOnce), _file("analytics_" + _provider + ".jsonl", std::move(folder)) {}

void RecordingAnalyticsSdk::Send(const std::string& kind, const std::string& name, const std::vector<Param>& params) {
    if (!_started) {
        engine::Debug::Log("Analytics " + _provider + " (local record) -> not started, dropped " + kind + " " + name);
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Keeps each value's own JSON type; a repeated name keeps the last value.
    for (const Param& param : params) std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    _file.Append({{"type", kind}, {"name", name}, {"params", values}});
    engine::Debug::Log("Analytics " + _provider + " (local record) -> " + kind + " " + name);
}

}  // namespace sdk::analytics
