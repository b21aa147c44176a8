#pragma once

#include <filesystem>
#include <memory>

#include "sdk/analytics/JsonlFile.h"
#include "sdk/mobile/IMobileBackend.h"
#include "sdk/mobile/LocalRemoteConfig.h"

namespace sdk::mobile {

// The mobile backend of the desktop game. It is ready a short while after its check starts; its
// remote configuration is served from "remote_config.json" in the player's data folder (the
// packed "Configs/RemoteConfig" when there is none); its analytics events and user properties are
// appended to "analytics.jsonl" there, crash reports to "crashes.jsonl". Nothing leaves the machine.
class LocalMobileBackend : public IMobileBackend, private IMobileAnalytics, private ICrashReporter {
public:
    static constexpr double StartSeconds = 0.3;
    static constexpr const char* AnalyticsFileName = "analytics.jsonl";
    static constexpr const char* CrashesFileName = "crashes.jsonl";

    // `folder` empty: the running application's data folder.
    explicit LocalMobileBackend(std::filesystem::path folder = {});

    std::shared_ptr<IDependencyCheck> CheckAndFixDependencies() override;
    IRemoteConfigService& RemoteConfig() override { return _remoteConfig; }
    IMobileAnalytics& Analytics() override { return *this; }
    ICrashReporter& Crashlytics() override { return *this; }

private:
    void LogException(const std::string& message, const std::string& stackTrace) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    LocalRemoteConfig _remoteConfig;
    analytics::JsonlFile _analyticsFile;
    analytics::JsonlFile _crashesFile;
};

}  // namespace sdk::mobile
