/*
 * Links the animal values to their text names in one table; a new enumerator needs its own row in
 * kNames to have a name.
 */
#include "puzzle/modes/ESpecialFoodAnimal.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<ESpecialFoodAnimal>::Entry kNames[] = {
    {ESpecialFoodAnimal::NONE, "NONE"},       {ESpecialFoodAnimal::PANDA, "PANDA"},
    {ESpecialFoodAnimal::GIRAFFE, "GIRAFFE"}, {ESpecialFoodAnimal::FISH, "FISH"},
    {ESpecialFoodAnimal::ELEPHANT, "ELEPHANT"}, {ESpecialFoodAnimal::CAT, "CAT"},
    {ESpecialFoodAnimal::MONKEY, "MONKEY"},   {ESpecialFoodAnimal::LION, "LION"},
};
}  // namespace

// The unnamed argument only selects this overload by its type; the table is built on the first
// call.
const ::Vantor::EnumNames<ESpecialFoodAnimal>& EnumTable(ESpecialFoodAnimal) {
    static const ::Vantor::EnumNames<ESpecialFoodAnimal> table{kNames};
    return table;
}

}  // namespace Vantor::Words
