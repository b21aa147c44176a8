// Text helpers: Unicode case and broken bytes, list and letter parsing, enum-keyed dictionaries,
// time, money, JSON and Base64 texts.
#include <gtest/gtest.h>

#include <map>

#include "foundation/ArrayChar.h"
#include "foundation/ArrayString.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"
#include "foundation/StringDictionaryExtensions.h"
#include "foundation/StringTools.h"
#include "foundation/UnicodeText.h"
#include "puzzle/EInventoryItem.h"

using namespace Vantor;
using nlohmann::json;

namespace {
// Converted to std::string so that the expected texts can be joined with +. Building them from the
// separator itself keeps the expectations right if the separator changes.
const std::string S(StringTools::TimeSeparator);
}

// Upper-casing maps letter by letter and never lengthens a word: "straße" keeps its ß instead of
// becoming "STRASSE". Text that is already upper case comes back unchanged, and "i" becomes the
// plain Latin "I" rather than the dotted Turkish capital.
TEST(UnicodeText, UpperCasesCyrillicAndLatinInvariantly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ёжик", "ЁЖИК"}, {"йод", "ЙОД"}, {"привет мир", "ПРИВЕТ МИР"}, {"straße", "STRAßE"},
        {"abc xyz", "ABC XYZ"}, {"café", "CAFÉ"}, {"ЁЙ", "ЁЙ"}, {"i", "I"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(UnicodeText::ToUpper(in), out) << in;
    EXPECT_EQ(UnicodeText::ToLower("ЁЖИК Й"), "ёжик й");
}

TEST(UnicodeText, DecodesBrokenBytesAsReplacementCharacter) {
    // 0xD0 opens a two-byte sequence, and here the text ends before the second byte. The lone lead
    // byte becomes one U+FFFD, and the letter before it survives.
    EXPECT_EQ(UnicodeText::ToU32("a\xD0"), (std::u32string{U'a', U'\uFFFD'}));
    // The literal is split in two because a hex escape takes every hex digit that follows. Written
    // as one piece, the "b" would be read as part of the escape.
    EXPECT_EQ(UnicodeText::ToU32("\xFF" "b"), (std::u32string{U'\uFFFD', U'b'}));
    // The tree takes four bytes in UTF-8 but a single char32_t, so the round trip covers code
    // points above U+FFFF as well as two-byte Cyrillic.
    EXPECT_EQ(UnicodeText::ToUtf8(UnicodeText::ToU32("ёлка 🌲")), "ёлка 🌲");
}

TEST(ArrayString, SplitsTrimsUpperCasesAndDropsBlankItems) {
    const ArrayString converter;
    // Spaces around an item are trimmed, and the empty item between the two commas is dropped, so
    // four pieces give three words.
    EXPECT_EQ(converter.Read(json("cat, Dog ,,mouse")), (std::vector<std::string>{"CAT", "DOG", "MOUSE"}));
    EXPECT_EQ(converter.Read(json("a,b")), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(converter.Read(json("ёж, йод")), (std::vector<std::string>{"ЁЖ", "ЙОД"}));
    // Any string, even an empty or blank one, reads as a list, here with no items. Only JSON that
    // is not a string gives nullopt, so callers can tell "no words" from "wrong type".
    EXPECT_EQ(converter.Read(json("")), std::vector<std::string>{});
    EXPECT_EQ(converter.Read(json(" , ")), std::vector<std::string>{});
    EXPECT_EQ(converter.Read(json(5)), std::nullopt);
    EXPECT_EQ(converter.Read(json(nullptr)), std::nullopt);
    // A separator passed to the constructor replaces the comma, which then is an ordinary
    // character inside an item: "b,c" stays together.
    EXPECT_EQ(ArrayString(';').Read(json("a;b,c")), (std::vector<std::string>{"A", "B,C"}));
    EXPECT_EQ(converter.Write(std::vector<std::string>{"A", "B"}), json("A,B"));
    // A missing list is written as JSON null, which Read turns back into nullopt.
    EXPECT_EQ(converter.Write(std::nullopt), json(nullptr));
}

TEST(ArrayChar, ReadsLettersWithOptionalUpperCasing) {
    EXPECT_EQ(ArrayChar(true).Read(json("abc")), (std::vector<char32_t>{U'A', U'B', U'C'}));
    // Letters are counted as code points, not bytes: this text is four bytes long and yields two
    // entries.
    EXPECT_EQ(ArrayChar(true).Read(json("ёй")), (std::vector<char32_t>{U'Ё', U'Й'}));
    EXPECT_EQ(ArrayChar().Read(json("aB")), (std::vector<char32_t>{U'a', U'B'}));
    // Only a string is accepted as the source; a JSON array, even an empty one, gives nullopt
    // instead of an empty list.
    EXPECT_EQ(ArrayChar().Read(json::array()), std::nullopt);
    EXPECT_EQ(ArrayChar().Write(std::vector<char32_t>{U'Ж', U'a'}), json("Жa"));
}

TEST(DictionaryWithSpecialEnumKeyConverter, ReadsNumbersAndNamesAndFailsOnDuplicates) {
    using Words::EInventoryItem;
    using Converter = DictionaryWithSpecialEnumKeyConverter<EInventoryItem>;
    // "2" is matched by number and "Coins" by name regardless of case. The unknown name is skipped
    // without failing the read, while the number 999 is kept as a cast value, so four entries give
    // three.
    const auto read = Converter::Read<int>(json::parse(R"({"2": 5, "Coins": 7, "unknown": 1, "999": 3})"));
    // The lines below dereference the optional, so the case must stop here if the read gave
    // nothing.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(EInventoryItem::NO_ADS), 5);
    EXPECT_EQ(read->at(EInventoryItem::COINS), 7);
    EXPECT_EQ(read->at(static_cast<EInventoryItem>(999)), 3);
    EXPECT_EQ(read->size(), 3u);
    // "1" and "coins" are two spellings of the same key. The read throws instead of letting one
    // value silently replace the other.
    EXPECT_THROW(Converter::Read<int>(json::parse(R"({"1": 5, "coins": 7})")), JsonReadError);
    EXPECT_EQ(Converter::Read<int>(json(nullptr)), std::nullopt);
    EXPECT_FALSE(Converter::CanWrite());
}

TEST(StringTools, TimeTexts) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Parts that are zero at the front are left out, so no days
    // appear here, and 65 seconds below start with the minutes.
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(3725, "d", "h", "m", "s"), "1h" + S + "2m" + S + "5s");
    // With a seconds label given, zero time has no part to show and the text is empty. Compare the
    // call without that label below, which still gives "0m".
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(0, "d", "h", "m", "s"), "");
    // 90061 = 86400 + 3600 + 60 + 1. Once days are shown, the seconds are left out, so the last
    // second does not appear.
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(90061, "d", "h", "m", "s"), "1d" + S + "1h" + S + "1m");
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(65, "d", "h", "m", "s"), "1m" + S + "5s");
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(5, "d", "h", "m", "s"), "5s");
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(30, "d", "h", "m"), "0m");
    EXPECT_EQ(StringTools::FloatTimeTo24hTextFormat(3725, "d", "h", "m"), "1h" + S + "2m");
    // The hours are those within the day: 90061 seconds are 25 hours in total, but the text says
    // "1h" and the full day is not shown.
    EXPECT_EQ(StringTools::FloatTimeToHoursFormat(90061, "h"), "1h");
    // The clock form always keeps minutes, unpadded when they come first. Parts after the first
    // are padded to two digits, and with a day in front the hours are padded too.
    EXPECT_EQ(StringTools::FloatTimeTo24hClockFormat(59), "0:59");
    EXPECT_EQ(StringTools::FloatTimeTo24hClockFormat(3725), "1:02:05");
    EXPECT_EQ(StringTools::FloatTimeTo24hClockFormat(90061), "1" + S + "01:01:01");
}

