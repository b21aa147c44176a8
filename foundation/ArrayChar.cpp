/*
 * Converts between a JSON text and a list of code points by way of UTF-32, so a letter of several
 * UTF-8 bytes is still one element.
 */
#include "foundation/ArrayChar.h"

#include "foundation/UnicodeText.h"

namespace Vantor {

std::optional<std::vector<char32_t>> ArrayChar::Read(const nlohmann::json& token) const {
    if (!token.is_string()) return std::nullopt;
    std::u32string text = UnicodeText::ToU32(token.get_ref<const std::string&>());
    if (toUpper) text = UnicodeText::ToUpper(text);
    return std::vector<char32_t>(text.begin(), text.end());
}

nlohmann::json ArrayChar::Write(const std::optional<std::vector<char32_t>>& value) const {
    // None becomes JSON null, which Read turns back into none.
    if (!value) return nullptr;
    return UnicodeText::ToUtf8(std::u32string(value->begin(), value->end()));
}

}  // namespace Vantor
