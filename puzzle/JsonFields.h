#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"

namespace Vantor::Words {

// Reading of keyed fields the way the game's JSON reader does it: an absent key (or null for
// nullable fields) keeps the current value; a value of the wrong kind throws JsonReadError
// naming the key.
class JsonFields {
public:
    static void Read(const nlohmann::json& object, std::string_view key, int& out);
    static void Read(const nlohmann::json& object, std::string_view key, bool& out);
    static void Read(const nlohmann::json& object, std::string_view key, std::string& out);
    static void Read(const nlohmann::json& object, std::string_view key, std::optional<int>& out);
    static void Read(const nlohmann::json& object, std::string_view key, std::u32string& out);
    static void Read(const nlohmann::json& object, std::string_view key, std::vector<std::string>& out);
    static void Read(const nlohmann::json& object, std::string_view key, std::vector<std::u32string>& out);
    // Each element a one-character text.
    static void Read(const nlohmann::json& object, std::string_view key, std::vector<char32_t>& out);

    // An enum as its number or as a name that `parse` accepts.
    template <typename E, typename Parse>
    static void ReadEnum(const nlohmann::json& object, std::string_view key, E& out, Parse parse) {
        const nlohmann::json* value = Find(object, key);
        if (!value || value->is_null()) return;
        if (value->is_number_integer()) {
            out = static_cast<E>(value->get<int>());
            return;
        }
        if (value->is_string() && parse(value->get_ref<const std::string&>(), out)) return;
        Fail(key, *value, "an enum value");
    }

    // The object's value under key, or null when the object is not an object or lacks it.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);
    // Throws unless the value is an object.
    static void RequireObject(const nlohmann::json& value, std::string_view what);
    [[noreturn]] static void Fail(std::string_view key, const nlohmann::json& value, std::string_view expected);
};

}  // namespace Vantor::Words
