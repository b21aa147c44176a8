/*
 * Pairs each cell item kind with its name in one static table, which callers reach by overload on
 * the enum type, whatever the value passed.
 */
#include "gameplay/ECellItemId.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<ECellItemId>::Entry kNames[] = {
    {ECellItemId::PRESENT_BOX, "PRESENT_BOX"},
    {ECellItemId::BUMBLEBEE, "BUMBLEBEE"},
    {ECellItemId::FOOD, "FOOD"},
    {ECellItemId::FOOD_BAD, "FOOD_BAD"},
};
}  // namespace

const ::Vantor::EnumNames<ECellItemId>& EnumTable(ECellItemId) {
    static const ::Vantor::EnumNames<ECellItemId> table{kNames};
    return table;
}

}  // namespace Vantor::Words
