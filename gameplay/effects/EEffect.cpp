/*
 * Pairs the EEffect values with their names in one table, built on the first call and shared by
 * later ones.
 */
#include "gameplay/effects/EEffect.h"

namespace Vantor::Words {

const ::Vantor::EnumNames<EEffect>& EnumTable(EEffect) {
    static constexpr ::Vantor::EnumNames<EEffect>::Entry entries[] = {
        {EEffect::NONE, "NONE"},
        {EEffect::COINS_2, "COINS_2"},
        {EEffect::COINS_3, "COINS_3"},
    };
    static const ::Vantor::EnumNames<EEffect> table{entries};
    return table;
}

}  // namespace Vantor::Words
