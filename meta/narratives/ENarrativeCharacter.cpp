/*
 * Pairs each speaking character with the text of its enumerator, the text that the localization
 * key of its display name is built from.
 */
#include "meta/narratives/ENarrativeCharacter.h"

namespace Vantor::Narratives {

const ::Vantor::EnumNames<ENarrativeCharacter>& EnumTable(ENarrativeCharacter) {
    static constexpr ::Vantor::EnumNames<ENarrativeCharacter>::Entry entries[] = {
        {ENarrativeCharacter::None, "None"},
        {ENarrativeCharacter::Traveler, "Traveler"},
    };
    static const ::Vantor::EnumNames<ENarrativeCharacter> table{entries};
    return table;
}

}  // namespace Vantor::Narratives
