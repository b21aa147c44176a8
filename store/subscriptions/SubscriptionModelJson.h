#pragma once
// Reading helpers of the subscription placement texts: enums by number or member name, texts
// that may be written as numbers, optional fields. A wrong type throws (the caller logs it and
// drops the whole list).
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/EnumNames.h"

namespace Vantor::Screens::Subscriptions {

class SubscriptionModelJson {
public:
    using Json = nlohmann::ordered_json;

    // The field as text (numbers written out), none when absent or null.
    static std::optional<std::string> OptionalText(const Json& row, const char* key) {
        const auto found = row.find(key);
        if (found == row.end() || found->is_null()) return std::nullopt;
        if (found->is_string()) return found->get<std::string>();
        if (found->is_number()) return found->dump();
        throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    }

    static std::string Text(const Json& row, const char* key) { return OptionalText(row, key).value_or(""); }

    template <typename E>
    static E Enum(const Json& value) {
        E out{};
        if (value.is_number_integer()) return static_cast<E>(value.get<long long>());
        if (value.is_string() && EnumTable(E{}).ParseNameOrNumber(value.get<std::string>(), out)) return out;
        throw std::invalid_argument("unknown value " + value.dump());
    }

    // The enum field, none when absent or null.
    template <typename E>
    static std::optional<E> OptionalEnum(const Json& row, const char* key) {
        const auto found = row.find(key);
        if (found == row.end() || found->is_null()) return std::nullopt;
        return Enum<E>(*found);
    }
};

}  // namespace Vantor::Screens::Subscriptions
