/*
 * Splits a delimited JSON text into cleaned words and joins words again with the same delimiter.
 * With the default comma, "a, b,,c" reads as A, B, C and is written back as "A,B,C".
 */
#include "foundation/ArrayString.h"

#include "foundation/UnicodeText.h"

namespace Vantor {

std::optional<std::vector<std::string>> ArrayString::Read(const nlohmann::json& token) const {
    if (!token.is_string()) return std::nullopt;
    const std::string& text = token.get_ref<const std::string&>();
    std::vector<std::string> items;
    size_t start = 0;
    // `<=` admits one empty piece after a trailing delimiter, which is then dropped; the last
    // piece sets start to size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) end = text.size();
        const std::string item = UnicodeText::Trim(std::string_view(text).substr(start, end - start));
        if (!item.empty()) items.push_back(UnicodeText::ToUpper(item));
        start = end + 1;
    }
    return items;
}

nlohmann::json ArrayString::Write(const std::optional<std::vector<std::string>>& value) const {
    if (!value) return nullptr;
    std::string out;
    for (size_t i = 0; i < value->size(); ++i) {
        if (i > 0) out.push_back(delimiter);
        out += (*value)[i];
    }
    return out;
}

}  // namespace Vantor
