/*
 * Converts between typed and plain text pairs, keeping the order and any repeated keys; the way
 * back wraps each text as it is, without restoring the type it had before.
 */
#include "foundation/StringDictionaryExtensions.h"

namespace Vantor {

StringDictionaryExtensions::StringMap StringDictionaryExtensions::ToStringString(const AnyValueMap& dictionary) {
    StringMap result;
    for (const auto& [key, value] : dictionary) {
        if (std::holds_alternative<std::monostate>(value)) continue;
        result.emplace_back(key, ToText(value));
    }
    return result;
}

AnyValueMap StringDictionaryExtensions::ToStringObject(const StringMap& dictionary) {
    AnyValueMap result;
    for (const auto& [key, value] : dictionary) result.emplace_back(key, AnyValue{value});
    return result;
}

}  // namespace Vantor
