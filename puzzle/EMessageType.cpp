/*
 * Pairs each EMessageType member with its name in one shared table, built on the first EnumTable
 * call.
 */
#include "puzzle/EMessageType.h"

namespace Vantor::Words {

namespace {
// GameStrings appends these member names to a translation key prefix, so they must match the
// stored keys.
constexpr ::Vantor::EnumNames<EMessageType>::Entry kNames[] = {
    {EMessageType::Undefined, "Undefined"},
    {EMessageType::AdsError, "AdsError"},
    {EMessageType::PurchaseError, "PurchaseError"},
    {EMessageType::LockedItem, "LockedItem"},
    {EMessageType::WordAlreadySolved, "WordAlreadySolved"},
    {EMessageType::EndGame, "EndGame"},
};
}  // namespace

const ::Vantor::EnumNames<EMessageType>& EnumTable(EMessageType) {
    static const ::Vantor::EnumNames<EMessageType> table{kNames};
    return table;
}

}  // namespace Vantor::Words
