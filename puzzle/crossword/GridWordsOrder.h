#pragma once

#include <string>
#include <vector>

namespace Vantor::Words {

// The order in which the words grids take a level's words: shortest first, equal lengths
// alphabetically (Ё right after Е). The crossword layout depends on it.
class GridWordsOrder {
public:
    static std::vector<std::u32string> Sorted(std::vector<std::u32string> words);
    static bool Less(const std::u32string& a, const std::u32string& b);
};

} // namespace Vantor::Words
