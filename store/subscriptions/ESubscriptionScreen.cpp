/*
 * Supplies the name table for reading a screen item's popup variant; the table is static, so
 * callers may keep the reference while the program runs.
 */
#include "store/subscriptions/ESubscriptionScreen.h"

namespace Vantor::Screens::Subscriptions {

const ::Vantor::EnumNames<ESubscriptionScreen>& EnumTable(ESubscriptionScreen) {
    static constexpr ::Vantor::EnumNames<ESubscriptionScreen>::Entry entries[] = {
        {ESubscriptionScreen::None, "None"},
        {ESubscriptionScreen::Subscription_3, "Subscription_3"},
    };
    static const ::Vantor::EnumNames<ESubscriptionScreen> table{entries};
    return table;
}

}  // namespace Vantor::Screens::Subscriptions
