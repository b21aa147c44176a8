#pragma once
// Name table of an enum: the wire form (saved keys, analytics names, JSON) of each member.
// Each enum declares `const EnumNames<E>& EnumTable(E)` next to it (found by argument-dependent
// lookup), plus `ToString(e)` and `TryParse(text, e)` written with the helpers below.
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantor {

template <typename E>
class EnumNames {
public:
    struct Entry {
        E value;
        std::string_view name;
    };

    constexpr explicit EnumNames(std::span<const Entry> entries) : _entries(entries) {}

    std::span<const Entry> Entries() const { return _entries; }

    // The member's name; an unnamed value prints as its number.
    std::string Name(E value) const {
        for (const auto& e : _entries)
            if (e.value == value) return std::string(e.name);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    bool Has(E value) const {
        for (const auto& e : _entries)
            if (e.value == value) return true;
        return false;
    }

    // Exact member name (or, with ignoreCase, the first member whose name matches in ASCII case).
    bool ParseName(std::string_view text, E& out, bool ignoreCase = false) const {
        for (const auto& e : _entries) {
            if (ignoreCase ? EqualsIgnoreCase(e.name, text) : e.name == text) {
                out = e.value;
                return true;
            }
        }
        return false;
    }

    // A whole number (any value of the underlying type, named or not) or a member name.
    bool ParseNameOrNumber(std::string_view text, E& out, bool ignoreCase = false) const {
        long long number = 0;
        if (ParseWholeNumber(text, number)) {
            out = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
            return true;
        }
        return ParseName(text, out, ignoreCase);
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            if (x != y) return false;
        }
        return true;
    }

    // A 32-bit whole number with an optional sign.
    static bool ParseWholeNumber(std::string_view text, long long& out) {
        if (text.empty()) return false;
        std::string_view digits = text;
        if (digits.front() == '+') {
            digits.remove_prefix(1);
            if (!digits.empty() && digits.front() == '-') return false;
        }
        int32_t value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) return false;
        out = value;
        return true;
    }

private:
    std::span<const Entry> _entries;
};

}  // namespace Vantor

// Declares ToString/TryParse/EnumTable for an enum in the current namespace.
#define VANTOR_ENUM_NAMES(E)                                 \
    const ::Vantor::EnumNames<E>& EnumTable(E);              \
    inline std::string ToString(E value) { return EnumTable(E{}).Name(value); } \
    inline bool TryParse(std::string_view text, E& out) { return EnumTable(E{}).ParseName(text, out); }
