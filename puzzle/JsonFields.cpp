/*
 * Reads typed fields from a JSON object under one convention: a missing key leaves the output
 * untouched, a value of the wrong type throws JsonReadError, and the output is assigned only once
 * the conversion has succeeded. Null empties texts, arrays and optionals, but is an error for
 * plain integers and booleans. Callers can therefore set defaults first and read over them.
 */
#include "puzzle/JsonFields.h"
#include <fmt/format.h>
#include "foundation/UnicodeText.h"

namespace Vantor::Words {

namespace {
// The result refers to the text inside the JSON value, so it must not be used after that value is
// gone.
const std::string& Text(const nlohmann::json& value, std::string_view key) {
    if (!value.is_string()) JsonFields::Fail(key, value, "a text");
    return value.get_ref<const std::string&>();
}

template <typename T, typename Convert>
void ReadArray(const nlohmann::json& object, std::string_view key, std::vector<T>& out, Convert convert) {
    const nlohmann::json* value = JsonFields::Find(object, key);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_array()) JsonFields::Fail(key, *value, "an array");
    // Elements are gathered in a local vector, so one bad element throws and leaves the output as
    // it was. A null element is such an error for the converters used here, unlike a null in place
    // of the whole array.
    std::vector<T> items;
    items.reserve(value->size());
    for (const auto& element : *value) items.push_back(convert(element));
    out = std::move(items);
}
}  // namespace

const nlohmann::json* JsonFields::Find(const nlohmann::json& object, std::string_view key) {
    // A value that is not an object is treated as having no fields; RequireObject is the check
    // that rejects it.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void JsonFields::RequireObject(const nlohmann::json& value, std::string_view what) {
    if (!value.is_object())
        throw JsonReadError(fmt::format("Expected an object for {}, got {}", what, value.type_name()));
}

void JsonFields::Fail(std::string_view key, const nlohmann::json& value, std::string_view expected) {
    throw JsonReadError(fmt::format("Error converting value {} to {}. Key '{}'", value.dump(), expected, key));
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, int& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    // A number written as 5.0 is a floating-point value to the JSON library and is rejected.
    if (!value->is_number_integer()) Fail(key, *value, "an integer");
    const auto number = value->get<long long>();
    // Checked at 64 bits before narrowing: 3000000000 is above INT32_MAX, so it throws instead of
    // becoming a different number.
    if (number < INT32_MIN || number > INT32_MAX) Fail(key, *value, "a 32-bit integer");
    out = static_cast<int>(number);
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, bool& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    if (!value->is_boolean()) Fail(key, *value, "a boolean");
    out = value->get<bool>();
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::string& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    out = value->is_null() ? std::string() : Text(*value, key);
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::optional<int>& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    int number = 0;
    Read(object, key, number);
    out = number;
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::u32string& out) {
    std::string text;
    const nlohmann::json* value = Find(object, key);
    // Needed although the inner Read checks too: that one would leave the local text empty, and
    // the output would then be overwritten with it.
    if (!value) return;
    Read(object, key, text);
    out = UnicodeText::ToU32(text);
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::vector<std::string>& out) {
    ReadArray(object, key, out, [key](const nlohmann::json& e) { return Text(e, key); });
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::vector<std::u32string>& out) {
    ReadArray(object, key, out, [key](const nlohmann::json& e) { return UnicodeText::ToU32(Text(e, key)); });
}

void JsonFields::Read(const nlohmann::json& object, std::string_view key, std::vector<char32_t>& out) {
    ReadArray(object, key, out, [key](const nlohmann::json& e) {
        const std::u32string letter = UnicodeText::ToU32(Text(e, key));
        // Counted after conversion to UTF-32, so a letter that takes two bytes in UTF-8 passes,
        // while an empty text or "ab" fails.
        if (letter.size() != 1) Fail(key, e, "a one-character text");
        return letter.front();
    });
}

}  // namespace Vantor::Words
