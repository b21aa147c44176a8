#pragma once
// Text converters of remote values: int, float, bool, colour and text. Every read converts the
// stored text again; a text that does not convert gives the converter's fallback.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "services/EValueType.h"

namespace Vantor::RemoteConfigs {

class RemoteConfigConverters {
public:
    class IValueConverter {
    public:
        virtual ~IValueConverter() = default;
    };

    template <typename T>
    class IGenericValueConverter : public IValueConverter {
    public:
        virtual T FromString(const std::string& text) const = 0;
        virtual std::string ToString(const T& value) const = 0;
    };

    class IntValueConverter : public IGenericValueConverter<int> {
    public:
        int FromString(const std::string& text) const override { return IntFromString(text); }
        std::string ToString(const int& value) const override { return IntToString(value); }
    };
    class FloatValueConverter : public IGenericValueConverter<float> {
    public:
        float FromString(const std::string& text) const override { return FloatFromString(text); }
        std::string ToString(const float& value) const override { return FloatToString(value); }
    };
    class BoolValueConverter : public IGenericValueConverter<bool> {
    public:
        bool FromString(const std::string& text) const override { return BoolFromString(text); }
        std::string ToString(const bool& value) const override { return BoolToString(value); }
    };
    class ColorValueConverter : public IGenericValueConverter<engine::Color> {
    public:
        engine::Color FromString(const std::string& text) const override { return ColorFromString(text); }
        std::string ToString(const engine::Color& value) const override { return ColorToString(value); }
    };
    class StringValueConverter : public IGenericValueConverter<std::string> {
    public:
        std::string FromString(const std::string& text) const override { return text; }
        std::string ToString(const std::string& value) const override { return value; }
    };

    // Surrounding white space allowed; anything else, or no digits, gives 0.
    static int IntFromString(std::string_view text);
    static std::string IntToString(int value);
    // A text that does not parse gives 0; written culture-invariantly.
    static float FloatFromString(std::string_view text);
    static std::string FloatToString(float value);
    // "true"/"false" in any case, white space allowed; anything else gives false.
    static bool BoolFromString(std::string_view text);
    static std::string BoolToString(bool value);
    // "#RRGGBBAA" (what the engine's colour parser reads); anything else gives opaque white.
    static engine::Color ColorFromString(std::string_view text);
    static std::string ColorToString(const engine::Color& value);

    // int -> Int, float -> Float, bool -> Bool, colour -> Color, any other type -> String.
    template <typename T>
    static constexpr EValueType GetConverterType() {
        if constexpr (std::is_same_v<T, int>) return EValueType::Int;
        else if constexpr (std::is_same_v<T, float>) return EValueType::Float;
        else if constexpr (std::is_same_v<T, bool>) return EValueType::Bool;
        else if constexpr (std::is_same_v<T, engine::Color>) return EValueType::Color;
        else return EValueType::String;
    }

    // A new converter of that kind; any other value gives the text converter.
    static std::unique_ptr<IValueConverter> GetConverter(EValueType valueType);

    // The converter for T; for T without a converter of its own, the text converter.
    template <typename T>
    static std::unique_ptr<IValueConverter> GetConverter() {
        return GetConverter(GetConverterType<T>());
    }

    // The stored text converted by the converter of T.
    template <typename T>
    static T FromString(const std::string& text);
};

template <>
inline int RemoteConfigConverters::FromString<int>(const std::string& text) { return IntFromString(text); }
template <>
inline float RemoteConfigConverters::FromString<float>(const std::string& text) { return FloatFromString(text); }
template <>
inline bool RemoteConfigConverters::FromString<bool>(const std::string& text) { return BoolFromString(text); }
template <>
inline engine::Color RemoteConfigConverters::FromString<engine::Color>(const std::string& text) {
    return ColorFromString(text);
}
template <>
inline std::string RemoteConfigConverters::FromString<std::string>(const std::string& text) { return text; }

}  // namespace Vantor::RemoteConfigs
