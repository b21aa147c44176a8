/*
 * Passes events and payments on to the AppMetrica SDK object, which the constructor looks up once
 * and keeps for the later calls. The constructor also brings up the packed object; the tracking
 * methods do not check whether the SDK has started.
 */
#include "services/analytics/YandexAppMetricaAnalyticsManagerCore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "foundation/GameLog.h"
#include "sdk/analytics/AnalyticsSdkService.h"
#include "services/analytics/SdkParams.h"

namespace Vantor::Analytics {

YandexAppMetricaAnalyticsManagerCore::YandexAppMetricaAnalyticsManagerCore(const std::string& prefabName)
    : _sdk(sdk::analytics::AnalyticsSdkService::Get(sdk::analytics::Provider::AppMetrica)) {
    // _sdk is already set by now, so a core that returns early here can still be asked for
    // IsInitialized().
    if (prefabName.empty()) return;
    // The SDK starts with its packed object; a name that names none starts nothing.
    if (!engine::Prefabs::Has(prefabName)) {
        GameLog::LogWarning("YandexAppMetricaAnalyticsManagerCore -> no packed object '{0}'", prefabName);
        return;
    }
    // The lookup goes by object name, so a second core with the same name adds no second object.
    if (engine::GameObject::Find(prefabName)) return;  // made once
    engine::Prefabs::Instantiate(prefabName);
}

void YandexAppMetricaAnalyticsManagerCore::TrackEvent(const std::string& eventName) { _sdk->Send("event", eventName, {}); }

void YandexAppMetricaAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnyValueMap& info) {
    _sdk->Send("event", eventName, SdkParams::From(info));
}

void YandexAppMetricaAnalyticsManagerCore::TrackPayment(const std::string&, const std::string&, float amount,
                                                        const std::string& currencyISOCode) {
    // The transaction and product ids are not sent. Widening keeps the float's own rounding: 9.99f
    // goes out as about 9.98999977.
    _sdk->Send("revenue", "", {{"price", static_cast<double>(amount)}, {"currency", currencyISOCode}});
}

}  // namespace Vantor::Analytics
