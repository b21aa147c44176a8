/*
 * Both getters ask their owner on every call and keep no copy, so nothing here can go stale.
 */
#include "services/ads/AdsAdapterSettings.h"

#include "devtools/DebugProperties.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"

namespace Vantor::Ads {

EAdsGroup AdsAdapterSettings::AdsGroup() { return DebugProperties::AdsGroup.Value(); }

std::string AdsAdapterSettings::AttributionId() { return Analytics::AppsFlyerAnalyticsManagerCore::GetId(); }

}  // namespace Vantor::Ads
