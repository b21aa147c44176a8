/*
 * Holds the value-to-name table of EChestStyle, created once and returned by reference whatever
 * value is passed.
 */
#include "meta/EChestStyle.h"

namespace Vantor {

const ::Vantor::EnumNames<EChestStyle>& EnumTable(EChestStyle) {
    static constexpr ::Vantor::EnumNames<EChestStyle>::Entry entries[] = {
        {EChestStyle::NONE, "NONE"},
        {EChestStyle::GOLD, "GOLD"},
    };
    static const ::Vantor::EnumNames<EChestStyle> table{entries};
    return table;
}

}  // namespace Vantor
