/*
 * Supplies the name table of EChestState, made once on first use; the unnamed parameter is there
 * only so overload resolution finds this function.
 */
#include "meta/EChestState.h"

namespace Vantor {

const ::Vantor::EnumNames<EChestState>& EnumTable(EChestState) {
    static constexpr ::Vantor::EnumNames<EChestState>::Entry entries[] = {
        {EChestState::CLOSE, "CLOSE"},
        {EChestState::IDLE, "IDLE"},
        {EChestState::HIDE, "HIDE"},
        {EChestState::OPEN, "OPEN"},
    };
    static const ::Vantor::EnumNames<EChestState> table{entries};
    return table;
}

}  // namespace Vantor
