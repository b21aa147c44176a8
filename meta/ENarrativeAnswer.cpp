/*
 * Keeps the names of the ENarrativeAnswer values in one static table, which each call returns by
 * reference; the argument picks the overload, not an entry.
 */
#include "meta/ENarrativeAnswer.h"

namespace Vantor {

const ::Vantor::EnumNames<ENarrativeAnswer>& EnumTable(ENarrativeAnswer) {
    static constexpr ::Vantor::EnumNames<ENarrativeAnswer>::Entry entries[] = {
        {ENarrativeAnswer::NO, "NO"},
        {ENarrativeAnswer::YES, "YES"},
        {ENarrativeAnswer::LATER, "LATER"},
    };
    static const ::Vantor::EnumNames<ENarrativeAnswer> table{entries};
    return table;
}

}  // namespace Vantor
