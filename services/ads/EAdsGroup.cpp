/*
 * Pairs the ad network choices with their texts for the shared enum-name helpers.
 */
#include "services/ads/EAdsGroup.h"

namespace Vantor::Ads {

// The unnamed parameter only selects this overload by its enum type; its value is ignored.
const ::Vantor::EnumNames<EAdsGroup>& EnumTable(EAdsGroup) {
    static constexpr ::Vantor::EnumNames<EAdsGroup>::Entry entries[] = {
        {EAdsGroup::NONE, "NONE"},
        {EAdsGroup::ALL, "ALL"},
        {EAdsGroup::ADMOB, "ADMOB"},
        {EAdsGroup::FACEBOOK, "FACEBOOK"},
        {EAdsGroup::ENGINE_ADS, "ENGINE_ADS"},
        {EAdsGroup::APLOVIN, "APLOVIN"},
        {EAdsGroup::IRON_SOURCE, "IRON_SOURCE"},
        {EAdsGroup::APPODEAL, "APPODEAL"},
        {EAdsGroup::YANDEX, "YANDEX"},
        {EAdsGroup::MY_TARGET, "MY_TARGET"},
    };
    // Built on the first call and then shared; `entries` is static too, so the table may refer to
    // it.
    static const ::Vantor::EnumNames<EAdsGroup> table{entries};
    return table;
}

}  // namespace Vantor::Ads
