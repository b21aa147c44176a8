#pragma once
// What the ad-mediation adapter reads from its neighbours at initialisation: the developer switch
// of the allowed ad networks and the attribution id.
#include <string>

#include "services/ads/EAdsGroup.h"

namespace Vantor::Ads {

class AdsAdapterSettings {
public:
    // The developer switch (ALL by default).
    static EAdsGroup AdsGroup();
    // The attribution provider's id of this installation; "" when there is none.
    static std::string AttributionId();
};

}  // namespace Vantor::Ads
