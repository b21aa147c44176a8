/*
 * Pairs each converter kind with its name in one table, built on first use and then shared; the
 * unnamed argument only picks the overload by its type.
 */
#include "services/EValueType.h"

namespace Vantor::RemoteConfigs {

namespace {
constexpr ::Vantor::EnumNames<EValueType>::Entry kNames[] = {
    {EValueType::String, "String"},
    {EValueType::Int, "Int"},
    {EValueType::Float, "Float"},
    {EValueType::Bool, "Bool"},
    {EValueType::Color, "Color"},
};
}  // namespace

const ::Vantor::EnumNames<EValueType>& EnumTable(EValueType) {
    static const ::Vantor::EnumNames<EValueType> table{kNames};
    return table;
}

}  // namespace Vantor::RemoteConfigs
