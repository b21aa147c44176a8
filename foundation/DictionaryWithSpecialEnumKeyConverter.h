#pragma once
// JSON converter (read only): an object whose keys are numbers or enum member names (any case)
// to a dictionary keyed by the enum. Keys that are neither are skipped; two keys naming the same
// member make the read fail.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/EnumNames.h"

namespace Vantor {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename TEnum>
class DictionaryWithSpecialEnumKeyConverter {
public:
    static constexpr bool CanRead() { return true; }
    static constexpr bool CanWrite() { return false; }

    static bool TryToEnum(const std::string& key, TEnum& value) {
        return EnumTable(TEnum{}).ParseNameOrNumber(key, value, true);
    }

    // Throws JsonReadError on a duplicate member; value conversion errors propagate as the
    // JSON reader's own exceptions.
    template <typename V>
    static std::optional<std::map<TEnum, V>> Read(const nlohmann::json& token) {
        if (token.is_null()) return std::nullopt;
        if (!token.is_object()) throw JsonReadError("expected a JSON object with enum keys");
        std::map<TEnum, V> result;
        for (auto it = token.begin(); it != token.end(); ++it) {
            TEnum key{};
            if (!TryToEnum(it.key(), key)) continue;
            V value = it.value().template get<V>();
            if (!result.emplace(key, std::move(value)).second)
                throw JsonReadError("duplicate enum key: " + it.key());
        }
        return result;
    }

    template <typename V>
    static nlohmann::json Write(const std::map<TEnum, V>&) {
        throw JsonReadError("DictionaryWithSpecialEnumKeyConverter cannot write");
    }
};

}  // namespace Vantor
