#pragma once
// Time, money and JSON message texts, Base64 and small text edits.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

class StringTools {
public:
    // The three-per-em space between the parts of a time text.
    static constexpr std::string_view TimeSeparator = "\u2004";

    static std::string FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                std::string_view mLabel, std::string_view sLabel);
    static std::string FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                std::string_view mLabel);
    static std::string FloatTimeToHoursFormat(float seconds, std::string_view hLabel);
    static std::string FloatTimeTo24hClockFormat(float seconds);

    // How a whole number is written: digits in groups parted by a separator.
    struct NumberFormat {
        std::string NumberGroupSeparator = ",";
        int NumberGroupSize = 3;  // 0: no grouping
        std::string NegativeSign = "-";

        std::string Format(long long number) const;
    };
    // Money: no decimals, groups of three parted by one space (a million reads "1 000 000").
    static const NumberFormat IntMoneyToStringNumberFormat;

    static std::string IntMoneyToString(int money);
    static bool StringMoneyToInt(std::string_view money, int& result);

    static std::string JSONDeserializeError(std::string_view src, std::string_view key);
    static std::string JSONKeyNotFoundError(std::string_view src, std::string_view key);
    static std::string StringDictionaryToJSON(const std::vector<std::pair<std::string, std::string>>& parameters);

    static std::string Base64Encode(std::string_view plainText);
    // Throws std::invalid_argument for text that is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);

    static std::string ToPerfectString(float f);

    // Indices count letters (code points), not bytes.
    static std::string ReplacePart(std::string_view str, size_t startInd, std::string_view newStr);
    static std::string ReplaceChar(std::string_view str, size_t startInd, char32_t ch);
    static std::string ReplaceChar(std::string_view str, size_t startInd, std::string_view letter);

    struct TimeParts {
        long long days = 0;
        int hours = 0, minutes = 0, seconds = 0;
    };
    static TimeParts SplitTime(float seconds);
};

}  // namespace Vantor
