#pragma once
// Holder of an enum value as a signed or unsigned 64-bit number, after the enum's underlying type.
#include <cstdint>
#include <optional>
#include <type_traits>

namespace Vantor::Extensions {

struct EnumValue {
    std::optional<int64_t> Signed;
    std::optional<uint64_t> Unsigned;

    template <typename T>
    static EnumValue Of(T value) {
        static_assert(std::is_enum_v<T>, "Value provided is not an enumerated type!");
        using U = std::underlying_type_t<T>;
        EnumValue v;
        if constexpr (std::is_same_v<U, uint64_t> || std::is_same_v<U, int64_t>)
            v.Unsigned = static_cast<uint64_t>(static_cast<U>(value));
        else
            v.Signed = static_cast<int64_t>(static_cast<U>(value));
        return v;
    }
};

}  // namespace Vantor::Extensions
