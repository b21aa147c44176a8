#pragma once
// The attribution SDK: starts it with the project's key, sends events as texts (with a day
// milestone before "AppLaunchInDay" on chosen game days), turns the install's campaign into the
// campaign selection and keeps the app-open links nobody listened to yet.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/analytics/IAttributionSdk.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerEvent.h"

namespace Vantor::Analytics {

class AppsFlyerAnalyticsManagerCore : public IAnalyticsManagerCoreBase, public IAnalyticsManagerEvent {
public:
    using Texts = sdk::analytics::IAttributionSdk::Texts;

    AppsFlyerAnalyticsManagerCore(const std::string& devKey, const std::string& appId, bool debug);
    ~AppsFlyerAnalyticsManagerCore() override;

    EAnalyticsFlags Flag() const override { return EAnalyticsFlags::AppsFlyer; }
    std::string Name() const override { return "AppsFlyer"; }
    bool IsInitialized() const override { return static_cast<bool>(_appsFlyerTrackerCallbacks); }

    void TrackEvent(const std::string& eventName) override;
    // Values in their text form; entries without a value are left out.
    void TrackEvent(const std::string& eventName, const AnyValueMap& info) override;
    void TrackEvent(const std::string& eventName, const Texts& info);

    void OnReceiveConversionData(const std::string& conversionData);
    void OnReceiveAppOpenAttribution(const std::string& uri);

    // This installation's attribution id; empty when there is none.
    static std::string GetId();
    // App-open links that arrived while nothing listened to `onReceiveAppOpenAttribution`.
    static const std::vector<std::string>& GetReceivedAppOpenAttribution() { return receivedAppOpenAttribution; }
    static void ClearReceivedAppOpenAttribution() { receivedAppOpenAttribution.clear(); }
    static inline engine::Event<const std::string&> onReceiveAppOpenAttribution;

    // The game days on which "AppLaunchInDay" is preceded by "AppLaunchInDay_<day>".
    static const std::vector<int>& Days();

private:
    void CreateHandlers();
    void CheckHandlers(const std::string& eventName, const Texts& data);
    void AppLaunchInDayHandler(const Texts& data);
    void CreateCallbacksReceiver();
    static void ResetStatics();

    std::shared_ptr<sdk::analytics::IAttributionSdk> _sdk;
    std::map<std::string, std::function<void(const Texts&)>> _handlers;
    engine::Event<const std::string&>::Token _conversionToken = 0;
    engine::Event<const std::string&>::Token _appOpenToken = 0;

    static inline engine::Ref<AppsFlyerTrackerCallbacks> _appsFlyerTrackerCallbacks;
    static inline std::vector<std::string> receivedAppOpenAttribution;
};

}  // namespace Vantor::Analytics
