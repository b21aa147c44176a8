/*
 * Supplies the table that links inventory item values to their text names, for writing and reading
 * them as text. Entry order matters where two names share a value: 102 is written as
 * "DEV_WORD_RANDOM" because that entry stands before "DEV_GAME_ITEM". A new enum member needs its
 * own entry here to have a name.
 */
#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

namespace {
// DEV_GAME_ITEM shares its value with DEV_WORD_RANDOM; the first name wins when writing.
constexpr ::Vantor::EnumNames<EInventoryItem>::Entry kNames[] = {
    {EInventoryItem::NONE, "NONE"},
    {EInventoryItem::COINS, "COINS"},
    {EInventoryItem::NO_ADS, "NO_ADS"},
    {EInventoryItem::LETTER_NEXT, "LETTER_NEXT"},
    {EInventoryItem::LETTER_NEXT_ALL_CELLS, "LETTER_NEXT_ALL_CELLS"},
    {EInventoryItem::LETTER_RANDOM, "LETTER_RANDOM"},
    {EInventoryItem::LETTER_RANDOM_ALL_CELLS, "LETTER_RANDOM_ALL_CELLS"},
    {EInventoryItem::LETTER_SELECT, "LETTER_SELECT"},
    {EInventoryItem::LETTER_NEXT_SPECIAL, "LETTER_NEXT_SPECIAL"},
    {EInventoryItem::LETTERS_OF_WORDS, "LETTERS_OF_WORDS"},
    {EInventoryItem::WORD_NEXT, "WORD_NEXT"},
    {EInventoryItem::WORD_RANDOM, "WORD_RANDOM"},
    {EInventoryItem::WORD_SELECT, "WORD_SELECT"},
    {EInventoryItem::DAILY_SPIN, "DAILY_SPIN"},
    {EInventoryItem::TOVIN_HINT, "TOVIN_HINT"},
    {EInventoryItem::SPECIAL_LIFE, "SPECIAL_LIFE"},
    {EInventoryItem::SPECIAL_GAME_ITEM, "SPECIAL_GAME_ITEM"},
    {EInventoryItem::DEV_WORD_NEXT, "DEV_WORD_NEXT"},
    {EInventoryItem::DEV_WORD_RANDOM, "DEV_WORD_RANDOM"},
    {EInventoryItem::DEV_GAME_ITEM, "DEV_GAME_ITEM"},
};
}  // namespace

// The argument's value is ignored; its type alone picks this overload among the enums' tables.
const ::Vantor::EnumNames<EInventoryItem>& EnumTable(EInventoryItem) {
    // Built on the first call, which also avoids depending on the initialization order of other
    // source files.
    static const ::Vantor::EnumNames<EInventoryItem> table{kNames};
    return table;
}

}  // namespace Vantor::Words
