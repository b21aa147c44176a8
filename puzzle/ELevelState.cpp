/*
 * Supplies the table of names for level and location states, built on first use and shared
 * afterwards.
 */
#include "puzzle/ELevelState.h"

namespace Vantor::Words {

namespace {
// The values are 0, 2 and 3, so 1 has no name.
constexpr ::Vantor::EnumNames<ELevelState>::Entry kNames[] = {
    {ELevelState::Locked, "Locked"},
    {ELevelState::Current, "Current"},
    {ELevelState::Completed, "Completed"},
};
}  // namespace

const ::Vantor::EnumNames<ELevelState>& EnumTable(ELevelState) {
    static const ::Vantor::EnumNames<ELevelState> table{kNames};
    return table;
}

}  // namespace Vantor::Words
