/*
 * Supplies the name table for EHintState; the unnamed parameter of EnumTable only picks the
 * overload by type, and its value is ignored.
 */
#include "gameplay/screen/EHintState.h"

namespace Vantor::Words {

namespace {
// A new enumerator needs its own row here.
constexpr ::Vantor::EnumNames<EHintState>::Entry kNames[] = {
    {EHintState::NONE, "NONE"},         {EHintState::CAN_USE, "CAN_USE"},
    {EHintState::CANNOT_USE, "CANNOT_USE"}, {EHintState::LOCKED, "LOCKED"},
    {EHintState::HAS_COUNT, "HAS_COUNT"}, {EHintState::NO_COUNT, "NO_COUNT"},
    {EHintState::CAN_BUY, "CAN_BUY"},   {EHintState::CANNOT_BUY, "CANNOT_BUY"},
};
}  // namespace

const ::Vantor::EnumNames<EHintState>& EnumTable(EHintState) {
    static const ::Vantor::EnumNames<EHintState> table{kNames};
    return table;
}

}  // namespace Vantor::Words
