/*
 * Pairs the enumerators with their text, so that reading an item from JSON can turn a type name
 * into its value.
 */
#include "meta/luckywheel/ELuckyWheelItemType.h"

namespace Vantor::Screens::LuckyWheel {

const ::Vantor::EnumNames<ELuckyWheelItemType>& EnumTable(ELuckyWheelItemType) {
    static constexpr ::Vantor::EnumNames<ELuckyWheelItemType>::Entry entries[] = {
        {ELuckyWheelItemType::None, "None"},
        {ELuckyWheelItemType::Gold, "Gold"},
        {ELuckyWheelItemType::Energy, "Energy"},
        {ELuckyWheelItemType::Respin, "Respin"},
        {ELuckyWheelItemType::Chest, "Chest"},
        {ELuckyWheelItemType::LETTER_SELECT, "LETTER_SELECT"},
        {ELuckyWheelItemType::LETTERS_OF_WORDS, "LETTERS_OF_WORDS"},
        {ELuckyWheelItemType::WORD_SELECT, "WORD_SELECT"},
    };
    // Function-local statics, so the returned reference stays valid for the whole run; a new
    // enumerator needs its own row above.
    static const ::Vantor::EnumNames<ELuckyWheelItemType> table{entries};
    return table;
}

}  // namespace Vantor::Screens::LuckyWheel
