#pragma once
// UTF-8 / UTF-32 conversions and culture-invariant case mapping (Latin, Latin-1, Greek, Cyrillic).
#include <string>
#include <string_view>

namespace Vantor {

class UnicodeText {
public:
    // Invalid bytes decode as U+FFFD.
    static std::u32string ToU32(std::string_view utf8);
    static std::string ToUtf8(std::u32string_view text);
    static std::string ToUtf8(char32_t letter);

    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
    static std::u32string ToUpper(std::u32string_view text);
    static std::string ToUpper(std::string_view utf8);
    static std::string ToLower(std::string_view utf8);

    static bool IsWhiteSpace(char32_t c);
    static std::u32string Trim(std::u32string_view text);
    static std::string Trim(std::string_view utf8);

    // Number of code points.
    static size_t Length(std::string_view utf8);
};

}  // namespace Vantor
