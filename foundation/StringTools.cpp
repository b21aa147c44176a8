/*
 * Formats times, money and JSON messages, converts Base64 and edits text by letter. The time
 * formats share SplitTime and differ in the units they print, and the money format is one instance
 * of the general NumberFormat. The methods keep no state between calls. Bad input is reported in
 * different ways: StringMoneyToInt returns false, while Base64Decode and the replace methods
 * throw.
 */
#include "foundation/StringTools.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/UnicodeText.h"

namespace Vantor {

StringTools::TimeParts StringTools::SplitTime(float seconds) {
    // Rounding to milliseconds first absorbs float error: 1.9996 becomes 2000 ms and counts as 2
    // seconds, while 1.9 stays 1.
    const long long totalMs = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long totalSec = totalMs / 1000;  // truncates towards zero like a time span
    TimeParts t;
    // Each part is what the larger units leave over: 90061 seconds give 1 day, 1 hour, 1 minute
    // and 1 second.
    t.days = totalSec / 86400;
    t.hours = static_cast<int>((totalSec / 3600) % 24);
    t.minutes = static_cast<int>((totalSec / 60) % 60);
    t.seconds = static_cast<int>(totalSec % 60);
    return t;
}

// Starts at the largest unit above zero and keeps zeros after it, so 3600 gives 1 hour, 0 minutes
// and 0 seconds. From one day on the seconds are left out. Zero or negative time gives an empty
// text.
std::string StringTools::FloatTimeTo24hTextFormat(float seconds, std::string_view d, std::string_view h,
                                                  std::string_view m, std::string_view s) {
    const TimeParts t = SplitTime(seconds);
    const auto sep = TimeSeparator;
    if (t.days > 0) return fmt::format("{}{}{}{}{}{}{}{}", t.days, d, sep, t.hours, h, sep, t.minutes, m);
    if (t.hours > 0) return fmt::format("{}{}{}{}{}{}{}{}", t.hours, h, sep, t.minutes, m, sep, t.seconds, s);
    if (t.minutes > 0) return fmt::format("{}{}{}{}{}", t.minutes, m, sep, t.seconds, s);
    if (t.seconds > 0) return fmt::format("{}{}", t.seconds, s);
    return {};
}

// Without a seconds label the minutes are always printed last, so 45 seconds read as 0 minutes and
// not as an empty text.
std::string StringTools::FloatTimeTo24hTextFormat(float seconds, std::string_view d, std::string_view h,
                                                  std::string_view m) {
    const TimeParts t = SplitTime(seconds);
    const auto sep = TimeSeparator;
    if (t.days > 0) return fmt::format("{}{}{}{}{}{}{}{}", t.days, d, sep, t.hours, h, sep, t.minutes, m);
    if (t.hours > 0) return fmt::format("{}{}{}{}{}", t.hours, h, sep, t.minutes, m);
    return fmt::format("{}{}", t.minutes, m);
}

// Prints the hours left after whole days: 90000 seconds give 1, not 25.
std::string StringTools::FloatTimeToHoursFormat(float seconds, std::string_view hLabel) {
    return fmt::format("{}{}", SplitTime(seconds).hours, hLabel);
}

// The leading unit is not padded but the ones after it are: 65 seconds give "1:05" and 3661 give
// "1:01:01".
std::string StringTools::FloatTimeTo24hClockFormat(float seconds) {
    const TimeParts t = SplitTime(seconds);
    if (t.days > 0) return fmt::format("{}{}{:02}:{:02}:{:02}", t.days, TimeSeparator, t.hours, t.minutes, t.seconds);
    if (t.hours > 0) return fmt::format("{}:{:02}:{:02}", t.hours, t.minutes, t.seconds);
    return fmt::format("{}:{:02}", t.minutes, t.seconds);
}

const StringTools::NumberFormat StringTools::IntMoneyToStringNumberFormat{" ", 3, "-"};

std::string StringTools::NumberFormat::Format(long long number) const {
    // The sign is removed in unsigned arithmetic because the smallest long long has no positive
    // counterpart.
    const std::string digits = std::to_string(number < 0 ? -static_cast<unsigned long long>(number)
                                                         : static_cast<unsigned long long>(number));
    std::string out;
    const size_t group = NumberGroupSize > 0 ? static_cast<size_t>(NumberGroupSize) : digits.size();
    // The first group takes the leftover digits: 1234567 has a lead of 1, so separators go before
    // indices 1 and 4. With 123456 the lead is 0, and the i != 0 test prevents a separator at the
    // front. A group size of 0 makes one group of all the digits.
    const size_t lead = digits.size() % group;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && i >= lead && (i - lead) % group == 0) out += NumberGroupSeparator;
        out.push_back(digits[i]);
    }
    return number < 0 ? NegativeSign + out : out;
}

std::string StringTools::IntMoneyToString(int money) { return IntMoneyToStringNumberFormat.Format(money); }

// Keeps the ASCII digits and ignores everything else, so "1 000 000" gives 1000000, and a minus
// sign or decimal point is lost too. On failure the result is 0.
bool StringTools::StringMoneyToInt(std::string_view money, int& result) {
    result = 0;
    std::string digits;
    for (char c : money)
        if (c >= '0' && c <= '9') digits.push_back(c);
    if (digits.empty()) return false;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after every digit, so value can't overflow however long the text is.
        if (value > 2147483647LL) return false;
    }
    result = static_cast<int>(value);
    return true;
}

