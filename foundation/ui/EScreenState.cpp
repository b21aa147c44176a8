/*
 * Maps the five show and hide states to their upper-case names through one table, built on the
 * first call and returned by reference.
 */
#include "foundation/ui/EScreenState.h"

namespace Vantor::UI {

const ::Vantor::EnumNames<EScreenState>& EnumTable(EScreenState) {
    static constexpr ::Vantor::EnumNames<EScreenState>::Entry entries[] = {
        {EScreenState::NONE, "NONE"},
        {EScreenState::CLOSE, "CLOSE"},
        {EScreenState::CLOSING, "CLOSING"},
        {EScreenState::OPEN, "OPEN"},
        {EScreenState::OPENING, "OPENING"},
    };
    static const ::Vantor::EnumNames<EScreenState> table{entries};
    return table;
}

}  // namespace Vantor::UI
