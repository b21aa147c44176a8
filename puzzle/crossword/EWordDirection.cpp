/*
 * Gives the word directions their names, through one table that is built on the first call and
 * then shared.
 */
#include "puzzle/crossword/EWordDirection.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<EWordDirection>::Entry kNames[] = {
    {EWordDirection::Horizontal, "Horizontal"},
    {EWordDirection::Vertical, "Vertical"},
};
} // namespace

const ::Vantor::EnumNames<EWordDirection>& EnumTable(EWordDirection)
{
    static const ::Vantor::EnumNames<EWordDirection> table{kNames};
    return table;
}

} // namespace Vantor::Words
