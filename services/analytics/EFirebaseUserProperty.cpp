/*
 * Supplies the texts of the user property values as one table, built on first use and shared
 * afterwards.
 */
#include "services/analytics/EFirebaseUserProperty.h"

namespace Vantor::Firebase {

namespace {
constexpr ::Vantor::EnumNames<EFirebaseUserProperty>::Entry kNames[] = {
    {EFirebaseUserProperty::first_language, "first_language"},
    {EFirebaseUserProperty::last_language, "last_language"},
    {EFirebaseUserProperty::dev_user, "dev_user"},
};
}  // namespace

// The argument's value is ignored; its type selects this overload.
const ::Vantor::EnumNames<EFirebaseUserProperty>& EnumTable(EFirebaseUserProperty) {
    static const ::Vantor::EnumNames<EFirebaseUserProperty> table{kNames};
    return table;
}

}  // namespace Vantor::Firebase
