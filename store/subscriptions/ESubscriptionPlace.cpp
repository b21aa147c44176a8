/*
 * Supplies the name table that lets the remote placement list write a place by member name.
 */
#include "store/subscriptions/ESubscriptionPlace.h"

namespace Vantor::Screens::Subscriptions {

// The argument's value is unused: its type picks the overload, as in `EnumTable(E{})`. The static
// table is built on the first call and shared afterwards, so the returned reference stays valid.
const ::Vantor::EnumNames<ESubscriptionPlace>& EnumTable(ESubscriptionPlace) {
    static constexpr ::Vantor::EnumNames<ESubscriptionPlace>::Entry entries[] = {
        {ESubscriptionPlace::NONE, "NONE"},
        {ESubscriptionPlace::APP_LAUNCH, "APP_LAUNCH"},
        {ESubscriptionPlace::GDPR_ACCEPT, "GDPR_ACCEPT"},
        {ESubscriptionPlace::COINS_LESS, "COINS_LESS"},
        {ESubscriptionPlace::LEVEL_COMPLETE, "LEVEL_COMPLETE"},
        {ESubscriptionPlace::LEVELS_COMPLETE, "LEVELS_COMPLETE"},
        {ESubscriptionPlace::ADS_INTER_SHOW, "ADS_INTER_SHOW"},
        {ESubscriptionPlace::ADS_REWARDED_SHOW, "ADS_REWARDED_SHOW"},
    };
    static const ::Vantor::EnumNames<ESubscriptionPlace> table{entries};
    return table;
}

}  // namespace Vantor::Screens::Subscriptions
