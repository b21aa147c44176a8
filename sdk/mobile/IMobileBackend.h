#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/mobile/ICrashReporter.h"
#include "sdk/mobile/IMobileAnalytics.h"
#include "sdk/mobile/IRemoteConfigService.h"

namespace sdk::mobile {

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

// The backend's start-up check; polled on the main thread until done.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    virtual bool IsDone() const = 0;
    virtual DependencyStatus Status() const = 0;
};

// The mobile backend: a dependency check before first use, remote configuration, analytics and
// crash reports.
class IMobileBackend {
public:
    virtual ~IMobileBackend() = default;
    virtual std::shared_ptr<IDependencyCheck> CheckAndFixDependencies() = 0;
    virtual IRemoteConfigService& RemoteConfig() = 0;
    virtual IMobileAnalytics& Analytics() = 0;
    virtual ICrashReporter& Crashlytics() = 0;
};

}  // namespace sdk::mobile
