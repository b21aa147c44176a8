/*
 * Converts configuration texts to typed values and back, with GetConverter choosing the converter
 * object for a value type. Text that cannot be read gives 0, false or white instead of an error,
 * so callers cannot tell it from a real value of that kind.
 */
#include "services/RemoteConfigConverters.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/UnicodeText.h"

namespace Vantor::RemoteConfigs {

namespace {
std::string Trimmed(std::string_view text) { return UnicodeText::Trim(text); }
}  // namespace

int RemoteConfigConverters::IntFromString(std::string_view text) {
    std::string t = Trimmed(text);
    std::string_view digits = t;
    // std::from_chars does not accept a leading plus, so one is removed by hand: "+5" gives 5 and
    // "++5" gives 0.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+') return 0;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up and fit an int: "12abc", "1.5" and "3000000000" all give 0.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
    return value;
}

std::string RemoteConfigConverters::IntToString(int value) { return std::to_string(value); }

float RemoteConfigConverters::FloatFromString(std::string_view text) {
    std::string t = Trimmed(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    float value = 0.0f;
    // Parsing ignores the locale: "1.5" is read everywhere, while "1,5" stops at the comma and
    // gives 0.
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return 0.0f;
    return value;
}

std::string RemoteConfigConverters::FloatToString(float value) { return fmt::format("{}", value); }

bool RemoteConfigConverters::BoolFromString(std::string_view text) {
    // Case and outer spaces do not matter, but "1" and "yes" are false.
    return UnicodeText::ToLower(Trimmed(text)) == "true";
}

std::string RemoteConfigConverters::BoolToString(bool value) { return value ? "true" : "false"; }

engine::Color RemoteConfigConverters::ColorFromString(std::string_view text) {
    engine::Color color = engine::Color::White();
    // The text is not trimmed, so a space before the # gives white.
    if (text.empty() || text.front() != '#' || !engine::Color::TryParseHtml(text, color)) return engine::Color::White();
    return color;
}

std::string RemoteConfigConverters::ColorToString(const engine::Color& value) { return "#" + value.ToHtml(); }

std::unique_ptr<RemoteConfigConverters::IValueConverter> RemoteConfigConverters::GetConverter(EValueType valueType) {
    switch (valueType) {
        case EValueType::Int: return std::make_unique<IntValueConverter>();
        case EValueType::Float: return std::make_unique<FloatValueConverter>();
        case EValueType::Bool: return std::make_unique<BoolValueConverter>();
        case EValueType::Color: return std::make_unique<ColorValueConverter>();
        case EValueType::String: break;
    }
    return std::make_unique<StringValueConverter>();
}

}  // namespace Vantor::RemoteConfigs
