/*
 * Works on enum values as bit masks by converting them to their underlying integers, combining
 * them and casting back. Has, Include and Remove hold the logic, and the other flag methods
 * forward to them. RandomEnum instead picks from the enum's name table.
 */
#pragma once
// Bit-flag operations on enums, and a uniformly chosen member.
#include <chrono>
#include <random>
#include <type_traits>

#include "foundation/EnumNames.h"

namespace Vantor::Extensions {

class EnumExtensions {
public:
    template <typename T>
    static bool Has(T value, T check) {
        // Every bit of check must be set: 6 has 2, but 6 does not have 3 because 6 & 3 is 2. A
        // check of 0 always succeeds.
        return (Bits(value) & Bits(check)) == Bits(check);
    }
    template <typename T>
    static bool Missing(T value, T check) {
        return !Has(value, check);
    }
    template <typename T>
    static T Include(T value, T append) {
        return static_cast<T>(Bits(value) | Bits(append));
    }
    template <typename T>
    static T Incorporate(T value, T append) {
        return Include(value, append);
    }
    template <typename T>
    static T Remove(T value, T remove) {
        // Clears only the bits in remove: 7 without 2 is 5, and bits that were not set stay clear.
        return static_cast<T>(Bits(value) & ~Bits(remove));
    }
    template <typename T>
    static T Relegate(T value, T remove) {
        return Remove(value, remove);
    }
    template <typename T>
    static void Inject(T append, T& value) {
        value = Include(value, append);
    }
    template <typename T>
    static void Expel(T remove, T& value) {
        value = Remove(value, remove);
    }

    // A member chosen uniformly among the enum's named values, with a new time-seeded generator.
    template <typename T>
    static T RandomEnum() {
        const auto entries = EnumTable(T{}).Entries();
        std::mt19937 random(static_cast<uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        // Both bounds are inclusive, hence the minus one; the table must have at least one entry.
        std::uniform_int_distribution<size_t> pick(0, entries.size() - 1);
        return entries[pick(random)].value;
    }

private:
    template <typename T>
    static auto Bits(T value) {
        static_assert(std::is_enum_v<T>, "Value provided is not an enumerated type!");
        return static_cast<std::underlying_type_t<T>>(value);
    }
};

}  // namespace Vantor::Extensions
