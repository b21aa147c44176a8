#include "services/analytics/YandexAppMetricaAnalyticsManagerCore.h"

#include "sdk/analytics/AnalyticsSdkService.h"
#include "services/analytics/SdkParams.h"

namespace Vantor::Analytics {

YandexAppMetricaAnalyticsManagerCore::YandexAppMetricaAnalyticsManagerCore(const std::string& prefabName)
    : _sdk(sdk::analytics::AnalyticsSdkService::Get(sdk::analytics::Provider::AppMetrica)) {
    if (!prefabName.empty()) _sdk->Start();
}

void YandexAppMetricaAnalyticsManagerCore::TrackEvent(const std::string& eventName) { _sdk->Send("event", eventName, {}); }

void YandexAppMetricaAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnyValueMap& info) {
    _sdk->Send("event", eventName, SdkParams::From(info));
}

void YandexAppMetricaAnalyticsManagerCore::TrackPayment(const std::string&, const std::string&, float amount,
                                                        const std::string& currencyISOCode) {
    _sdk->Send("revenue", "", {{"price", static_cast<double>(amount)}, {"currency", currencyISOCode}});
}

}  // namespace Vantor::Analytics
