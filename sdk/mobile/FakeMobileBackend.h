#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/mobile/IMobileBackend.h"
#include "sdk/mobile/RemoteValueTable.h"

namespace sdk::mobile {

// A check or fetch that a test finishes by hand.
class ScriptedDependencyCheck : public IDependencyCheck {
public:
    bool IsDone() const override { return done; }
    DependencyStatus Status() const override { return status; }
    void Finish(DependencyStatus result) {
        status = result;
        done = true;
    }

    bool done = false;
    DependencyStatus status = DependencyStatus::UnavailableOther;
};

class ScriptedFetchTask : public IFetchTask {
public:
    TaskState State() const override { return state; }
    TaskState state = TaskState::Running;
};

// Scripted remote configuration: `serverValues` become the fetched values when a fetch finishes
// with Completed and `info` is what Info answers.
class FakeRemoteConfig : public IRemoteConfigService {
public:
    void SetDefaults(const NamedTexts& values) override { table.defaults = values; }
    std::shared_ptr<IFetchTask> Fetch(double cacheExpirationSeconds) override;
    bool Activate() override;
    FetchInfo Info() const override { return info; }
    std::vector<std::string> Keys() const override { return table.Keys(); }
    std::string GetValue(const std::string& key) const override { return table.GetValue(key); }

    // Ends the last fetch; Completed also makes `serverValues` the fetched values.
    void FinishFetch(TaskState state);

    RemoteValueTable table;  // the registered defaults and the activated values
    NamedTexts serverValues;
    FetchInfo info;
    std::vector<double> fetchExpirations;
    int activations = 0;
    std::shared_ptr<ScriptedFetchTask> lastFetch;

private:
    bool _fetched = false;
};

// Scripted backend for tests: checks finish when the test says, analytics calls are recorded.
class FakeMobileBackend : public IMobileBackend, public IMobileAnalytics, public ICrashReporter {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    std::shared_ptr<IDependencyCheck> CheckAndFixDependencies() override;
    IRemoteConfigService& RemoteConfig() override { return remoteConfig; }
    IMobileAnalytics& Analytics() override { return *this; }
    ICrashReporter& Crashlytics() override { return *this; }
    void LogException(const std::string& message, const std::string& stackTrace) override {
        exceptions.emplace_back(message, stackTrace);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Finishes every check started so far.
    void FinishChecks(DependencyStatus status);

    std::vector<std::shared_ptr<ScriptedDependencyCheck>> checks;
    FakeRemoteConfig remoteConfig;
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::pair<std::string, std::string>> exceptions;
};

}  // namespace sdk::mobile