// Digits are grouped in threes from the right, and the minus sign does not count as a digit: -1500
// becomes "-1 500".
TEST(StringTools, MoneyTexts) {
    const std::vector<std::pair<int, std::string>> cases = {
        {999, "999"}, {1000, "1 000"}, {1000000, "1 000 000"}, {12345, "12 345"}, {0, "0"}, {-1500, "-1 500"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(StringTools::IntMoneyToString(money), text);
    // The money format itself, and other groupings of the same writer.
    EXPECT_EQ(StringTools::IntMoneyToStringNumberFormat.Format(-2147483648LL), "-2 147 483 648");
    // A group size of two also counts from the right, so the odd digit stands alone in front: 1,
    // 23, 45, 67.
    EXPECT_EQ((StringTools::NumberFormat{".", 2, "-"}.Format(1234567)), "1.23.45.67");
    // A group size of 0 turns grouping off, and the separator is then never written.
    EXPECT_EQ((StringTools::NumberFormat{",", 0, "-"}.Format(-1234567)), "-1234567");
    int result = -1;
    // Parsing gathers the digits and passes over everything else, so the space inside the number
    // and the word after it do no harm.
    EXPECT_TRUE(StringTools::StringMoneyToInt("12 345 coins", result));
    EXPECT_EQ(result, 12345);
    // The minus sign is skipped like any other non-digit, so the result is 7. Reading is therefore
    // not the reverse of IntMoneyToString for negative amounts.
    EXPECT_TRUE(StringTools::StringMoneyToInt("-7", result));
    EXPECT_EQ(result, 7);
    // A text without digits returns false and still writes to the output, replacing the 7 from the
    // call before with 0.
    EXPECT_FALSE(StringTools::StringMoneyToInt("no digits", result));
    EXPECT_EQ(result, 0);
    // Eleven nines exceed the largest 32-bit int, 2147483647, and the call reports failure.
    EXPECT_FALSE(StringTools::StringMoneyToInt("99999999999", result));
}

TEST(StringTools, JsonTextsAndBase64) {
    // An empty key selects the message about the root; a key that is given is named at the end of
    // the message.
    EXPECT_EQ(StringTools::JSONDeserializeError("levels", ""), "JSON levels root deserialize failed");
    EXPECT_EQ(StringTools::JSONDeserializeError("levels", "words"), "JSON levels key deserialize failed: words");
    EXPECT_EQ(StringTools::JSONKeyNotFoundError("levels", "words"), "JSON levels key not found: words");
    // An empty dictionary gives an empty text, not "{}".
    EXPECT_EQ(StringTools::StringDictionaryToJSON({}), "");
    // Entries keep the order in which they were given, "b" before "a", and quotes inside a value
    // are escaped.
    EXPECT_EQ(StringTools::StringDictionaryToJSON({{"b", "say \"hi\""}, {"a", "1"}}), R"({"b":"say \"hi\"","a":"1"})");
    // Lengths of zero to three bytes cover each padding case; the Cyrillic word adds bytes above
    // 0x7F.
    for (const std::string text : {"", "f", "fo", "foo", "ёлка"})
        EXPECT_EQ(StringTools::Base64Decode(StringTools::Base64Encode(text)), text);
    // The first three bytes fill "Zm9v"; the fourth stands alone and needs two padding signs.
    EXPECT_EQ(StringTools::Base64Encode("foob"), "Zm9vYg==");
    EXPECT_THROW(StringTools::Base64Decode("Zm9v!"), std::invalid_argument);
    // Input must come in full groups of four characters; missing padding is refused, not filled
    // in.
    EXPECT_THROW(StringTools::Base64Decode("Zm9"), std::invalid_argument);
}

TEST(StringTools, PerfectNumbersAndReplacements) {
    // Values are rounded to two decimals and trailing zeros are dropped, so 0.999 becomes "1".
    // 0.005f gives "0" because the nearest float lies just below 0.005.
    const std::vector<std::pair<float, std::string>> cases = {
        {2.5f, "2.5"}, {3.14159f, "3.14"}, {0.999f, "1"}, {0.005f, "0"}, {4.0f, "4"}, {0.25f, "0.25"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(StringTools::ToPerfectString(value), text) << value;
    // Positions count letters, not bytes, and the new text overwrites as many letters as it has:
    // "ЫЫ" replaces "ОМ", so the length stays five.
    EXPECT_EQ(StringTools::ReplacePart("ДОМИК", 1, "ЫЫ"), "ДЫЫИК");
    EXPECT_EQ(StringTools::ReplaceChar("кот", 0, U'К'), "Кот");
    // ReplaceChar takes out exactly one letter, whatever the length of the new text, so the word
    // can grow: "т" becomes "ты".
    EXPECT_EQ(StringTools::ReplaceChar("кот", 2, "ты"), "коты");
}

TEST(StringDictionaryExtensions, DropsValuesThatAreNoneAndWritesTexts) {
    // The monostate entry stands for a value that is none. It is dropped with its key, which is
    // why "c" is absent from the result.
    const AnyValueMap source = {{"a", 1}, {"b", true}, {"c", std::monostate{}}, {"d", std::string("x")}, {"e", 1.5f}};
    const auto strings = StringDictionaryExtensions::ToStringString(source);
    // A boolean is written as "True" with a capital letter, not in the JSON form.
    EXPECT_EQ(strings, (StringDictionaryExtensions::StringMap{{"a", "1"}, {"b", "True"}, {"d", "x"}, {"e", "1.5"}}));
    EXPECT_EQ(StringDictionaryExtensions::ToStringObject(strings).size(), 4u);
}
