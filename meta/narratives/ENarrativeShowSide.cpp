/*
 * Pairs each entry side with its enumerator's text in one table that is built on the first call
 * and shared by later ones.
 */
#include "meta/narratives/ENarrativeShowSide.h"

namespace Vantor::Narratives {

const ::Vantor::EnumNames<ENarrativeShowSide>& EnumTable(ENarrativeShowSide) {
    static constexpr ::Vantor::EnumNames<ENarrativeShowSide>::Entry entries[] = {
        {ENarrativeShowSide::FROM_LEFT, "FROM_LEFT"},
        {ENarrativeShowSide::FROM_RIGHT, "FROM_RIGHT"},
        {ENarrativeShowSide::FROM_CENTER, "FROM_CENTER"},
    };
    static const ::Vantor::EnumNames<ENarrativeShowSide> table{entries};
    return table;
}

}  // namespace Vantor::Narratives
