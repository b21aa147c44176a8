#pragma once
// The kinds of the game's deep links (the link's "type").
#include "foundation/EnumNames.h"

namespace Vantor {

enum class EFirebaseDynamicLinksType : int {
    NONE = 0,
    BONUS = 1,
    OPEN_LOCATION = 2,
    MAIL_SUPPORT = 3,
    SET_CAMPAIGN = 4,
    SET_BALANCE = 5,
    CLEAR_DATA = 6,
    DEV = 7,
    LEVEL_COMPLETE = 8,
};

VANTOR_ENUM_NAMES(EFirebaseDynamicLinksType)

}  // namespace Vantor
