/*
 * Holds the name of each ELocationType member in one table, built on the first EnumTable call; the
 * unnamed argument only selects the overload.
 */
#include "puzzle/ELocationType.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<ELocationType>::Entry kNames[] = {
    {ELocationType::None, "None"},
    {ELocationType::Simple, "Simple"},
    {ELocationType::FreeGame, "FreeGame"},
};
}  // namespace

const ::Vantor::EnumNames<ELocationType>& EnumTable(ELocationType) {
    static const ::Vantor::EnumNames<ELocationType> table{kNames};
    return table;
}

}  // namespace Vantor::Words
