/*
 * Supplies the shared value and name table for billing periods, built on first use.
 */
#include "store/ESubscriptionPeriod.h"

namespace Vantor::IAP {

const ::Vantor::EnumNames<ESubscriptionPeriod>& EnumTable(ESubscriptionPeriod) {
    // Static like the table, so the rows remain valid even if the table only refers to them.
    static constexpr ::Vantor::EnumNames<ESubscriptionPeriod>::Entry entries[] = {
        {ESubscriptionPeriod::NotAvailable, "NotAvailable"},
        {ESubscriptionPeriod::Day, "Day"},
        {ESubscriptionPeriod::Week, "Week"},
        {ESubscriptionPeriod::Month, "Month"},
        {ESubscriptionPeriod::Year, "Year"},
    };
    static const ::Vantor::EnumNames<ESubscriptionPeriod> table{entries};
    return table;
}

}  // namespace Vantor::IAP
