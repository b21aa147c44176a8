#pragma once
// A loosely typed value (text, bool or number) as carried by parameter maps, and its text form.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vantor {

using AnyValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double>;

// Entries in insertion order.
using AnyValueMap = std::vector<std::pair<std::string, AnyValue>>;

// Culture-invariant text form: numbers with '.', booleans "True"/"False", none as "".
std::string ToText(const AnyValue& value);

}  // namespace Vantor
