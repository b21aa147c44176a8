/*
 * Reports payments to the Appodeal SDK object that the constructor looks up once.
 */
#include "services/analytics/AppodealAnalyticsManagerCore.h"

#include "sdk/analytics/AnalyticsSdkService.h"

namespace Vantor::Analytics {

AppodealAnalyticsManagerCore::AppodealAnalyticsManagerCore()
    : _sdk(sdk::analytics::AnalyticsSdkService::Get(sdk::analytics::Provider::Appodeal)) {}

// The transaction and product ids are not sent. The amount is widened to double, so 0.99f goes out
// as about 0.99000001.
void AppodealAnalyticsManagerCore::TrackPayment(const std::string&, const std::string&, float amount,
                                                const std::string& currencyISOCode) {
    _sdk->Send("in_app_purchase", "", {{"amount", static_cast<double>(amount)}, {"currency", currencyISOCode}});
}

}  // namespace Vantor::Analytics
