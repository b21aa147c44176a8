#include "puzzle/crossword/GridWordsOrder.h"

#include <algorithm>

namespace Vantor::Words {

namespace {

// Ё and ё sort just after Е and е; every other letter by its code point.
double AlphabetKey(char32_t letter)
{
    switch (letter) {
    case U'Ё': return U'Е' + 0.5;
    case U'ё': return U'е' + 0.5;
    default: return letter;
    }
}

} // namespace

bool GridWordsOrder::Less(const std::u32string& a, const std::u32string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char32_t x, char32_t y) {
        return AlphabetKey(x) < AlphabetKey(y);
    });
}

std::vector<std::u32string> GridWordsOrder::Sorted(std::vector<std::u32string> words)
{
    std::stable_sort(words.begin(), words.end(), Less);
    return words;
}

} // namespace Vantor::Words
