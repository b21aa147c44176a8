/*
 * Supplies the table that pairs each TargetState value with its text, built on the first call and
 * shared afterwards.
 */
#include "foundation/ui/MultiButtonTarget.h"

namespace Vantor::UI {

// The unnamed argument only selects this overload by its enum type; its value is ignored.
const ::Vantor::EnumNames<MultiButtonTarget::TargetState>& EnumTable(MultiButtonTarget::TargetState) {
    using E = MultiButtonTarget::TargetState;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {{E::Normal, "Normal"},
                                                               {E::Highlighted, "Highlighted"},
                                                               {E::Pressed, "Pressed"},
                                                               {E::Selected, "Selected"},
                                                               {E::Disabled, "Disabled"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

}  // namespace Vantor::UI
