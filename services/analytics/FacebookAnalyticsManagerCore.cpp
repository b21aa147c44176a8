/*
 * Sends app events to the Facebook SDK, or holds them while FacebookController is not initialised.
 * A held call is a copy of the TrackEvent call itself, so when the controller's event runs the
 * queue, it enters TrackEvent again and then reaches the SDK.
 */
#include "services/analytics/FacebookAnalyticsManagerCore.h"

#include "sdk/analytics/AnalyticsSdkService.h"
#include "services/FacebookController.h"
#include "services/analytics/SdkParams.h"

namespace Vantor::Analytics {

FacebookAnalyticsManagerCore::FacebookAnalyticsManagerCore()
    : _sdk(sdk::analytics::AnalyticsSdkService::Get(sdk::analytics::Provider::Facebook)) {
    _token = Facebook::FacebookController::onInitialize.Add([this] { _events.RunAll(); });
}

// The listener captures `this`, so it must not outlive the core. Calls still held are dropped
// unsent.
FacebookAnalyticsManagerCore::~FacebookAnalyticsManagerCore() { Facebook::FacebookController::onInitialize.Remove(_token); }

bool FacebookAnalyticsManagerCore::IsInitialized() const { return Facebook::FacebookController::IsInit(); }

void FacebookAnalyticsManagerCore::TrackEvent(const std::string& eventName) {
    if (!IsInitialized()) {
        // The name is captured by value, since the caller's string may be gone when the call runs.
        _events.Hold([this, eventName] { TrackEvent(eventName); });
        return;
    }
    _sdk->Send("app_event", eventName, {});
    if (eventName == "AppLaunch") _sdk->Send("activation", "", {});
}

void FacebookAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnyValueMap& info) {
    if (!IsInitialized()) {
        _events.Hold([this, eventName, info] { TrackEvent(eventName, info); });
        return;
    }
    _sdk->Send("app_event", eventName, SdkParams::From(info));
}

}  // namespace Vantor::Analytics
