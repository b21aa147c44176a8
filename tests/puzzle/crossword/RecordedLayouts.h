/*
 * Folds a crossword layout into one 64-bit FNV-1a number, so that a whole board can be compared
 * with a single stored value. The word count goes in first, then each word's letters, start square
 * and direction, and each of these passes through the byte-wise Add. The order of the words
 * therefore counts too, and an absent model is hashed as a marker value of its own.
 */
#pragma once
// Layouts recorded from the generator, as hashes: a change of any placed word, square or
// direction changes the hash.
#include "puzzle/crossword/CrossWordModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Words::testing {

class LayoutHash {
public:
    void Add(std::uint64_t value)
    {
        // Bytes are taken from lowest to highest by shifting, so the result does not depend on the
        // machine's byte order.
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (value >> (byte * 8)) & 0xff;
            hash_ *= 0x100000001b3ull;
        }
    }
    void Add(const CrossWordModel& model)
    {
        Add(model.CrossedWords().size());
        for (const auto& word : model.CrossedWords()) {
            for (char32_t letter : word.Word)
                Add(letter);
            // Each coordinate passes through 32 bits first, or a negative y would sign-extend over
            // x: x = 1, y = -1 packs to 0x00000001ffffffff.
            Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(word.StartingPosition.x)) << 32 |
                static_cast<std::uint32_t>(word.StartingPosition.y));
            Add(static_cast<std::uint64_t>(word.WordDirection) + 0x100);
        }
    }
    void Add(const std::optional<CrossWordModel>& model)
    {
        if (model)
            Add(*model);
        else
            Add(~0ull);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

inline std::uint64_t HashOf(const std::optional<CrossWordModel>& model)
{
    LayoutHash hash;
    hash.Add(model);
    return hash.Value();
}

} // namespace Vantor::Words::testing
