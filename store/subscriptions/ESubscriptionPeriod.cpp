/*
 * Supplies the name table used when a placement's period is read by member name; a new member
 * needs an entry here too, or its name will not be found.
 */
#include "store/subscriptions/ESubscriptionPeriod.h"

namespace Vantor::Screens::Subscriptions {

const ::Vantor::EnumNames<ESubscriptionPeriod>& EnumTable(ESubscriptionPeriod) {
    static constexpr ::Vantor::EnumNames<ESubscriptionPeriod>::Entry entries[] = {
        {ESubscriptionPeriod::ONCE, "ONCE"},
        {ESubscriptionPeriod::DAY, "DAY"},
        {ESubscriptionPeriod::SESSION, "SESSION"},
        {ESubscriptionPeriod::EVERY_TIME, "EVERY_TIME"},
    };
    static const ::Vantor::EnumNames<ESubscriptionPeriod> table{entries};
    return table;
}

}  // namespace Vantor::Screens::Subscriptions
