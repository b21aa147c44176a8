#pragma once
// Text converters of remote values: int, float, bool and text.
#include <string>
#include <string_view>
#include <type_traits>

#include "services/EValueType.h"

namespace Vantor::RemoteConfigs {

class RemoteConfigConverters {
public:
    // Surrounding white space allowed; anything else, or no digits, gives 0.
    static int IntFromString(std::string_view text);
    static std::string IntToString(int value);
    // A text that does not parse gives 0.
    static float FloatFromString(std::string_view text);
    static std::string FloatToString(float value);
    // "true"/"false" in any case, white space allowed; anything else gives false.
    static bool BoolFromString(std::string_view text);
    static std::string BoolToString(bool value);

    template <typename T>
    static T FromString(const std::string& text);

    template <typename T>
    static constexpr EValueType GetConverterType() {
        if constexpr (std::is_same_v<T, int>) return EValueType::Int;
        else if constexpr (std::is_same_v<T, float>) return EValueType::Float;
        else if constexpr (std::is_same_v<T, bool>) return EValueType::Bool;
        else return EValueType::String;
    }
};

template <>
inline int RemoteConfigConverters::FromString<int>(const std::string& text) { return IntFromString(text); }
template <>
inline float RemoteConfigConverters::FromString<float>(const std::string& text) { return FloatFromString(text); }
template <>
inline bool RemoteConfigConverters::FromString<bool>(const std::string& text) { return BoolFromString(text); }
template <>
inline std::string RemoteConfigConverters::FromString<std::string>(const std::string& text) { return text; }

}  // namespace Vantor::RemoteConfigs
