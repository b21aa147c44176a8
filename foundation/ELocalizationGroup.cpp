/*
 * Supplies the ELocalizationGroup name table; lookups compare values instead of indexing, so the
 * gaps between 1, 3 and 6 do no harm.
 */
#include "foundation/ELocalizationGroup.h"

namespace Vantor {

namespace {
constexpr ::Vantor::EnumNames<ELocalizationGroup>::Entry kNames[] = {
    {ELocalizationGroup::Default, "Default"},
    {ELocalizationGroup::Narrative, "Narrative"},
    {ELocalizationGroup::Tasks, "Tasks"},
    {ELocalizationGroup::IAP, "IAP"},
};
}  // namespace

const ::Vantor::EnumNames<ELocalizationGroup>& EnumTable(ELocalizationGroup) {
    static const ::Vantor::EnumNames<ELocalizationGroup> table{kNames};
    return table;
}

}  // namespace Vantor
