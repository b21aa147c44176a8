/*
 * Supplies the text names of the ad kinds.
 */
#include "services/EAdsType.h"

namespace Vantor {

const ::Vantor::EnumNames<EAdsType>& EnumTable(EAdsType) {
    // Rows pair value and name explicitly, since 3, 8 and 128 are not consecutive.
    static constexpr ::Vantor::EnumNames<EAdsType>::Entry entries[] = {
        {EAdsType::INTERSTITIAL, "INTERSTITIAL"},
        {EAdsType::BANNER, "BANNER"},
        {EAdsType::REWARDED_VIDEO, "REWARDED_VIDEO"},
    };
    static const ::Vantor::EnumNames<EAdsType> table{entries};
    return table;
}

}  // namespace Vantor
