/*
 * Supplies the table that pairs each flying letter type with its name, chosen by argument type
 * alone.
 */
#include "gameplay/wheel/EFlyingLetterType.h"

namespace Vantor::Words {

const ::Vantor::EnumNames<EFlyingLetterType>& EnumTable(EFlyingLetterType) {
    static constexpr ::Vantor::EnumNames<EFlyingLetterType>::Entry entries[] = {
        {EFlyingLetterType::EXTRA, "EXTRA"},
        {EFlyingLetterType::SPLASH, "SPLASH"},
        {EFlyingLetterType::SWEET, "SWEET"},
    };
    // Built once, on the first call; a new type needs an entry above.
    static const ::Vantor::EnumNames<EFlyingLetterType> table{entries};
    return table;
}

}  // namespace Vantor::Words
