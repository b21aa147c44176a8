#pragma once
// Conversions between text-keyed dictionaries; values that are none are dropped.
#include <string>
#include <utility>
#include <vector>

#include "foundation/AnyValue.h"

namespace Vantor {

class StringDictionaryExtensions {
public:
    using StringMap = std::vector<std::pair<std::string, std::string>>;

    static StringMap ToStringString(const AnyValueMap& dictionary);
    static AnyValueMap ToStringObject(const StringMap& dictionary);
};

}  // namespace Vantor
