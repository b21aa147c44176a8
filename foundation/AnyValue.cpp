/*
 * Turns a variant into text with one visitor overload per alternative, so a value is not converted
 * to another type first: a bool gives "True" and not "1".
 */
#include "foundation/AnyValue.h"

#include <fmt/format.h>

namespace Vantor {

std::string ToText(const AnyValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // fmt writes the shortest digits that read back as the same number: 0.1f gives "0.1".
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Vantor
