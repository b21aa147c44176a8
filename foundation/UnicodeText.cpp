/*
 * Converts between UTF-8 bytes and code points, and does case mapping, trimming and counting on
 * the code points. The UTF-8 forms of ToUpper, ToLower and Trim decode with ToU32, work on code
 * points and encode again with ToUtf8, so malformed input comes back with U+FFFD in it. Case
 * mapping turns one code point into one: ranges tell the blocks apart, then a fixed distance or a
 * step to the neighbour in a pair gives the result. No state is kept.
 */
#include "foundation/UnicodeText.h"

namespace Vantor {

// The lead byte tells how many continuation bytes follow and supplies the top bits; a continuation
// adds six more. E2 82 AC starts as 2, becomes 0x82 and then 0x20AC, the euro sign.
std::u32string UnicodeText::ToU32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte, or a lead of F8 and above, costs one byte and yields one
            // replacement.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte needed sits at i + extra. A lone C3 gives 0 + 1 >= 1 and is replaced
        // before anything past the end is read.
        if (i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skipping just the lead lets the byte that broke the sequence be read afresh: C3 41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The limits are the largest values that 7, 11, 16 and 21 payload bits are used for. U+00E9 takes
// two bytes: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
std::string UnicodeText::ToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x110000) {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Values above U+10FFFF become the three UTF-8 bytes of U+FFFD.
        out += "\xEF\xBF\xBD";
    }
    return out;
}

std::string UnicodeText::ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += ToUtf8(c);
    return out;
}

char32_t UnicodeText::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1
    // This letter's capital lies outside Latin-1, so the shift by 32 cannot reach it.
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149) {
        // Latin Extended-A pairs: even upper, odd lower (with the 0x139..0x148 and 0x179..0x17E shifts)
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        // Capitals are even here, so 0x101 gives 0x100 while 0x100 stays as it is.
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma, 0x3C2, is left alone: 32 below it is 0x3A2, which is no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                 // Cyrillic а..я (й included)
    if (c >= 0x450 && c <= 0x45F) return c - 80;                 // ѐ..џ (ё included)
    if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
        // In this stretch the capitals are odd, so 0x4C2 gives 0x4C1; the partner of 0x4CF lies
        // apart from it, at 0x4C0.
        if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x4CF) return 0x4C0;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

// Mirrors ToUpper with the parity tests turned round: 0x100 gives 0x101, and 0x139 gives 0x13A.
// The dotted capital I, 0x130, is excluded because its neighbour 0x131 is the dotless i, a
// different letter.
char32_t UnicodeText::ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149) {
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
        if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x4C0) return 0x4CF;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

std::u32string UnicodeText::ToUpper(std::u32string_view text) {
    std::u32string out(text);
    for (auto& c : out) c = ToUpper(c);
    return out;
}

std::string UnicodeText::ToUpper(std::string_view utf8) { return ToUtf8(ToUpper(ToU32(utf8))); }

std::string UnicodeText::ToLower(std::string_view utf8) {
    std::u32string t = ToU32(utf8);
    for (auto& c : t) c = ToLower(c);
    return ToUtf8(t);
}

bool UnicodeText::IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The two bounds close in from either end; on all-blank text b reaches e and the result is empty.
std::u32string UnicodeText::Trim(std::u32string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsWhiteSpace(text[b])) ++b;
    while (e > b && IsWhiteSpace(text[e - 1])) --e;
    return std::u32string(text.substr(b, e - b));
}

std::string UnicodeText::Trim(std::string_view utf8) { return ToUtf8(Trim(ToU32(utf8))); }

// Decodes the whole text to count it, and a replaced byte counts as one.
size_t UnicodeText::Length(std::string_view utf8) { return ToU32(utf8).size(); }

}  // namespace Vantor
