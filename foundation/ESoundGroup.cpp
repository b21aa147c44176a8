/*
 * Supplies the ESoundGroup name table used to turn groups into text and back.
 */
#include "foundation/ESoundGroup.h"

namespace Vantor {

const ::Vantor::EnumNames<ESoundGroup>& EnumTable(ESoundGroup) {
    // Static storage matters because the table keeps a span over these entries, not a copy; an
    // automatic array would leave it dangling after the first call.
    static constexpr ::Vantor::EnumNames<ESoundGroup>::Entry entries[] = {
        {ESoundGroup::NONE, "NONE"},
        {ESoundGroup::MUSIC, "MUSIC"},
        {ESoundGroup::MUSIC_MENU, "MUSIC_MENU"},
        {ESoundGroup::MUSIC_GAME, "MUSIC_GAME"},
        {ESoundGroup::POPUPS, "POPUPS"},
        {ESoundGroup::MESSAGES, "MESSAGES"},
        {ESoundGroup::BUTTONS, "BUTTONS"},
        {ESoundGroup::WORDS, "WORDS"},
        {ESoundGroup::WORDS_EXTRA, "WORDS_EXTRA"},
        {ESoundGroup::GAME_FIELD, "GAME_FIELD"},
        {ESoundGroup::LETTERS, "LETTERS"},
        {ESoundGroup::WHEEL, "WHEEL"},
    };
    static const ::Vantor::EnumNames<ESoundGroup> table{entries};
    return table;
}

}  // namespace Vantor
