/*
 * Keeps one shared SDK per analytics provider and one for attribution for the whole process. A
 * getter creates a local recorder when its place is empty, and a setter replaces what is there.
 * Nothing here locks, so calls from several threads need outside ordering.
 */
#include "sdk/analytics/AnalyticsSdkService.h"

#include <map>

#include "sdk/analytics/RecordingAnalyticsSdk.h"
#include "sdk/analytics/RecordingAttributionSdk.h"

namespace sdk::analytics {

namespace {
// Built on first use, so it exists even for callers that run during static initialisation.
std::map<Provider, std::shared_ptr<IAnalyticsSdk>>& Sdks() {
    static std::map<Provider, std::shared_ptr<IAnalyticsSdk>> sdks;
    return sdks;
}
std::shared_ptr<IAttributionSdk>& Attribution() {
    static std::shared_ptr<IAttributionSdk> sdk;
    return sdk;
}
const char* FileName(Provider provider) {
    switch (provider) {
        case Provider::AppMetrica: return "appmetrica";
        case Provider::Facebook: return "facebook";
        case Provider::Appodeal: return "appodeal";
    }
    return "other";
}
}  // namespace

std::shared_ptr<IAnalyticsSdk> AnalyticsSdkService::Get(Provider provider) {
    auto& slot = Sdks()[provider];
    // The flag is false only for AppMetrica, the provider whose instance has to be started.
    if (!slot) slot = std::make_shared<RecordingAnalyticsSdk>(FileName(provider), provider != Provider::AppMetrica);
    return slot;
}

// Setting null empties the place, and the next Get makes a recorder again.
void AnalyticsSdkService::Set(Provider provider, std::shared_ptr<IAnalyticsSdk> sdk) { Sdks()[provider] = std::move(sdk); }

std::shared_ptr<IAttributionSdk> AnalyticsSdkService::GetAttribution() {
    if (!Attribution()) Attribution() = std::make_shared<RecordingAttributionSdk>();
    return Attribution();
}

void AnalyticsSdkService::SetAttribution(std::shared_ptr<IAttributionSdk> sdk) { Attribution() = std::move(sdk); }

// Callers that still hold an SDK keep the old object alive.
void AnalyticsSdkService::Reset() {
    Sdks().clear();
    Attribution().reset();
}

}  // namespace sdk::analytics
