/*
 * Supplies the ELanguage name table, built on the first EnumTable call and shared by later ones,
 * for converting both ways.
 */
#include "foundation/ELanguage.h"

namespace Vantor {

namespace {
constexpr ::Vantor::EnumNames<ELanguage>::Entry kNames[] = {
    {ELanguage::None, "None"},
    {ELanguage::Russian, "Russian"},
    {ELanguage::English, "English"},
};
}  // namespace

const ::Vantor::EnumNames<ELanguage>& EnumTable(ELanguage) {
    static const ::Vantor::EnumNames<ELanguage> table{kNames};
    return table;
}

}  // namespace Vantor
