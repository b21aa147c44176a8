/*
 * Pairs each EAchievementType value with its own spelling in one table, built on the first call
 * and shared by reference afterwards; the argument only selects the overload.
 */
#include "meta/EAchievementType.h"

namespace Vantor {

const ::Vantor::EnumNames<EAchievementType>& EnumTable(EAchievementType) {
    static constexpr ::Vantor::EnumNames<EAchievementType>::Entry entries[] = {
        {EAchievementType::none, "none"},
        {EAchievementType::daily, "daily"},
        {EAchievementType::achievement, "achievement"},
        {EAchievementType::keys, "keys"},
    };
    static const ::Vantor::EnumNames<EAchievementType> table{entries};
    return table;
}

}  // namespace Vantor
