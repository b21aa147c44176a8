/*
 * Names the EGameBooster values in one lazily built table; the pairs are written out because the
 * numbers have gaps (0, 2, 101, 102) and cannot serve as positions.
 */
#include "meta/EGameBooster.h"

namespace Vantor {

const ::Vantor::EnumNames<EGameBooster>& EnumTable(EGameBooster) {
    static constexpr ::Vantor::EnumNames<EGameBooster>::Entry entries[] = {
        {EGameBooster::NONE, "NONE"},
        {EGameBooster::NO_ADS, "NO_ADS"},
        {EGameBooster::LUCKY_WHEEL_COINS, "LUCKY_WHEEL_COINS"},
        {EGameBooster::LUCKY_WHEEL_ENERGY, "LUCKY_WHEEL_ENERGY"},
    };
    static const ::Vantor::EnumNames<EGameBooster> table{entries};
    return table;
}

}  // namespace Vantor
