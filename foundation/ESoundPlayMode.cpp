/*
 * Supplies the ESoundPlayMode name table, whose static entries stay alive for the span that the
 * table holds.
 */
#include "foundation/ESoundPlayMode.h"

namespace Vantor {

const ::Vantor::EnumNames<ESoundPlayMode>& EnumTable(ESoundPlayMode) {
    static constexpr ::Vantor::EnumNames<ESoundPlayMode>::Entry entries[] = {
        {ESoundPlayMode::ONE, "ONE"},
        {ESoundPlayMode::LOOP, "LOOP"},
    };
    static const ::Vantor::EnumNames<ESoundPlayMode> table{entries};
    return table;
}

}  // namespace Vantor
