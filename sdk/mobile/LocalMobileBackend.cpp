/*
 * Plays the mobile backend with local files and a timer. The folder given at construction goes to
 * the configuration and to both record files. Analytics calls become JSON records appended to one
 * file and exceptions go to the other, while the dependency check does no work and simply becomes
 * done as real time passes.
 */
#include "sdk/mobile/LocalMobileBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace sdk::mobile {

namespace {

// Done once the backend's start time has passed (real time).
class TimedDependencyCheck : public IDependencyCheck {
public:
    explicit TimedDependencyCheck(double readyAt) : _readyAt(readyAt) {}
    bool IsDone() const override { return engine::Time::RealtimeExact() >= _readyAt; }
    DependencyStatus Status() const override {
        // Reads UnavailableOther while still waiting, so a caller must look at IsDone before
        // taking this as a failure.
        return IsDone() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    }

private:
    double _readyAt;
};

}  // namespace

LocalMobileBackend::LocalMobileBackend(std::filesystem::path folder)
    : _remoteConfig(folder), _analyticsFile(AnalyticsFileName, folder), _crashesFile(CrashesFileName, folder) {}

std::shared_ptr<IDependencyCheck> LocalMobileBackend::CheckAndFixDependencies() {
    // Each call starts its own wait: a check asked for at 10.0 s is done from 10.3 s.
    return std::make_shared<TimedDependencyCheck>(engine::Time::RealtimeExact() + StartSeconds);
}

void LocalMobileBackend::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit keeps each value's own JSON type, so an integer is not turned into text. A
    // repeated name overwrites the earlier value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    // The library turns a list made only of pairs that start with a text into an object, not an
    // array.
    nlohmann::ordered_json record = {{"type", "event"}, {"name", name}, {"params", params}};
    _analyticsFile.Append(record);
    engine::Debug::Log("Mobile backend analytics (local record) -> " + name);
}

void LocalMobileBackend::SetUserProperty(const std::string& name, const std::string& value) {
    _analyticsFile.Append({{"type", "user_property"}, {"name", name}, {"value", value}});
}

// Not logged: the logger is what reports exceptions here.
void LocalMobileBackend::LogException(const std::string& message, const std::string& stackTrace) {
    _crashesFile.Append({{"type", "exception"}, {"message", message}, {"stack_trace", stackTrace}});
}

}  // namespace sdk::mobile
