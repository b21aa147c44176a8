#pragma once
// In-place shuffle used by the wheel, the words state, the special modes and sound variants, and
// a one-pass view of a dictionary's entries.
#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>

namespace Vantor::Extensions {

// The (key, value) entries of a dictionary in its own order, read as the loop goes; a second
// enumeration is not supported.
template <typename Dictionary>
class DictionaryEntries {
public:
    explicit DictionaryEntries(const Dictionary& dictionary) : _dictionary(&dictionary) {}

    auto begin() {
        if (_started) throw std::logic_error("CastDict -> the entries can be enumerated only once");
        _started = true;
        return _dictionary->begin();
    }
    auto end() const { return _dictionary->end(); }

private:
    const Dictionary* _dictionary;
    bool _started = false;
};

class CollectionExtensions {
public:
    template <typename Dictionary>
    static DictionaryEntries<Dictionary> CastDict(const Dictionary& dictionary) {
        return DictionaryEntries<Dictionary>(dictionary);
    }

    // For n from the count down to 3 the item at n - 1 swaps with a uniformly drawn other index
    // below n; a list of two items keeps its order. The generator is seeded with the millisecond
    // tick count, so two calls in the same millisecond make the same exchanges.
    template <typename List>
    static void Shuffle(List& list) {
        Shuffle(list, TickSeed());
    }

    template <typename List>
    static void Shuffle(List& list, uint32_t seed) {
        const auto count = static_cast<long long>(list.size());
        if (count < 2) return;
        std::mt19937 random(seed);
        for (long long n = count; n >= 3; --n) {
            const long long j = n - 1;
            std::uniform_int_distribution<long long> pick(0, n - 1);
            long long i = pick(random);
            while (i == j) i = pick(random);
            using std::swap;
            swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    static uint32_t TickSeed() {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        return static_cast<uint32_t>(ms.count());
    }
};

}  // namespace Vantor::Extensions
