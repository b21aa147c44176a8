/*
 * Maps the four dialog button values to their upper-case names, in one table that is built on the
 * first call and then shared by reference.
 */
#include "foundation/ui/EMessageDialogButton.h"

namespace Vantor::UI {

const ::Vantor::EnumNames<EMessageDialogButton>& EnumTable(EMessageDialogButton) {
    static constexpr ::Vantor::EnumNames<EMessageDialogButton>::Entry entries[] = {
        {EMessageDialogButton::CLOSE, "CLOSE"},
        {EMessageDialogButton::OK, "OK"},
        {EMessageDialogButton::CANCEL, "CANCEL"},
        {EMessageDialogButton::RETRY, "RETRY"},
    };
    static const ::Vantor::EnumNames<EMessageDialogButton> table{entries};
    return table;
}

}  // namespace Vantor::UI
