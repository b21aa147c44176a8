/*
 * Supplies the text names of the ad placements, one row for each member of the enum.
 */
#include "services/EAdsPlacement.h"

namespace Vantor {

// The unnamed parameter only selects this overload by its type; its value is never read.
const ::Vantor::EnumNames<EAdsPlacement>& EnumTable(EAdsPlacement) {
    static constexpr ::Vantor::EnumNames<EAdsPlacement>::Entry entries[] = {
        {EAdsPlacement::Default, "Default"},
        {EAdsPlacement::Interstitial_Default, "Interstitial_Default"},
        {EAdsPlacement::Interstitial_LevelEnd, "Interstitial_LevelEnd"},
        {EAdsPlacement::Rewarded_Default, "Rewarded_Default"},
        {EAdsPlacement::Rewarded_LuckyWheel_Spin, "Rewarded_LuckyWheel_Spin"},
        {EAdsPlacement::Rewarded_Game_Coins, "Rewarded_Game_Coins"},
        {EAdsPlacement::Rewarded_Chest_Double, "Rewarded_Chest_Double"},
        {EAdsPlacement::Banner_Bottom, "Banner_Bottom"},
    };
    // Built on the first call, then returned by reference on later ones.
    static const ::Vantor::EnumNames<EAdsPlacement> table{entries};
    return table;
}

}  // namespace Vantor
