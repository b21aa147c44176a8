#pragma once
// The object the attribution SDK delivers its callbacks to; it logs each one and raises the
// conversion data and the app-open link for the attribution core.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "sdk/analytics/IAttributionSdk.h"

namespace Vantor::Analytics {

class AppsFlyerTrackerCallbacks : public engine::Behaviour, public sdk::analytics::IAttributionListener {
public:
    static constexpr const char* ObjectName = "AppsFlyerTrackerCallbacks";

    engine::Event<const std::string&> onReceiveConversionData;
    // The app-open link, once it made a valid URI.
    engine::Event<const std::string&> onReceiveAppOpenAttribution;

    void didReceiveConversionData(const std::string& conversionData) override;
    void didReceiveConversionDataWithError(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link);
    void onOpenStoreLinkGenerated(const std::string& link);

    // An absolute URI ("scheme:rest", the scheme a letter then letters, digits, '+', '-', '.').
    static bool IsAbsoluteUri(const std::string& text);

protected:
    void Start() override;
};

}  // namespace Vantor::Analytics
