// Remote value converters: reading with fallbacks, wire forms, converter kinds, and empty or
// missing items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "services/RemoteConfig.h"
#include "services/RemoteConfigConverters.h"

using namespace Vantor::RemoteConfigs;
using C = RemoteConfigConverters;

namespace {

// The cast to a reference throws std::bad_cast if the converter for the kind does not produce T,
// so a wrong pairing fails the test instead of reading garbage. The local keeps the converter
// alive during the call.
template <typename T>
T Read(EValueType type, const std::string& text) {
    const auto converter = C::GetConverter(type);
    return dynamic_cast<const C::IGenericValueConverter<T>&>(*converter).FromString(text);
}

}  // namespace

TEST(RemoteConvertersTest, TextsReadAsTheirTypeOrTheConvertersFallback) {
    struct IntCase {
        const char* text;
        int value;
    };
    // Spaces around the number and one sign are accepted. The whole text must be a number, so
    // "12abc" gives 0 and not 12, and 2147483648, one above the largest 32-bit int, gives 0
    // instead of wrapping.
    for (const IntCase& c : {IntCase{"42", 42}, {"  -7 ", -7}, {"+3", 3}, {"12abc", 0}, {"", 0}, {"1.5", 0},
                             {"2147483648", 0}, {"++1", 0}})
        EXPECT_EQ(Read<int>(EValueType::Int, c.text), c.value) << c.text;

    struct BoolCase {
        const char* text;
        bool value;
    };
    // Only the word true, in any letter case, reads as true; "1" and "yes" do not.
    for (const BoolCase& c : {BoolCase{"true", true}, {"TRUE", true}, {" False ", false}, {"1", false}, {"yes", false},
                              {"", false}})
        EXPECT_EQ(Read<bool>(EValueType::Bool, c.text), c.value) << c.text;

    struct FloatCase {
        const char* text;
        float value;
    };
    // A comma is not taken as a decimal separator: "1,5" gives 0 and not 1 or 1.5.
    for (const FloatCase& c : {FloatCase{"0.25", 0.25f}, {" -2.5 ", -2.5f}, {"1,5", 0.0f}, {"x", 0.0f}})
        EXPECT_FLOAT_EQ(Read<float>(EValueType::Float, c.text), c.value) << c.text;

    struct ColorCase {
        const char* text;
        engine::Color value;
    };
    // Eight digits are red, green, blue and alpha, so 80 at the end is alpha 128; with six digits
    // the alpha is left at its default. A missing # or a digit outside hex gives white.
    for (const ColorCase& c : {ColorCase{"#FF000080", engine::Color::FromBytes(255, 0, 0, 128)},
                               {"#00FF00", engine::Color::FromBytes(0, 255, 0)},
                               {"FF0000FF", engine::Color::White()},
                               {"#GG0000FF", engine::Color::White()},
                               {"", engine::Color::White()}})
        EXPECT_EQ(Read<engine::Color>(EValueType::Color, c.text), c.value) << c.text;

    // Texts are not trimmed, unlike numbers and booleans.
    EXPECT_EQ(Read<std::string>(EValueType::String, " as is "), " as is ");
}

TEST(RemoteConvertersTest, ValuesAreWrittenInTheirWireForm) {
    EXPECT_EQ(C::IntValueConverter().ToString(-12), "-12");
    EXPECT_EQ(C::BoolValueConverter().ToString(true), "true");
    EXPECT_EQ(C::FloatValueConverter().ToString(0.5f), "0.5");
    // Two upper-case hex digits per byte, padded with zero: 1, 2, 255, 16 become 01, 02, FF, 10.
    EXPECT_EQ(C::ColorValueConverter().ToString(engine::Color::FromBytes(1, 2, 255, 16)), "#0102FF10");
    // Written texts read back as the same value.
    EXPECT_EQ(C::ColorValueConverter().FromString(C::ColorValueConverter().ToString(engine::Color::FromBytes(9, 8, 7, 6))),
              engine::Color::FromBytes(9, 8, 7, 6));
}

TEST(RemoteConvertersTest, TypesMapToConverterKindsAndBack) {
    static_assert(C::GetConverterType<int>() == EValueType::Int);
    static_assert(C::GetConverterType<float>() == EValueType::Float);
    static_assert(C::GetConverterType<bool>() == EValueType::Bool);
    static_assert(C::GetConverterType<engine::Color>() == EValueType::Color);
    static_assert(C::GetConverterType<std::string>() == EValueType::String);
    // double has no converter kind of its own and falls back to text; it is not treated as Float.
    static_assert(C::GetConverterType<double>() == EValueType::String);
    EXPECT_NE(dynamic_cast<C::IntValueConverter*>(C::GetConverter<int>().get()), nullptr);
    EXPECT_NE(dynamic_cast<C::ColorValueConverter*>(C::GetConverter(EValueType::Color).get()), nullptr);
    // An unknown kind gives the text converter.
    EXPECT_NE(dynamic_cast<C::StringValueConverter*>(C::GetConverter(static_cast<EValueType>(77)).get()), nullptr);
}

TEST(RemoteConfigStoreTest, AnEmptyItemReadsAsTheFallbackAndAMissingOneAsTheCodeDefault) {
    engine::testing::World world;
    RemoteConfig store;
    // Nothing is stored for the key, so the caller's 9 comes back.
    EXPECT_EQ(store.GetValue<int>(ERemoteConfigKey::start_coins_count, 9), 9);
    store.SetValue(ERemoteConfigKey::start_coins_count, "");
    // An empty text counts as a stored item: the int converter turns it into its own fallback 0,
    // and the caller's 9 is not used.
    EXPECT_EQ(store.GetValue<int>(ERemoteConfigKey::start_coins_count, 9), 0);
    store.SetValue(ERemoteConfigKey::leaderboard_enable, true);
    store.SetValue(ERemoteConfigKey::special_levels_live_max, 4);
    // A value stored as a bool can be read as a string, because the store hands out its wire text.
    EXPECT_EQ(store.GetValue<std::string>(ERemoteConfigKey::leaderboard_enable, ""), "true");
    EXPECT_EQ(store.GetValue<int>(ERemoteConfigKey::special_levels_live_max, 0), 4);
}
