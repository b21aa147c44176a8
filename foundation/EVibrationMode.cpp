/*
 * Supplies the EVibrationMode name table for conversion to and from text.
 */
#include "foundation/EVibrationMode.h"

namespace Vantor {

const ::Vantor::EnumNames<EVibrationMode>& EnumTable(EVibrationMode) {
    // Names are mixed case here and TryParse compares exactly, so "Light" parses but "LIGHT" does
    // not.
    static constexpr ::Vantor::EnumNames<EVibrationMode>::Entry entries[] = {
        {EVibrationMode::None, "None"},
        {EVibrationMode::Light, "Light"},
        {EVibrationMode::Medium, "Medium"},
        {EVibrationMode::Heavy, "Heavy"},
        {EVibrationMode::Success, "Success"},
        {EVibrationMode::Warning, "Warning"},
        {EVibrationMode::Error, "Error"},
        {EVibrationMode::Selection, "Selection"},
    };
    static const ::Vantor::EnumNames<EVibrationMode> table{entries};
    return table;
}

}  // namespace Vantor
