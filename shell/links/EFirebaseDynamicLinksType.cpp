/*
 * Holds the one table that pairs each link kind with its name, used to read the kind from a link's
 * text.
 */
#include "shell/links/EFirebaseDynamicLinksType.h"

namespace Vantor {

// The parameter only selects the overload. A new enumerator needs an entry here too, or
// ParseType's Has check refuses it.
const ::Vantor::EnumNames<EFirebaseDynamicLinksType>& EnumTable(EFirebaseDynamicLinksType) {
    static constexpr ::Vantor::EnumNames<EFirebaseDynamicLinksType>::Entry entries[] = {
        {EFirebaseDynamicLinksType::NONE, "NONE"},
        {EFirebaseDynamicLinksType::BONUS, "BONUS"},
        {EFirebaseDynamicLinksType::OPEN_LOCATION, "OPEN_LOCATION"},
        {EFirebaseDynamicLinksType::MAIL_SUPPORT, "MAIL_SUPPORT"},
        {EFirebaseDynamicLinksType::SET_CAMPAIGN, "SET_CAMPAIGN"},
        {EFirebaseDynamicLinksType::SET_BALANCE, "SET_BALANCE"},
        {EFirebaseDynamicLinksType::CLEAR_DATA, "CLEAR_DATA"},
        {EFirebaseDynamicLinksType::DEV, "DEV"},
        {EFirebaseDynamicLinksType::LEVEL_COMPLETE, "LEVEL_COMPLETE"},
    };
    static const ::Vantor::EnumNames<EFirebaseDynamicLinksType> table{entries};
    return table;
}

}  // namespace Vantor
