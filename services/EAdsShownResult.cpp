/*
 * Supplies the text names of the ad results.
 */
#include "services/EAdsShownResult.h"

namespace Vantor {

// The argument matters only for its type, which picks this table among the EnumTable overloads.
const ::Vantor::EnumNames<EAdsShownResult>& EnumTable(EAdsShownResult) {
    static constexpr ::Vantor::EnumNames<EAdsShownResult>::Entry entries[] = {
        {EAdsShownResult::Unknown, "Unknown"},
        {EAdsShownResult::Shown, "Shown"},
        {EAdsShownResult::Skipped, "Skipped"},
        {EAdsShownResult::Failed, "Failed"},
    };
    static const ::Vantor::EnumNames<EAdsShownResult> table{entries};
    return table;
}

}  // namespace Vantor
