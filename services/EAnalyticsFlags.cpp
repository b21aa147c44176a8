/*
 * Supplies the text names of the provider flags.
 */
#include "services/EAnalyticsFlags.h"

namespace Vantor::Analytics {

namespace {
// Only single providers, NONE and ALL have rows; a combination such as Facebook | AppMetrica,
// which is 6, has none.
constexpr ::Vantor::EnumNames<EAnalyticsFlags>::Entry kNames[] = {
    {EAnalyticsFlags::NONE, "NONE"},
    {EAnalyticsFlags::Engine, "Engine"},
    {EAnalyticsFlags::Facebook, "Facebook"},
    {EAnalyticsFlags::AppMetrica, "AppMetrica"},
    {EAnalyticsFlags::AppsFlyer, "AppsFlyer"},
    {EAnalyticsFlags::Firebase, "Firebase"},
    {EAnalyticsFlags::AdJust, "AdJust"},
    {EAnalyticsFlags::Appodeal, "Appodeal"},
    {EAnalyticsFlags::ALL, "ALL"},
};
}  // namespace

// The parameter selects the overload by type, and its value is ignored.
const ::Vantor::EnumNames<EAnalyticsFlags>& EnumTable(EAnalyticsFlags) {
    static const ::Vantor::EnumNames<EAnalyticsFlags> table{kNames};
    return table;
}

}  // namespace Vantor::Analytics
