/*
 * Test doubles driven by hand: calls are recorded, and checks and fetches stay open until a test
 * finishes them. For configuration the order is Fetch, FinishFetch with Completed, then Activate.
 */
#include "sdk/mobile/FakeMobileBackend.h"

namespace sdk::mobile {

std::shared_ptr<IFetchTask> FakeRemoteConfig::Fetch(double cacheExpirationSeconds) {
    fetchExpirations.push_back(cacheExpirationSeconds);
    lastFetch = std::make_shared<ScriptedFetchTask>();
    return lastFetch;
}

void FakeRemoteConfig::FinishFetch(TaskState state) {
    if (!lastFetch) return;
    // Only the latest fetch is ended; tasks from earlier calls keep their state.
    lastFetch->state = state;
    if (state == TaskState::Completed) _fetched = true;
}

bool FakeRemoteConfig::Activate() {
    ++activations;
    if (!_fetched) return false;
    // Copied now and not when the fetch finished, so a change to `serverValues` in between is
    // activated too.
    table.active = serverValues;
    _fetched = false;
    return true;
}

std::shared_ptr<IDependencyCheck> FakeMobileBackend::CheckAndFixDependencies() {
    checks.push_back(std::make_shared<ScriptedDependencyCheck>());
    return checks.back();
}

void FakeMobileBackend::FinishChecks(DependencyStatus status) {
    // Checks that are already done keep their first status.
    for (const auto& check : checks)
        if (!check->done) check->Finish(status);
}

void FakeMobileBackend::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    events.push_back({name, parameters});
}

void FakeMobileBackend::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties.emplace_back(name, value);
}

}  // namespace sdk::mobile
