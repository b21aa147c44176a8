/*
 * Converts level types to and from text using two tables: one with the member names and one with
 * the spelling of level files. Writing for a file uses the second alone, while reading accepts
 * both.
 */
#include "puzzle/ELevelType.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<ELevelType>::Entry kNames[] = {
    {ELevelType::None, "None"},
    {ELevelType::Plain, "Plain"},
    {ELevelType::Cross, "Cross"},
    {ELevelType::SpecialItems, "SpecialItems"},
    {ELevelType::SpecialScore, "SpecialScore"},
    {ELevelType::SpecialFood, "SpecialFood"},
};
constexpr ::Vantor::EnumNames<ELevelType>::Entry kFileNames[] = {
    {ELevelType::None, ""},
    {ELevelType::Plain, "PLAIN"},
    {ELevelType::Cross, "CROSS"},
    {ELevelType::SpecialItems, "SPECIAL_ITEMS"},
    {ELevelType::SpecialScore, "SPECIAL_SCORE"},
    {ELevelType::SpecialFood, "SPECIAL_FOOD"},
};
const ::Vantor::EnumNames<ELevelType>& FileTable() {
    static const ::Vantor::EnumNames<ELevelType> table{kFileNames};
    return table;
}
}  // namespace

const ::Vantor::EnumNames<ELevelType>& EnumTable(ELevelType) {
    static const ::Vantor::EnumNames<ELevelType> table{kNames};
    return table;
}

std::string LevelTypeFileName(ELevelType value) { return FileTable().Name(value); }

// The file spelling and numbers are tried first, then the member names: "special_items" matches in
// the first table, "SpecialItems" only in the second, and both give SpecialItems.
bool TryParseLevelType(std::string_view text, ELevelType& out) {
    return FileTable().ParseNameOrNumber(text, out, true) || EnumTable(ELevelType{}).ParseName(text, out, true);
}

}  // namespace Vantor::Words