std::string StringTools::JSONDeserializeError(std::string_view src, std::string_view key) {
    if (key.empty()) return fmt::format("JSON {} root deserialize failed", src);
    return fmt::format("JSON {} key deserialize failed: {}", src, key);
}

std::string StringTools::JSONKeyNotFoundError(std::string_view src, std::string_view key) {
    return fmt::format("JSON {} key not found: {}", src, key);
}

// An empty list gives an empty text, not "{}". Pairs are written in the given order with repeated
// keys kept, and every value becomes a JSON string.
std::string StringTools::StringDictionaryToJSON(const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (parameters.empty()) return {};
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) out.push_back(',');
        first = false;
        // dump adds the quotes and escapes; it throws if the text is not valid UTF-8.
        out += nlohmann::json(key).dump();
        out.push_back(':');
        out += nlohmann::json(value).dump();
    }
    out.push_back('}');
    return out;
}

namespace {
// A character's position in this text is its six-bit value, for encoding and decoding alike.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Index(char c) {
    const auto pos = kBase64.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}
}  // namespace

std::string StringTools::Base64Encode(std::string_view text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        // The casts to unsigned char matter: a signed char above 127 would be sign-extended and
        // spoil the upper bits.
        const unsigned v = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                           static_cast<unsigned char>(text[i + 2]);
        out.push_back(kBase64[(v >> 18) & 63]);
        out.push_back(kBase64[(v >> 12) & 63]);
        out.push_back(kBase64[(v >> 6) & 63]);
        out.push_back(kBase64[v & 63]);
    }
    // One leftover byte gives two characters and "==", two give three and "=": "M" becomes "TQ==".
    const size_t rest = text.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(text[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(text[i + 1]) << 8;
        out.push_back(kBase64[(v >> 18) & 63]);
        out.push_back(kBase64[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kBase64[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string StringTools::Base64Decode(std::string_view data) {
    std::string clean;
    for (char c : data)
        if (!UnicodeText::IsWhiteSpace(static_cast<unsigned char>(c))) clean.push_back(c);
    // Checked after white space is dropped, so text broken into lines still decodes. Empty input
    // passes and gives an empty result.
    if (clean.size() % 4 != 0) throw std::invalid_argument("Invalid length for a Base64 text");
    std::string out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=') {
                // Padding may stand only in the last group of four, in its third or fourth place.
                if (i + 4 != clean.size() || k < 2) throw std::invalid_argument("Invalid Base64 padding");
                v[k] = 0;
                ++pad;
            } else {
                if (pad > 0) throw std::invalid_argument("Invalid Base64 padding");
                v[k] = Base64Index(c);
                if (v[k] < 0) throw std::invalid_argument("Invalid Base64 character");
            }
        }
        const unsigned bits = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        // Each '=' takes one byte off the output: "TQ==" has two and yields the single byte "M".
        out.push_back(static_cast<char>((bits >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<char>((bits >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<char>(bits & 0xFF));
    }
    return out;
}

namespace {
// Rounds to two decimals and prints the shortest form of the result ("2.5", "3.14", "1").
std::string TwoDecimals(float f) {
    const double rounded = std::round(static_cast<double>(f) * 100.0) / 100.0;
    std::string text = fmt::format("{:.2f}", rounded);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above, so "100.00" becomes "100." and then "100", keeping its own
    // zeros.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}
}  // namespace

std::string StringTools::ToPerfectString(float f) {
    const double whole = std::floor(static_cast<double>(f));
    // Values from 0 up to 1 are handled first, because the fmod below would otherwise divide by
    // zero.
    if (whole == 0.0) return f < 0.01f ? "0" : TwoDecimals(f);
    // For values from 1 up the remainder is the fraction, so 5.004 prints "5" and 5.25 goes on to
    // two decimals.
    if (std::fmod(static_cast<double>(f), whole) < 0.01) return fmt::format("{:.0f}", static_cast<double>(f));
    return TwoDecimals(f);
}

// Overwrites as many letters as newStr has, so the length in letters stays the same: "hello" with
// "EY" at 1 gives "hEYlo". The new text must fit completely, or the call throws.
std::string StringTools::ReplacePart(std::string_view str, size_t startInd, std::string_view newStr) {
    std::u32string text = UnicodeText::ToU32(str);
    const std::u32string insert = UnicodeText::ToU32(newStr);
    if (startInd > text.size() || startInd + insert.size() > text.size())
        throw std::out_of_range("StringTools::ReplacePart");
    text.replace(startInd, insert.size(), insert);
    return UnicodeText::ToUtf8(text);
}

std::string StringTools::ReplaceChar(std::string_view str, size_t startInd, char32_t ch) {
    return ReplaceChar(str, startInd, UnicodeText::ToUtf8(ch));
}

// Exactly one letter is replaced, but by the whole of the given text, so the length may change:
// "cat" with "oo" at 1 gives "coot", and an empty text removes the letter.
std::string StringTools::ReplaceChar(std::string_view str, size_t startInd, std::string_view letter) {
    std::u32string text = UnicodeText::ToU32(str);
    if (startInd >= text.size()) throw std::out_of_range("StringTools::ReplaceChar");
    text.replace(startInd, 1, UnicodeText::ToU32(letter));
    return UnicodeText::ToUtf8(text);
}

}  // namespace Vantor
